#include "options/ColourOptionsGlobal.h"

ColourOptionsGlobal::ColourOptionsGlobal()
{
}

void ColourOptionsGlobal::addListeners (juce::ChangeListener*, juce::Button::Listener*)
{
}
