#include "trigger/TriggerOptions.h"

TriggerOptions::TriggerOptions()
{
}

void TriggerOptions::refresh (const SoundSettings&)
{
}

void TriggerOptions::addListeners (juce::Button::Listener*, juce::ComboBox::Listener*)
{
}

void TriggerOptions::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff262626));
}
