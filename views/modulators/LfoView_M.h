#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The LFO page: the wave preview, wave shapes, rate, phase, pulse width and the two switches. */
class LfoView_M : public juce::Component
{
public:
    LfoView_M();

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoView_M)
};
