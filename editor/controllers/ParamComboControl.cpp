#include "controllers/ParamComboControl.h"

ParamComboControl::ParamComboControl (HostInterface& owner)
    : EditorController (owner)
{
}

void ParamComboControl::comboBoxChanged (juce::ComboBox*)
{
}

void ParamComboControl::buttonClicked (juce::Button*)
{
}

void ParamComboControl::sliderValueChanged (juce::Slider*)
{
}
