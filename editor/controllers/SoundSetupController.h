#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Writes the key map, tuning and pitch-tracking settings of the current slot, and serves the
    position-lock setup's switch and "delete all".
*/
class SoundSetupController : public juce::Button::Listener,
                             public juce::Slider::Listener,
                             public juce::ComboBox::Listener,
                             public juce::Label::Listener,
                             public juce::MouseListener,
                             public EditorController
{
public:
    explicit SoundSetupController (HostInterface& processor);

    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void labelTextChanged (juce::Label*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SoundSetupController)
};
