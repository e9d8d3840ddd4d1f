#include "options/PresetOptionsGlobal.h"

PresetOptionsGlobal::PresetOptionsGlobal()
{
}

void PresetOptionsGlobal::setEmbeddedAudioState (bool)
{
}

void PresetOptionsGlobal::addListeners (juce::Button::Listener*)
{
}
