#include "controllers/PresetOptionsControl.h"

PresetOptionsControl::PresetOptionsControl (HostInterface& owner)
    : EditorController (owner)
{
}

void PresetOptionsControl::buttonClicked (juce::Button*)
{
}
