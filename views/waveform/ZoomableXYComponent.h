#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A layer over the waveform with a zoom window over the shown file (fractions 0..1 of its
    length) and the mapping between file positions and pixels. The waveform's overlays derive
    from it, so they all show the same part of the file.
*/
class ZoomableXYComponent : public juce::Component
{
public:
    ZoomableXYComponent() = default;

    /** The narrowest window the zoom strip and a stored window may give. */
    static constexpr double minimumWindowWidth = 0.05;

    /** A window from outside (a stored view range, a state): numbers that are not finite
        give the whole file; the ends are kept inside 0..1 and ordered, and a window narrower
        than minimumWindowWidth is widened about its centre, staying inside the file.
    */
    static juce::Range<double> sanitiseWindow (double start, double end) noexcept;

    double getZoomStart() const noexcept                    { return zoomStart; }
    double getZoomEnd() const noexcept                      { return zoomEnd; }

    /** Stores a new window and applies it. */
    void setZoomWindow (double start, double end);

    /** Keeps the stored window inside 0..1 with start <= end, then tells the layer. */
    void applyZoomRange();

    /** The pixel of a file position in this layer; 0 for an empty window. */
    int positionToX (double position) const noexcept;

    /** The file position of a pixel x of this layer, kept inside 0..1. */
    double xToPosition (double x) const noexcept;

protected:
    /** The window changed: lay out whatever follows it. */
    virtual void zoomRangeChanged() {}

private:
    double zoomStart = 0.0, zoomEnd = 1.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZoomableXYComponent)
};
