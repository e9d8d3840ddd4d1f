#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Turns the slot list's events into changes of the row's own slot: gain, name, mute, solo,
    the preview note, selection and the clipboard menu.
*/
class SoundSelectController : public juce::Slider::Listener,
                              public juce::Label::Listener,
                              public juce::MouseListener,
                              public juce::ChangeListener,
                              public EditorController
{
public:
    explicit SoundSelectController (HostInterface& processor);

    void sliderValueChanged (juce::Slider*) override;
    void labelTextChanged (juce::Label*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SoundSelectController)
};
