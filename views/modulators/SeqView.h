#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The sequencer page: the 32 steps, the length, the step time and its unit. */
class SeqView : public juce::Component
{
public:
    SeqView();

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqView)
};
