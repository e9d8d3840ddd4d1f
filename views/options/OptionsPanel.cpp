#include "options/OptionsPanel.h"

void OptionsPanel::refreshFromSettings (const GlobalSettings&)
{
}

void OptionsPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff262626));
}
