#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The envelope page: the graph of the grain, voice, first or second envelope and its sliders. */
class AmpEnvView : public juce::Component
{
public:
    AmpEnvView();

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AmpEnvView)
};
