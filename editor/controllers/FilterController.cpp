#include "controllers/FilterController.h"

FilterController::FilterController (HostInterface& owner)
    : EditorController (owner)
{
}

void FilterController::sliderValueChanged (juce::Slider*)
{
}

void FilterController::changeListenerCallback (juce::ChangeBroadcaster*)
{
}
