#pragma once

#include "controllers/SourcePageController.h"

/** Turns the LFO page's knobs, typed values and switches into LFO 1 or LFO 2 parameter
    changes: the knobs through the host, the wave shape and the two switches straight into
    the slot's parameters, which the host does not automate.
*/
class LfoViewController : public SourcePageController
{
public:
    static constexpr int lfo1Page = 4;

    explicit LfoViewController (HostInterface& processor);

    void buttonClicked (juce::Button*) override;

private:
    void setSync (juce::Button& toggle);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoViewController)
};
