#include "options/DisplayOptionsGlobal.h"

DisplayOptionsGlobal::DisplayOptionsGlobal()
{
}

void DisplayOptionsGlobal::addListeners (juce::Slider::Listener*)
{
}
