#pragma once

#include "modulation/ModRoute.h"
#include "waveform/WaveformModBar.h"
#include "waveform/WaveformValueHandle.h"
#include "waveform/ZoomableXYComponent.h"

#include <vector>

class RouteList;

/** The crosshair layer of the waveform: Position as a place in the file, Amp as a height,
    with handles to drag and drop sources on, and bars for the routes' ranges.
*/
class WaveformXyControls : public ZoomableXYComponent,
                           public juce::SettableTooltipClient
{
public:
    /** A range of modulation around the current value, in parameter units. */
    struct Range
    {
        double low = 0.0, high = 0.0;
    };

    WaveformXyControls();

    /** How the wheel scrolls the waveform, where no horizontal wheel exists. */
    static constexpr const char* scrollTooltip = "Shift + mouse wheel (or a sideways wheel) scrolls the view.";

    /** Normalised Position (parameter 0) and Amp (parameter 1) of the current slot. */
    void setXValue (double normalisedPosition);
    void setYValue (double normalisedAmp);
    double getXValue() const noexcept                       { return xValue; }
    double getYPosition() const noexcept                    { return yPosition; }

    /** The ranges through which the source moves Position and Amp, and those of all routes. */
    void setModulationRanges (RouteList* routes, int sourceId);

    /** One edited route to Position or Amp: that axis' source range shows this route alone. */
    void refreshRouteRange (const ModRoute& route);

    /** Adds one route's reach to a range. */
    static void addRouteToRange (Range& range, float intensity, bool bipolar);

    /** One axis from the routes of its target: the source's route alone, and all routes. */
    static void accumulateRouteRange (const std::vector<ModRoute>& routes, int sourceId, Range& sourceRange,
                                      Range& totalRange);

    /** The change listener on each handle (a source dropped on it), the mouse listener on the
        layer and on each handle with its children.
    */
    void addListeners (juce::ChangeListener* changeListener, juce::MouseListener* mouseListener);

    WaveformValueHandle& getXHandle() noexcept              { return xHandle; }
    WaveformValueHandle& getYHandle() noexcept              { return yHandle; }
    WaveformModBar& getXSourceBar() noexcept                { return xSourceBar; }
    WaveformModBar& getXTotalBar() noexcept                 { return xTotalBar; }
    WaveformModBar& getYSourceBar() noexcept                { return ySourceBar; }
    WaveformModBar& getYTotalBar() noexcept                 { return yTotalBar; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void zoomRangeChanged() override;
    void layOutX();
    void layOutY();
    void placeHorizontalBar (WaveformModBar& bar, const Range& range);
    void placeVerticalBar (WaveformModBar& bar, const Range& range, int centre);

    double xValue = 0.0;
    double yPosition = 0.0;
    Range xSourceRange, xTotalRange, ySourceRange, yTotalRange;

    WaveformValueHandle xHandle { WaveformValueHandle::Axis::x };
    WaveformValueHandle yHandle { WaveformValueHandle::Axis::y };
    WaveformModBar xSourceBar, xTotalBar, ySourceBar, yTotalBar;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformXyControls)
};
