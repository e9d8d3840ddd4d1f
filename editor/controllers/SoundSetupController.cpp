#include "controllers/SoundSetupController.h"

SoundSetupController::SoundSetupController (HostInterface& owner)
    : EditorController (owner)
{
}

void SoundSetupController::buttonClicked (juce::Button*)
{
}

void SoundSetupController::sliderValueChanged (juce::Slider*)
{
}

void SoundSetupController::comboBoxChanged (juce::ComboBox*)
{
}

void SoundSetupController::labelTextChanged (juce::Label*)
{
}
