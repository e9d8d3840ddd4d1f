#include "options/VoiceOptionsGlobal.h"

VoiceOptionsGlobal::VoiceOptionsGlobal()
{
}

void VoiceOptionsGlobal::setValues (int, int)
{
}

void VoiceOptionsGlobal::addListeners (juce::Slider::Listener*)
{
}
