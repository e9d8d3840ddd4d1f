/*
 * Repairs zoom windows and converts between file fractions and pixels by linear scaling, with
 * zoomRangeChanged() called after each applied window so that a derived layer can lay itself out
 * again.
 */
#include "waveform/ZoomableXYComponent.h"

#include <cmath>

juce::Range<double> ZoomableXYComponent::sanitiseWindow (double start, double end) noexcept
{
    if (! std::isfinite (start) || ! std::isfinite (end))
        return { 0.0, 1.0 };

    start = juce::jlimit (0.0, 1.0, start);
    end = juce::jlimit (0.0, 1.0, end);

    if (end < start)
        std::swap (start, end);

    if (end - start < minimumWindowWidth)
    {
        // The centre is kept half a minimum width from either edge, so widening cannot leave the
        // file: 0.98 to 1.0 becomes 0.95 to 1.0.
        const auto centre = juce::jlimit (minimumWindowWidth * 0.5, 1.0 - minimumWindowWidth * 0.5, (start + end) * 0.5);
        start = centre - minimumWindowWidth * 0.5;
        end = centre + minimumWindowWidth * 0.5;
    }

    return { start, end };
}

void ZoomableXYComponent::setZoomWindow (double start, double end)
{
    zoomStart = start;
    zoomEnd = end;
    applyZoomRange();
}

void ZoomableXYComponent::applyZoomRange()
{
    if (! std::isfinite (zoomStart))
        zoomStart = 0.0;

    if (! std::isfinite (zoomEnd))
        zoomEnd = 1.0;

    zoomStart = juce::jlimit (0.0, 1.0, zoomStart);
    // Reversed ends are not swapped here as in sanitiseWindow(): 0.6 and 0.2 collapse to an empty
    // window at 0.6, for which positionToX() returns 0.
    zoomEnd = juce::jmax (zoomEnd, zoomStart);
    zoomEnd = juce::jlimit (0.0, 1.0, zoomEnd);
    zoomStart = juce::jmin (zoomStart, zoomEnd);

    zoomRangeChanged();
}

int ZoomableXYComponent::positionToX (double position) const noexcept
{
    const auto width = zoomEnd - zoomStart;

    if (width <= 0.0)
        return 0;

    return juce::roundToInt ((position - zoomStart) / width * getWidth());
}

double ZoomableXYComponent::xToPosition (double x) const noexcept
{
    if (getWidth() <= 0)
        return zoomStart;

    return juce::jlimit (0.0, 1.0, zoomStart + x / getWidth() * (zoomEnd - zoomStart));
}
