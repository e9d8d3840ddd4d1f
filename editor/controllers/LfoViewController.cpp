#include "controllers/LfoViewController.h"

LfoViewController::LfoViewController (HostInterface& owner)
    : EditorController (owner)
{
}

void LfoViewController::sliderValueChanged (juce::Slider*)
{
}

void LfoViewController::labelTextChanged (juce::Label*)
{
}

void LfoViewController::buttonClicked (juce::Button*)
{
}
