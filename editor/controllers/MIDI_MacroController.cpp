/*
 * Forwards slider drags and values to the host, for knobs that stand for a macro parameter. Each
 * callback works out the parameter anew from the slider's parent knob, so one listener can serve
 * several knobs.
 */
#include "controllers/MIDI_MacroController.h"

#include "controllers/PageKnobEdits.h"
#include "controllers/ParameterEdits.h"
#include "host/HostInterface.h"

MIDI_MacroController::MIDI_MacroController (HostInterface& owner)
    : EditorController (owner)
{
}

int MIDI_MacroController::macroParameter (const juce::Slider& slider)
{
    const auto parameter = parameterOfKnobChild (slider);
    // A slider outside a knob and a knob of some other parameter both end as -1, which the three
    // callbacks skip.
    return isMacroParameter (parameter) ? parameter : -1;
}

void MIDI_MacroController::sliderDragStarted (juce::Slider* slider)
{
    if (const auto parameter = macroParameter (*slider); parameter >= 0)
        processor.beginParameterGesture (hostIndex (parameter));
}

void MIDI_MacroController::sliderValueChanged (juce::Slider* slider)
{
    if (const auto parameter = macroParameter (*slider); parameter >= 0)
        editParameterOnce (processor, hostIndex (parameter), (float) slider->getValue());
}

void MIDI_MacroController::sliderDragEnded (juce::Slider* slider)
{
    if (const auto parameter = macroParameter (*slider); parameter >= 0)
        processor.endParameterGesture (hostIndex (parameter));
}
