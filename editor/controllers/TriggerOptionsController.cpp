#include "controllers/TriggerOptionsController.h"

TriggerOptionsController::TriggerOptionsController (HostInterface& owner)
    : EditorController (owner)
{
}

void TriggerOptionsController::buttonClicked (juce::Button*)
{
}

void TriggerOptionsController::comboBoxChanged (juce::ComboBox*)
{
}
