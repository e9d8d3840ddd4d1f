#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The swing control of the timing popup: the word "Swing" and a slider beside it. */
class SwingSlider : public juce::Component
{
public:
    SwingSlider();

    juce::Slider& getSlider() noexcept              { return slider; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    static constexpr int labelWidth = 40;

    juce::Slider slider { "Swing" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SwingSlider)
};
