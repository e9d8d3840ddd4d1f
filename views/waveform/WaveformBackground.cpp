/*
 * Draws the zoom window's part of a thumbnail, scaled to its peak, and repaints when the window or
 * the thumbnail changes.
 */
#include "waveform/WaveformBackground.h"

WaveformBackground::WaveformBackground (juce::AudioFormatManager& formatManager, juce::AudioThumbnailCache& cache)
    : thumbnail (samplesPerThumbSample, formatManager, cache)
{
    // Painting is cached in an image, so a change shows only after repaint has invalidated it.
    setBufferedToImage (true);
    thumbnail.addChangeListener (this);
}

WaveformBackground::~WaveformBackground()
{
    thumbnail.removeChangeListener (this);
}

void WaveformBackground::setViewRange (double start, double end)
{
    viewStart = start;
    viewEnd = end;
    repaint();
}

float WaveformBackground::verticalZoomFor (const BriskoThumbnail& thumb)
{
    const auto peak = thumb.getApproximatePeak();
    // A peak of 0.25 gives a zoom of 4; silence gives 1 instead of a division by zero.
    return peak > 0.0f ? 1.0f / peak : 1.0f;
}

void WaveformBackground::paint (juce::Graphics& g)
{
    const auto length = thumbnail.getTotalLength();

    if (length <= 0.0)
        return;

    thumbnail.drawChannels (g, getLocalBounds().reduced (4), length * viewStart, length * viewEnd,
                            verticalZoomFor (thumbnail));
}

void WaveformBackground::changeListenerCallback (juce::ChangeBroadcaster*)
{
    repaint();
}
