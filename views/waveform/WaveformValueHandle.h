#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A triangle on an edge of the waveform: the X handle (Position) at the bottom, the Y handle
    (Amp) at the left. It is dragged to change its parameter, and a modulation source dropped
    on it makes a route to that parameter (its change message tells the controller).
*/
class WaveformValueHandle : public juce::Component,
                            public juce::DragAndDropTarget,
                            public juce::ChangeBroadcaster
{
public:
    enum class Axis { x, y };

    explicit WaveformValueHandle (Axis axis);

    Axis getAxis() const noexcept                   { return axis; }

    /** The parameter the handle moves: 0 (Position) for X, 1 (Amp) for Y. */
    int getParameterIndex() const noexcept          { return axis == Axis::x ? 0 : 1; }

    /** A source the handle takes is being dragged over the display. */
    void setHighlighted (bool shouldBeHighlighted);
    bool isHighlighted() const noexcept             { return highlighted; }
    bool isDragOver() const noexcept                { return dragOver; }

    /** The last source dropped on the handle. */
    int getDroppedSource() const noexcept           { return droppedSource; }

    /** Every modulation source but the position-lock handle. */
    static bool acceptsSource (const juce::var& description);

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

private:
    const Axis axis;
    bool highlighted = false;
    bool dragOver = false;
    int droppedSource = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformValueHandle)
};
