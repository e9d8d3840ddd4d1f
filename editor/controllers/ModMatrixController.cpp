#include "controllers/ModMatrixController.h"

ModMatrixController::ModMatrixController (HostInterface& owner)
    : EditorController (owner)
{
}

void ModMatrixController::sliderValueChanged (juce::Slider*)
{
}

void ModMatrixController::buttonClicked (juce::Button*)
{
}

void ModMatrixController::comboBoxChanged (juce::ComboBox*)
{
}
