#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The random page: the distribution picture, mean, spread, frequency and the two switches. */
class RndView : public juce::Component
{
public:
    RndView();

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RndView)
};
