#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** The layer of position-lock markers over the waveform: one marker per quantum of the
    current slot's Position, editable while the Position tab is shown.
*/
class PositionQuantControls : public juce::Component
{
public:
    PositionQuantControls();

    /** One marker per position (0..1 of the file), in list order. */
    void setMarkers (const std::vector<double>& positions);

    /** Markers take clicks and lie in front of the crosshair while enabled. */
    void setMarkersEnabled (bool shouldBeEnabled);

    void addListeners (juce::ChangeListener* changeListener, juce::MouseListener* lockMouseListener);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PositionQuantControls)
};
