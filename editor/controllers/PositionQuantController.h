#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Writes the position-lock markers back to the current slot's Position quanta, and plays the
    position under a dragged marker.
*/
class PositionQuantController : public juce::MouseListener,
                                public juce::ChangeListener,
                                public EditorController
{
public:
    explicit PositionQuantController (HostInterface& processor);

    void changeListenerCallback (juce::ChangeBroadcaster*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PositionQuantController)
};
