#include "keymap/KeyMapTab.h"

KeyMapTab::KeyMapTab (ToggleModeState& instrumentKeys)
    : keyMap (instrumentKeys)
{
    addAndMakeVisible (keyMap);
    addAndMakeVisible (pitch);
}

void KeyMapTab::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff404040));
    g.drawLine ((float) pitch.getX() - 16.5f, 6.0f, (float) pitch.getX() - 16.5f,
                (float) (juce::roundToInt (getHeight() * 0.5) - gap));
}

void KeyMapTab::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    keyMap.setBounds (0, gap, w, h - gap);

    // Down to the keyboard's top at most: the keys take their clicks up to their top edge.
    const auto keyboardTop = keyMap.getY() + keyMap.getKeyboard().getY();
    pitch.setBounds (juce::roundToInt (w * 0.5), gap, juce::roundToInt (w * 0.5),
                     juce::jmin (juce::roundToInt (h * 0.5), keyboardTop - gap));
}
