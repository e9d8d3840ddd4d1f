/*
 * Sets up two number rows and fills them from the settings without notifying listeners, so a
 * refresh is not mistaken for an edit.
 */
#include "options/DisplayOptionsGlobal.h"

#include "state/GlobalSettings.h"

DisplayOptionsGlobal::DisplayOptionsGlobal()
    : NumberOptionsPanel ("Display")
{
    setUpNumberBox (maxGrains, 1.0, 100.0, 1.0, 0, 40.0);
    // An interval of 0 leaves the value continuous, shown with one decimal.
    setUpNumberBox (grainSize, 10.0, 40.0, 0.0, 1, 22.0);

    addRow (maxGrains, "Max grains displayed");
    addRow (grainSize, "Grain max size");
}

void DisplayOptionsGlobal::refreshFromSettings (const GlobalSettings& settings)
{
    maxGrains.setValueAndUpdate (settings.getMaxGrainsDisplayed(), juce::dontSendNotification);
    grainSize.setValueAndUpdate (settings.getGrainSize(), juce::dontSendNotification);
}
