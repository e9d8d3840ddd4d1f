#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "queues/QueueRecords.h"

#include "Knob_M.h"

/** "Grain Scaling": how the grain envelopes follow pitch and rate changes (parameters 10 and
    11 on two knobs, 12 on the stage list). PitchLengthController sets the parameters; the
    display records show them here. The knobs take no modulation, so they refuse drops.
*/
class PitchLengthLink : public juce::Component
{
public:
    PitchLengthLink();

    /** A display record of parameter 10, 11 or 12; others are ignored. */
    void setParameterValue (const ParameterDisplay& record);

    void addListeners (juce::Slider::Listener* sliderListener, juce::Label::Listener* labelListener,
                       juce::MouseListener* mouseListener, juce::ComboBox::Listener* comboListener);

    Knob_M& getPitchKnob() noexcept                 { return pitch; }
    Knob_M& getRateKnob() noexcept                  { return rate; }
    juce::ComboBox& getStageList() noexcept         { return stageList; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::Label title { {}, "Grain Scaling" };
    Knob_M pitch { "Pitch" };
    Knob_M rate { "Rate" };
    juce::ComboBox stageList;
    juce::OwnedArray<juce::Label> notes;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PitchLengthLink)
};
