#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "queues/QueueRecords.h"

/** "Grain Scaling": how the grain envelopes follow pitch and rate changes. */
class PitchLengthLink : public juce::Component
{
public:
    PitchLengthLink();

    /** A display record of parameter 10, 11 or 12; others are ignored. */
    void setParameterValue (const ParameterDisplay& record);

    void addListeners (juce::Slider::Listener* sliderListener, juce::Label::Listener* labelListener,
                       juce::MouseListener* mouseListener, juce::ComboBox::Listener* comboListener);

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PitchLengthLink)
};
