#include "controllers/ParamKnobController.h"

ParamKnobController::ParamKnobController (HostInterface& owner)
    : EditorController (owner)
{
}

void ParamKnobController::sliderValueChanged (juce::Slider*)
{
}

void ParamKnobController::labelTextChanged (juce::Label*)
{
}

void ParamKnobController::changeListenerCallback (juce::ChangeBroadcaster*)
{
}
