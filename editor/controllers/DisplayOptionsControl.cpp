/*
 * Writes the grain display sliders' values into the global settings and announces the change.
 */
#include "controllers/DisplayOptionsControl.h"

#include "host/HostInterface.h"

DisplayOptionsControl::DisplayOptionsControl (HostInterface& owner)
    : EditorController (owner)
{
}

void DisplayOptionsControl::sliderValueChanged (juce::Slider* slider)
{
    auto& settings = processor.globalSettings;
    const auto name = slider->getName();

    // The grain count is a whole number, so 12.6 is stored as 13.
    if (name == "maxGrains")
        settings.setMaxGrainsDisplayed (juce::roundToInt (slider->getValue()));
    else if (name == "grainSize")
        settings.setGrainSize ((float) slider->getValue());
    else
        return;

    // Reached only after a setting was written, as unknown sliders return above.
    processor.sendChangeMessage();
}
