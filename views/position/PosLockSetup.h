#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** "Position Locks": the locks switch, the handle that makes a lock, and "delete all". */
class PosLockSetup : public juce::Component
{
public:
    PosLockSetup();

    /** The controller of the switch and of "delete all". */
    void addListeners (juce::Button::Listener* listener);

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PosLockSetup)
};
