/*
 * Paints a round handle that brightens while the pointer is over the component, with a clear
 * margin around the circle.
 */
#include "filter/FilterHandle.h"

FilterHandle::FilterHandle()
{
    setRepaintsOnMouseActivity (true);
    setSize (size, size);
}

void FilterHandle::paint (juce::Graphics& g)
{
    const auto over = isMouseOver();
    // At the constructor's 20 by 20 the circle is 10 across and starts at (5, 5).
    const auto diameter = (float) juce::jmin (juce::roundToInt (0.5 * getWidth()), juce::roundToInt (0.5 * getHeight()));
    const juce::Rectangle<float> circle ((float) juce::roundToInt (0.25 * getWidth()),
                                         (float) juce::roundToInt (0.25 * getHeight()), diameter, diameter);

    g.setColour (over ? juce::Colour (0xff303030).brighter (0.15f) : juce::Colour (0xff303030));
    g.fillEllipse (circle);
    g.setColour (juce::Colours::white.withAlpha (over ? 0.8f : 0.4f));
    g.drawEllipse (circle, 1.0f);
}
