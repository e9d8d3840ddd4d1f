#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Turns the filter display's drags, resets, right-clicks and drops into cutoff, resonance
    and stereo-offset changes, routes and the matrix popup.
*/
class FilterController : public juce::MouseListener,
                         public juce::Slider::Listener,
                         public juce::ChangeListener,
                         public EditorController
{
public:
    explicit FilterController (HostInterface& processor);

    void sliderValueChanged (juce::Slider*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterController)
};
