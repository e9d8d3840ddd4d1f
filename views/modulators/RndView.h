#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "queues/QueueRecords.h"

#include "Knob_M.h"

/** The random page: the distribution of the source's values on the left half (a bell whose
    centre is the mean and whose width is the spread), and on the right the mean, spread and
    frequency knobs with the "Don't repeat" and "Impulse" switches. The knobs carry Rnd 1's
    parameter numbers; the controller adds 6 for Rnd 2.
*/
class RndView : public juce::Component
{
public:
    static constexpr const char* caption = "Graph shows random number distribution, low to high.";

    RndView();

    void setName (const juce::String& text) override;

    void setMean (double value, double normalised, const ParameterDisplay& record);
    void setSpread (double value, double normalised, const ParameterDisplay& record);
    void setFrequency (double normalised, const ParameterDisplay& record);
    void setImpulse (bool on);
    void setDontRepeat (bool on);

    void addListeners (juce::Slider::Listener* sliderListener, juce::Button::Listener* buttonListener,
                       juce::Label::Listener* labelListener);

    float getMean() const noexcept                  { return mean; }
    float getSpread() const noexcept                { return spread; }
    juce::String getTitle() const                   { return title.getText(); }

    Knob_M& getMeanKnob() noexcept                  { return meanKnob; }
    Knob_M& getSpreadKnob() noexcept                { return spreadKnob; }
    Knob_M& getFrequencyKnob() noexcept             { return frequencyKnob; }
    juce::ToggleButton& getImpulseButton() noexcept { return impulseButton; }
    juce::ToggleButton& getDontRepeatButton() noexcept      { return dontRepeatButton; }

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

private:
    float mean = 0.5f;
    float spread = 0.85f;

    juce::Label title { "displayLabel", "Rnd 1" };
    Knob_M meanKnob { "Mean", 46 }, spreadKnob { "Spread", 47 }, frequencyKnob { "Frequency", 50 };
    juce::ToggleButton impulseButton { "Impulse" }, dontRepeatButton { "Don't repeat" };
    juce::Rectangle<float> graphRect;

    void drawDistribution (juce::Graphics&) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RndView)
};
