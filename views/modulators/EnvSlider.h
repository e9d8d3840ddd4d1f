#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One labelled vertical slider of the envelope page. The slider carries the label's text as
    its component name ("A", "D", "S", "R", "Vel"), by which the controllers know it, and its
    value is always the parameter's knob position.
*/
class EnvSlider : public juce::Component
{
public:
    static constexpr int labelHeight = 14;

    EnvSlider (const juce::String& text, juce::LookAndFeel& sliderLook);
    ~EnvSlider() override;

    juce::Slider& getSlider() noexcept          { return slider; }

    void resized() override;

private:
    juce::Slider slider;
    juce::Label label;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvSlider)
};
