/*
 * Owns the three panels of the page and hands out references to them; listeners and display
 * records go to the panels directly, as this class forwards neither.
 */
#pragma once

#include "position/LooperView.h"
#include "position/PitchLengthLink.h"
#include "position/PosLockSetup.h"

/** The "Position" page: looper, grain scaling and position locks side by side. */
class PositionTab : public juce::Component
{
public:
    PositionTab();

    LooperView& getLooperView() noexcept                { return looper; }
    PosLockSetup& getPosLockSetup() noexcept            { return positionLocks; }
    PitchLengthLink& getPitchLengthLink() noexcept      { return pitchLengthLink; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    LooperView looper;
    PosLockSetup positionLocks;
    PitchLengthLink pitchLengthLink;
    /* Pixels before the first panel and on either side of each divider. */
    const int gap = 6;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PositionTab)
};
