/*
 * Places the three panels side by side in fixed shares of the width and draws a divider in each
 * space between them.
 */
#include "position/PositionTab.h"

PositionTab::PositionTab()
{
    addAndMakeVisible (looper);
    addAndMakeVisible (positionLocks);
    addAndMakeVisible (pitchLengthLink);
}

void PositionTab::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff404040));

    // Uses the bounds set by resized: at a width of 1000 the dividers stand at x = 252 and 624.
    for (auto x : { pitchLengthLink.getX() - gap, positionLocks.getX() - gap })
        g.fillRect (x, gap, 1, getHeight() - 2 * gap);
}

void PositionTab::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    // The panels keep the page's full height although they start gap pixels down.
    looper.setBounds (gap, gap, juce::roundToInt (w * 0.24), h);
    pitchLengthLink.setBounds (looper.getRight() + 2 * gap, gap, juce::roundToInt (w * 0.36), h);
    positionLocks.setBounds (pitchLengthLink.getRight() + 2 * gap, gap, juce::roundToInt (w * 0.33), h);
}
