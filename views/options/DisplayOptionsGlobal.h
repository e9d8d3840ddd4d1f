#pragma once

#include "options/OptionsPanel.h"

/** "Display": how many grains are drawn and how large. */
class DisplayOptionsGlobal : public OptionsPanel
{
public:
    DisplayOptionsGlobal();

    void addListeners (juce::Slider::Listener* listener);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DisplayOptionsGlobal)
};
