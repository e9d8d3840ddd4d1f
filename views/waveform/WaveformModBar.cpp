/*
 * Paints a strip in its colour with one half brightened, the upper half when wider than tall and
 * otherwise the right half, and lets the mouse through.
 */
#include "waveform/WaveformModBar.h"

WaveformModBar::WaveformModBar (juce::Colour barColour)
    : colour (barColour)
{
    setInterceptsMouseClicks (false, false);
}

void WaveformModBar::paint (juce::Graphics& g)
{
    g.fillAll (colour);
    g.setColour (colour.brighter (0.7f));

    // The half towards the waveform's inside is lit.
    if (getHeight() < getWidth())
        g.fillRect (0, 0, getWidth(), juce::roundToInt (getHeight() * 0.5f));
    else
        g.fillRect (juce::roundToInt (getWidth() * 0.5f), 0, juce::roundToInt (getWidth() * 0.5f), getHeight());
}
