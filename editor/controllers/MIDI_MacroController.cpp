#include "controllers/MIDI_MacroController.h"

MIDI_MacroController::MIDI_MacroController (HostInterface& owner)
    : EditorController (owner)
{
}

void MIDI_MacroController::sliderValueChanged (juce::Slider*)
{
}
