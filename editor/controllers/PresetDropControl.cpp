#include "controllers/PresetDropControl.h"

PresetDropControl::PresetDropControl (HostInterface& owner)
    : EditorController (owner)
{
}

void PresetDropControl::changeListenerCallback (juce::ChangeBroadcaster*)
{
}
