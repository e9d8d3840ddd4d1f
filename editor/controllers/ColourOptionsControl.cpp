/*
 * Writes waveform colours into the global settings, one from a colour selector or all three from
 * the Default button, then sends a single change message.
 */
#include "controllers/ColourOptionsControl.h"

#include "host/HostInterface.h"

namespace
{
    // The waveform's low, mid and high band colours.
    constexpr int numWaveColours = 3;
}

ColourOptionsControl::ColourOptionsControl (HostInterface& owner)
    : EditorController (owner)
{
}

void ColourOptionsControl::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* selector = dynamic_cast<juce::ColourSelector*> (source);

    if (selector == nullptr)
        return;

    // The selector's name carries the colour index, so "2" edits the third colour. A name without
    // a leading number reads as 0.
    const auto index = selector->getName().getIntValue();

    // Rejects negative numbers as well as those from 3 up.
    if (! juce::isPositiveAndBelow (index, numWaveColours))
        return;

    processor.globalSettings.setColour (index, selector->getCurrentColour());
    processor.sendChangeMessage();
}

void ColourOptionsControl::buttonClicked (juce::Button* button)
{
    if (button->getName() != "Default")
        return;

    for (int i = 0; i < numWaveColours; ++i)
        processor.globalSettings.setColour (i, GlobalSettings::getDefaultColour (i));

    processor.sendChangeMessage();
}
