#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The line under the title of each panel of the Position tab. */
inline void drawTitleRule (juce::Graphics& g, const juce::Component& title, int panelWidth)
{
    const auto y = (float) title.getBottom() + 3.5f;
    g.setColour (juce::Colour (0xff404040));
    g.drawLine (0.0f, y, (float) panelWidth - 2.5f, y, 1.0f);
}
