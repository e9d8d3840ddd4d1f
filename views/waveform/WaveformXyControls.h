#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "modulation/ModRoute.h"

class RouteList;

/** The crosshair layer of the waveform: Position as a place in the file, Amp as a height,
    with handles to drag and drop sources on, and bars for the routes' ranges.
*/
class WaveformXyControls : public juce::Component
{
public:
    WaveformXyControls();

    /** Normalised Position (parameter 0) and Amp (parameter 1) of the current slot. */
    void setXValue (double normalisedPosition);
    void setYValue (double normalisedAmp);

    /** The ranges through which the source moves Position and Amp, and those of all routes. */
    void setModulationRanges (RouteList* routes, int sourceId);

    /** One edited route to Position or Amp: that axis' source range shows this route alone. */
    void refreshRouteRange (const ModRoute& route);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformXyControls)
};
