#include "controllers/RndViewController.h"

RndViewController::RndViewController (HostInterface& owner)
    : EditorController (owner)
{
}

void RndViewController::sliderValueChanged (juce::Slider*)
{
}

void RndViewController::labelTextChanged (juce::Label*)
{
}

void RndViewController::buttonClicked (juce::Button*)
{
}
