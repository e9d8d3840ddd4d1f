#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

class PositionQuantControls;

/** Writes the position-lock markers back to the current slot's Position quanta, and plays the
    position under a pressed or dragged marker: Position and Amp follow the mouse without the
    host hearing of it, and return to their values when the marker is let go.
*/
class PositionQuantController : public juce::MouseListener,
                                public juce::ChangeListener,
                                public EditorController
{
public:
    explicit PositionQuantController (HostInterface& processor);

    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void editorClosed() override;

private:
    /** The enabled layer whose marker the event comes from, or null. */
    static PositionQuantControls* layerOf (const juce::MouseEvent& e);

    void setFromMouse (PositionQuantControls& layer, const juce::MouseEvent& e);
    void writeQuanta (const PositionQuantControls& layer);
    void setWithoutHost (int parameter, double normalised);
    void release();

    bool pressed = false;
    double savedX = 0.0, savedY = 0.0;
    int savedSlot = 0;
    int heldNote = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PositionQuantController)
};
