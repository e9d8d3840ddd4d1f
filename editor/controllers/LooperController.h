/*
 * Receives slider and combo box callbacks and hands them on as host parameter edits. It declares
 * no state of its own, so each callback works out its parameter from the widget it is given.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Sets the looper's speed, amount and unit (parameters 82-84). */
class LooperController : public juce::Slider::Listener,
                         public juce::ComboBox::Listener,
                         public EditorController
{
public:
    explicit LooperController (HostInterface& processor);

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void comboBoxChanged (juce::ComboBox*) override;

private:
    /* Must give the same answer at drag start, change and end, or a gesture would be left open. */
    static int parameterOf (const juce::Slider&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LooperController)
};
