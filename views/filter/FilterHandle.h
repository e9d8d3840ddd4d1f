#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The round handle at the filter's cutoff and resonance point. */
class FilterHandle : public juce::Component
{
public:
    static constexpr int size = 20;

    FilterHandle();

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterHandle)
};
