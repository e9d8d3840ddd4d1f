#include "controllers/SoundSelectController.h"

SoundSelectController::SoundSelectController (HostInterface& owner)
    : EditorController (owner)
{
}

void SoundSelectController::sliderValueChanged (juce::Slider*)
{
}

void SoundSelectController::labelTextChanged (juce::Label*)
{
}

void SoundSelectController::changeListenerCallback (juce::ChangeBroadcaster*)
{
}
