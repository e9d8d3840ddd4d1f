#include "controllers/DisplayOptionsControl.h"

DisplayOptionsControl::DisplayOptionsControl (HostInterface& owner)
    : EditorController (owner)
{
}

void DisplayOptionsControl::sliderValueChanged (juce::Slider*)
{
}
