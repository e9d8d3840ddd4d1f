#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A slider whose travel can be mirrored, so that its minimum sits at the end of the travel
    and its maximum at the start.
*/
class InvertableSlider : public juce::Slider
{
public:
    explicit InvertableSlider (const juce::String& name);

    void setInverted (bool shouldBeInverted);
    bool isInverted() const noexcept     { return inverted; }

    double proportionOfLengthToValue (double proportion) override;
    double valueToProportionOfLength (double value) override;

private:
    bool inverted = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InvertableSlider)
};
