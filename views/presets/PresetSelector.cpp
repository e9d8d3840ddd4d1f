#include "presets/PresetSelector.h"

PresetSelector::PresetSelector()
{
    addAndMakeVisible (dropdown);
}

void PresetSelector::resized()
{
    dropdown.setBounds (0, 0, juce::roundToInt (0.8 * getWidth()), getHeight());
}
