#include "controllers/VoiceOptionsControl.h"

VoiceOptionsControl::VoiceOptionsControl (HostInterface& owner)
    : EditorController (owner)
{
}

void VoiceOptionsControl::sliderValueChanged (juce::Slider*)
{
}
