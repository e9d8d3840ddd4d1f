#include "presets/PresetDropdown.h"

PresetDropdown::PresetDropdown()
{
}

void PresetDropdown::selectPresetByPath (const juce::String&)
{
}

void PresetDropdown::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour::greyLevel (0.3f));
    g.drawRect (getLocalBounds());
}
