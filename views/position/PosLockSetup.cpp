#include "position/PosLockSetup.h"

PosLockSetup::PosLockSetup()
{
}

void PosLockSetup::addListeners (juce::Button::Listener*)
{
}

void PosLockSetup::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff2b2b2b));
}
