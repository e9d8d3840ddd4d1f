#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Turns the random page's knobs, typed values and switches into Rnd 1 or Rnd 2 parameter changes. */
class RndViewController : public juce::Slider::Listener,
                          public juce::Label::Listener,
                          public juce::Button::Listener,
                          public EditorController
{
public:
    explicit RndViewController (HostInterface& processor);

    void sliderValueChanged (juce::Slider*) override;
    void labelTextChanged (juce::Label*) override;
    void buttonClicked (juce::Button*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RndViewController)
};
