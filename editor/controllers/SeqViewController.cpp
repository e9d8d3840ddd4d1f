#include "controllers/SeqViewController.h"

SeqViewController::SeqViewController (HostInterface& owner)
    : EditorController (owner)
{
}

void SeqViewController::sliderValueChanged (juce::Slider*)
{
}

void SeqViewController::comboBoxChanged (juce::ComboBox*)
{
}

void SeqViewController::buttonClicked (juce::Button*)
{
}
