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
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    /** A value typed into a knob's value label; text that is no number changes nothing. */
    void labelTextChanged (juce::Label*) override;

    /** A double click or an Alt-click on a knob returns it to its centre. */
    void mouseUp (const juce::MouseEvent&) override;

    void comboBoxChanged (juce::ComboBox*) override;

private:
    static int parameterOf (const juce::Component&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PitchLengthController)
};
