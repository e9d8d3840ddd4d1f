#pragma once

#include "controllers/SourcePageController.h"

/** Turns the random page's knobs, typed values and switches into Rnd 1 or Rnd 2 parameter
    changes: the knobs through the host, the two switches straight into the slot's
    parameters, which the host does not automate.
*/
class RndViewController : public SourcePageController
{
public:
    static constexpr int rnd1Page = 6;

    explicit RndViewController (HostInterface& processor);

    void buttonClicked (juce::Button*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RndViewController)
};
