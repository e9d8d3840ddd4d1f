#include "controllers/PitchLengthController.h"

PitchLengthController::PitchLengthController (HostInterface& owner)
    : EditorController (owner)
{
}

void PitchLengthController::sliderValueChanged (juce::Slider*)
{
}

void PitchLengthController::labelTextChanged (juce::Label*)
{
}

void PitchLengthController::comboBoxChanged (juce::ComboBox*)
{
}
