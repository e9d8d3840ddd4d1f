/*
 * Draws a thumbnail of the whole file and turns mouse gestures on it into a window of start and
 * end fractions. A press stores the window, drags recompute it from that stored copy, and the
 * release either ends the drag or handles a click. Drag and release both finish in
 * windowChanged(), which hands the window to the display and then posts a change message.
 * setWindow() takes a window in without notifying anyone, while scrollBy() posts the message but
 * leaves the display to its listeners.
 */
#include "waveform/WaveformZoomer.h"

#include "IconArchive.h"
#include "waveform/WaveformBackground.h"
#include "waveform/WaveformDisplay.h"
#include "waveform/ZoomableXYComponent.h"

#include <cmath>

namespace
{
    constexpr int dragThreshold = 6;
    constexpr juce::uint32 hoverRepaintIntervalMs = 20;

    /** value kept within [low, high], and at low when the range is empty. */
    double keepWithin (double value, double low, double high) noexcept
    {
        // The lower bound is applied last, so it wins when high is below low: 0.3 within 0.0 and
        // -0.02 gives 0.0.
        return juce::jmax (low, juce::jmin (value, high));
    }
}

WaveformZoomer::WaveformZoomer (juce::AudioFormatManager& formatManager, juce::AudioThumbnailCache& cache)
    : thumbnail (samplesPerThumbSample, formatManager, cache),
      magnifier (loadSvgIcon (IconNames::magGlass))
{
    setBufferedToImage (true);
    setPaintingIsUnclipped (true);
    setTooltip ("Drag to scroll or zoom. Double-click or Ctrl-click shows the whole file (Alt-click too).");
    thumbnail.addChangeListener (this);
}

WaveformZoomer::~WaveformZoomer()
{
    thumbnail.removeChangeListener (this);
}

void WaveformZoomer::setWindow (double start, double end)
{
    windowStart = start;
    windowEnd = end;
    repaint();
}

void WaveformZoomer::scrollBy (double delta)
{
    if (thumbnail.getTotalLength() <= 0.0 || ! std::isfinite (delta))
        return;

    // Both ends are limited separately, with bounds one width apart, so the width survives at the
    // file's edges. A window of 0.7 to 0.9 moved by 0.3 stops at 0.8 to 1.0.
    const auto width = windowEnd - windowStart;
    windowStart = keepWithin (windowStart + delta, 0.0, 1.0 - width);
    windowEnd = keepWithin (windowEnd + delta, width, 1.0);
    repaint();
    sendChangeMessage();
}

void WaveformZoomer::windowChanged()
{
    if (display != nullptr)
        display->setZoomRange (windowStart, windowEnd, false);

    sendChangeMessage();
    repaint();
}

juce::Rectangle<int> WaveformZoomer::getWindowRectangle() const
{
    const auto w = (double) getWidth();
    return { juce::roundToInt (windowStart * w), 0, juce::roundToInt ((windowEnd - windowStart) * w), getHeight() };
}

//==============================================================================
void WaveformZoomer::paint (juce::Graphics& g)
{
    const auto length = thumbnail.getTotalLength();

    if (length <= 0.0)
        return;

    const auto w = (double) getWidth();
    const auto h = getHeight();

    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.fillRect (g.getClipBounds());
    thumbnail.drawChannels (g, getLocalBounds().reduced (2), 0.0, length, WaveformBackground::verticalZoomFor (thumbnail));

    const auto startEdge = juce::roundToInt (windowStart * w);
    const auto endEdge = juce::roundToInt (windowEnd * w);
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.fillRect (0, 0, startEdge, h);
    g.fillRect (endEdge, 0, juce::roundToInt ((1.0 - windowEnd) * w), h);

    g.setColour (juce::Colours::white.withAlpha (0.12f));
    g.drawRect (getLocalBounds(), 1);

    const auto frame = getWindowRectangle();
    // A running drag keeps the highlight even when the pointer leaves the frame.
    const auto highlighted = dragging || (isMouseOver() && frame.contains (getMouseXYRelative()));

    if (! highlighted)
    {
        g.setColour (juce::Colours::white.withAlpha (0.5f));
        g.drawRect (frame, 1);
        return;
    }

    if (frame.getWidth() > 20 && magnifier != nullptr)
        magnifier->drawWithin (g, juce::Rectangle<float> ((float) (frame.getX() + frame.getWidth() / 2 - 10),
                                                          (float) (h / 2 - 10), 20.0f, 20.0f),
                               juce::RectanglePlacement::stretchToFit, 1.0f);

    g.setColour (juce::Colours::white);
    g.drawRect (frame, 1);
}

//==============================================================================
void WaveformZoomer::mouseEnter (const juce::MouseEvent&)
{
    repaint();
}

void WaveformZoomer::mouseExit (const juce::MouseEvent&)
{
    repaint();
}

void WaveformZoomer::mouseMove (const juce::MouseEvent&)
{
    const auto now = juce::Time::getMillisecondCounter();

    // The highlight depends on where the pointer is, so hovering must repaint; the interval limits
    // how often the thumbnail is redrawn for it.
    if (now >= nextRepaintTime)
    {
        nextRepaintTime = now + hoverRepaintIntervalMs;
        repaint();
    }
}

void WaveformZoomer::mouseDown (const juce::MouseEvent&)
{
    // Drags measure from the press, so limiting at an edge never accumulates: moving the pointer
    // back restores the earlier window.
    pressStart = windowStart;
    pressEnd = windowEnd;
}

void WaveformZoomer::mouseDrag (const juce::MouseEvent& e)
{
    const auto w = (double) juce::jmax (1, getWidth());
    // Both distances are press minus current, so dx is negative to the right and dy positive
    // upwards.
    const auto dx = juce::roundToInt (e.getMouseDownPosition().x) - e.x;
    const auto dy = juce::roundToInt (e.getMouseDownPosition().y) - e.y;

    // The direction is chosen once, when the threshold is passed, and holds until release. A move
    // beyond it on both axes pans.
    if (! dragging && (std::abs (dx) > dragThreshold || std::abs (dy) > dragThreshold))
    {
        dragging = true;
        panMode = std::abs (dx) > dragThreshold;
    }

    if (dragging)
    {
        const auto width = pressEnd - pressStart;

        if (panMode)
        {
            // On a strip 200 pixels wide, 50 pixels to the right give a = -0.25, and 0.2 to 0.4
            // becomes 0.45 to 0.65.
            const auto a = dx / w;
            windowStart = keepWithin (pressStart - a, 0.0, 1.0 - width);
            windowEnd = keepWithin (pressEnd - a, width, 1.0);
        }
        else
        {
            // Dragging up widens by a at each end: 40 pixels on a 200 pixel strip give 0.1, so 0.4
            // to 0.6 becomes 0.3 to 0.7. The end is computed after the start because it must stay
            // at least the minimum width above it.
            const auto a = dy / (2.0 * w);
            const auto minimum = ZoomableXYComponent::minimumWindowWidth;
            windowStart = keepWithin (pressStart - a, 0.0, windowEnd - minimum);
            windowEnd = juce::jmax (windowStart + minimum, juce::jmin (pressEnd + a, 1.0));
        }
    }

    windowChanged();
}

void WaveformZoomer::mouseUp (const juce::MouseEvent& e)
{
    if (! e.mouseWasDraggedSinceMouseDown())
    {
        // A click at 0.95 with a width of 0.2 gives 0.8 to 1.0, as the centred window would pass
        // the file's end.
        const auto width = windowEnd - windowStart;
        const auto x = (double) e.position.x / juce::jmax (1, getWidth());
        windowStart = keepWithin (x - width / 2.0, 0.0, 1.0 - width);
        windowEnd = keepWithin (x + width / 2.0, width, 1.0);

        if (e.mods.isAltDown() || e.mods.isCtrlDown() || e.getNumberOfClicks() > 1)
        {
            windowStart = 0.0;
            windowEnd = 1.0;
        }
    }

    dragging = false;
    windowChanged();
}

void WaveformZoomer::changeListenerCallback (juce::ChangeBroadcaster*)
{
    repaint();
}
