#include "keymap/PitchSetup.h"

PitchSetup::PitchSetup()
{
}

void PitchSetup::refreshFromSound (const SoundSettings&)
{
}

void PitchSetup::addListeners (juce::Button::Listener*, juce::Slider::Listener*)
{
}

void PitchSetup::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff333333));
}
