#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "modulation/ModRoute.h"
#include "queues/QueueRecords.h"

class Parameter;
class RouteList;
class SlotParameters;

/** The filter display of the knob strip: the response curve with its cutoff and resonance
    handle, the ghost curve of the shown source and the stereo-offset slider.
*/
class FilterControl : public juce::Component
{
public:
    FilterControl();

    /** A display record of parameter 6, 7 or 8 of the current slot. */
    void setParameterValue (const ParameterDisplay& record);

    /** 0 LP 12, 1 HP 12, 2 band, 3 notch. */
    void setFilterType (int type);

    /** The ghost curve of the source's routes to cutoff and resonance. */
    void refreshModulation (int sourceId, const SlotParameters& parameters);

    /** One edited route to cutoff (6) or resonance (7). */
    void refreshRoute (const ModRoute& route, const Parameter& target);

    /** The current sound's routes (not owned; may be null). */
    void setRouteList (RouteList* routes);

    void addListeners (juce::MouseListener* mouseListener, juce::Slider::Listener* sliderListener,
                       juce::ChangeListener* changeListener);

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterControl)
};
