#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "queues/QueueRecords.h"

/** The looper panel of the Position tab: amount, speed and the speed's unit. */
class LooperView : public juce::Component
{
public:
    LooperView();

    /** A display record of parameter 82, 83 or 84; others are ignored. */
    void setParameterValue (const ParameterDisplay& record);

    void addListeners (juce::Slider::Listener* sliderListener, juce::ComboBox::Listener* comboListener);

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LooperView)
};
