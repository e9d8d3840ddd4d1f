#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "parameters/SlotParameters.h"

/** The sequencer page's overview of all 32 steps, which frames the page of steps on show;
    the page view listens to its mouse to switch pages.
*/
class SeqViewSwitch : public juce::Component,
                      public juce::SettableTooltipClient
{
public:
    /** Shows the steps of the list, which its owner keeps alive and current. */
    explicit SeqViewSwitch (const SlotParameters::StepList& steps);

    void setShownPage (int page);
    void setNumPages (int count);
    void setNumSteps (int count);

    int getShownPage() const noexcept       { return shownPage; }
    int getNumPages() const noexcept        { return numPages; }

    void paint (juce::Graphics&) override;

private:
    int shownPage = 0;
    int numPages = 2;
    int numSteps = SlotParameters::numSteps;
    const SlotParameters::StepList& steps;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqViewSwitch)
};
