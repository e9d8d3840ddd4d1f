#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Writes the sequencer page's steps, length, step time and unit into the current slot. */
class SeqViewController : public juce::Slider::Listener,
                          public juce::ComboBox::Listener,
                          public juce::Button::Listener,
                          public EditorController
{
public:
    explicit SeqViewController (HostInterface& processor);

    void sliderValueChanged (juce::Slider*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void buttonClicked (juce::Button*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqViewController)
};
