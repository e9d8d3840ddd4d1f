/*
 * Shows one position and one amp as crossed lines with a handle at the end of each, plus bars
 * along the edges for how far modulation can move them. The setters clean and store a value, then
 * layOutX or layOutY turns it into pixel bounds for handle and bars, while paint draws the lines
 * from the same values. Each axis has two ranges, one for a single source and one for the sum of
 * its routes. Horizontal places follow the zoom window through positionToX; vertical ones use the
 * full height.
 */
#include "waveform/WaveformXyControls.h"

#include "SkinPalette.h"
#include "modulation/RouteList.h"

#include <cmath>

namespace
{
    const juce::Colour barColour = SkinPalette[9];

    /** A value from outside (a display record): a normalised position, 0 when not a number. */
    double normalisedFrom (double value) noexcept
    {
        return std::isfinite (value) ? juce::jlimit (0.0, 1.0, value) : 0.0;
    }
}

WaveformXyControls::WaveformXyControls()
    : xSourceBar (barColour), xTotalBar (barColour.darker (1.0f)),
      ySourceBar (barColour), yTotalBar (barColour.darker (1.0f))
{
    // Adding order is stacking order: the darker total bars lie under the source bars, and the
    // handles on top of both.
    for (juce::Component* child : { (juce::Component*) &xTotalBar, (juce::Component*) &yTotalBar,
                                    (juce::Component*) &xSourceBar, (juce::Component*) &ySourceBar,
                                    (juce::Component*) &xHandle, (juce::Component*) &yHandle })
        addAndMakeVisible (child);

    setTooltip (scrollTooltip);
}

void WaveformXyControls::addListeners (juce::ChangeListener* changeListener, juce::MouseListener* mouseListener)
{
    // The false here keeps events on the handles from arriving twice, since each handle registers
    // the same listener itself.
    if (mouseListener != nullptr)
        addMouseListener (mouseListener, false);

    for (auto* handle : { &xHandle, &yHandle })
    {
        if (mouseListener != nullptr)
            handle->addMouseListener (mouseListener, true);

        if (changeListener != nullptr)
            handle->addChangeListener (changeListener);
    }
}

//==============================================================================
void WaveformXyControls::setXValue (double normalisedPosition)
{
    xValue = normalisedFrom (normalisedPosition);
    layOutX();
    repaint();
}

void WaveformXyControls::setYValue (double normalisedAmp)
{
    // Stored as a distance from the top because y grows downwards: an amp of 0.8 becomes 0.2.
    yPosition = 1.0 - normalisedFrom (normalisedAmp);
    layOutY();
    repaint();
}

void WaveformXyControls::addRouteToRange (Range& range, float intensity, bool bipolar)
{
    // A single NaN would spoil the sum for all later routes, so such a route is left out.
    if (! std::isfinite (intensity))
        return;

    const auto a = (double) intensity;

    // A bipolar route widens both ends, a one-way route only the end its sign points to. From 0 to
    // 0, a bipolar 0.3 gives -0.3 to 0.3, and a one-way -0.2 after it gives -0.5 to 0.3.
    if (bipolar)
    {
        range.low -= std::abs (a);
        range.high = juce::jmax (range.high, range.low);
        range.high += std::abs (a);
        range.low = juce::jmin (range.low, range.high);
    }
    else if (a < 0.0)
    {
        range.low += a;
        range.high = juce::jmax (range.high, range.low);
    }
    else
    {
        range.high += a;
        range.low = juce::jmin (range.low, range.high);
    }
}

void WaveformXyControls::accumulateRouteRange (const std::vector<ModRoute>& routes, int sourceId,
                                               Range& sourceRange, Range& totalRange)
{
    for (const auto& route : routes)
    {
        if (route.modulator == sourceId)
        {
            // Reset at each match, so the last matching route sets the source range, while the
            // total adds up: matches of 0.2 and 0.5 leave 0.5 and 0.7.
            sourceRange = {};
            addRouteToRange (sourceRange, route.IntensityHi, route.bipolar);
        }

        addRouteToRange (totalRange, route.IntensityHi, route.bipolar);
    }
}

void WaveformXyControls::setModulationRanges (RouteList* routes, int sourceId)
{
    // Cleared before the null test, so a null list leaves all four bars without length.
    xSourceRange = xTotalRange = ySourceRange = yTotalRange = {};

    if (routes != nullptr)
    {
        accumulateRouteRange (routes->getRoutesOfTarget (0), sourceId, xSourceRange, xTotalRange);
        accumulateRouteRange (routes->getRoutesOfTarget (1), sourceId, ySourceRange, yTotalRange);
    }

    layOutX();
    layOutY();
}

void WaveformXyControls::refreshRouteRange (const ModRoute& route)
{
    if (route.target != 0 && route.target != 1)
        return;

    auto& range = route.target == 0 ? xSourceRange : ySourceRange;
    range = {};
    addRouteToRange (range, route.IntensityHi, route.bipolar);

    layOutX();
    layOutY();
}

//==============================================================================
void WaveformXyControls::zoomRangeChanged()
{
    // Bounds are kept in pixels, so a new zoom window moves nothing until they are worked out
    // again.
    layOutX();
    layOutY();
    repaint();
}

void WaveformXyControls::resized()
{
    layOutX();
    layOutY();
}

void WaveformXyControls::placeHorizontalBar (WaveformModBar& bar, const Range& range)
{
    const auto w = getWidth();
    const auto left = juce::jmax (positionToX (xValue + range.low), 0);
    const auto right = juce::jmin (positionToX (xValue + range.high), w);
    // The bar is cut at the panel's edges: ends at 280 and 480 in a width of 400 leave 120 pixels.
    // A range wholly outside the view would give a negative width, which becomes 0.
    bar.setBounds (left, getHeight() - 6, juce::jmax (0, right - left), 6);
}

void WaveformXyControls::placeVerticalBar (WaveformModBar& bar, const Range& range, int centre)
{
    const auto h = getHeight();
    // The high end lies above the centre, so it is subtracted. With h 200, centre 40 and a range
    // of -0.2 to 0.3, the top is -20, cut to 0, and the bottom is 80.
    const auto top = juce::jmax (centre - juce::roundToInt (range.high * h), 0);
    const auto bottom = juce::jmin (centre - juce::roundToInt (range.low * h), h);
    bar.setBounds (0, top, 6, juce::jmax (0, bottom - top));
}

void WaveformXyControls::layOutX()
{
    xHandle.setBounds (positionToX (xValue) - 15, getHeight() - 40, 30, 40);
    placeHorizontalBar (xSourceBar, xSourceRange);
    placeHorizontalBar (xTotalBar, xTotalRange);
}

void WaveformXyControls::layOutY()
{
    const auto amp = 1.0 - yPosition;
    const auto centre = juce::roundToInt ((1.0 - amp) * getHeight());

    yHandle.setBounds (0, centre - 15, 40, 30);
    placeVerticalBar (ySourceBar, ySourceRange, centre);
    placeVerticalBar (yTotalBar, yTotalRange, centre);
}

void WaveformXyControls::paint (juce::Graphics& g)
{
    // Both lines use the same conversion as the layout methods, so they run through the middle of
    // their handles.
    const auto d = positionToX (xValue);
    const auto e = juce::roundToInt (yPosition * getHeight());
    const auto w = getWidth();
    const auto h = getHeight();

    g.setColour (juce::Colours::black.withAlpha (0.2f));
    g.fillRect (0, e - 1, w, 1);
    g.fillRect (0, e + 1, w, 1);
    g.fillRect (d - 1, 0, 1, h);
    g.fillRect (d + 1, 0, 1, h);

    g.setColour (juce::Colours::white.withAlpha (0.7f));
    g.fillRect (d, 0, 1, h);
    g.fillRect (0, e, w, 1);
}
