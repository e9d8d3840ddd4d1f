#include "keymap/KeyMapSetup.h"

KeyMapSetup::KeyMapSetup (juce::MidiKeyboardState&)
{
}

void KeyMapSetup::refreshFromSound (const SoundSettings&)
{
}

void KeyMapSetup::addListeners (juce::Slider::Listener*)
{
}

void KeyMapSetup::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff2b2b2b));
}
