#pragma once

#include "waveform/WaveformQuantumHandle.h"
#include "waveform/ZoomableXYComponent.h"

#include <vector>

/** The layer of position-lock markers over the waveform: one marker per quantum of the
    current slot's Position, editable while the Position tab is shown. Then it lies in front
    of the crosshair: an Alt-click or Ctrl-click adds a lock, and so does the position-lock
    handle (source 8) dropped on it; a marker is dragged to move its lock and its cross
    deletes it. Additions and deletions are announced with the change message.
*/
class PositionQuantControls : public ZoomableXYComponent,
                              public juce::ChangeBroadcaster,
                              public juce::DragAndDropTarget,
                              public juce::SettableTooltipClient,
                              private juce::Button::Listener
{
public:
    PositionQuantControls() = default;

    /** One marker per position (0..1 of the file; outside values are clamped, numbers that
        are not finite skipped), in list order. Sends no change message.
    */
    void setMarkers (const std::vector<double>& positions);

    /** The markers' positions in marker order. */
    std::vector<double> getMarkerPositions() const;

    /** A marker at a pixel x of this layer, kept inside the file; sends the change message. */
    void addMarker (double x);

    /** Markers take clicks and lie in front of the crosshair while enabled. */
    void setMarkersEnabled (bool shouldBeEnabled);
    bool areMarkersEnabled() const noexcept         { return markersEnabled; }

    /** The layer this one goes behind while disabled. */
    void setCrosshairLayer (juce::Component* layer) noexcept    { crosshairLayer = layer; }

    /** The change listener (the lock list changed) and the mouse listener of every marker. */
    void addListeners (juce::ChangeListener* changeListener, juce::MouseListener* lockMouseListener);

    int getNumMarkers() const noexcept              { return markers.size(); }
    WaveformQuantumHandle* getMarker (int index) const noexcept { return markers[index]; }

    /** Whether the hint for a new lock is drawn, and where. */
    bool isShowingHint() const noexcept             { return showHint; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override;
    void itemDragMove (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

private:
    void zoomRangeChanged() override;
    void buttonClicked (juce::Button*) override;
    void attach (WaveformQuantumHandle* marker);
    void layOutMarkers();
    void setHint (bool shouldShow, int x);

    juce::OwnedArray<WaveformQuantumHandle> markers;
    bool markersEnabled = false;
    bool showHint = false;
    int hintX = 0;
    juce::MouseListener* lockMouseListener = nullptr;
    juce::Component* crosshairLayer = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PositionQuantControls)
};
