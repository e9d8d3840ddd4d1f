#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Sets the grain scaling parameters 10-12 from the pitch/length link panel. */
class PitchLengthController : public juce::Slider::Listener,
                              public juce::Label::Listener,
                              public juce::MouseListener,
                              public juce::ComboBox::Listener,
                              public EditorController
{
public:
    explicit PitchLengthController (HostInterface& processor);

    void sliderValueChanged (juce::Slider*) override;
    void labelTextChanged (juce::Label*) override;
    void comboBoxChanged (juce::ComboBox*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PitchLengthController)
};
