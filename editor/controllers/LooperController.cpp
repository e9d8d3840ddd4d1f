#include "controllers/LooperController.h"

LooperController::LooperController (HostInterface& owner)
    : EditorController (owner)
{
}

void LooperController::sliderValueChanged (juce::Slider*)
{
}

void LooperController::comboBoxChanged (juce::ComboBox*)
{
}
