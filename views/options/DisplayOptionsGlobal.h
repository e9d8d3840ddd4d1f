/*
 * Declares a panel of two number boxes whose layout, labels and listener wiring come from the base
 * class.
 */
#pragma once

#include "NumberBox.h"
#include "options/OptionsPanel.h"

/** "Display": how many grains are drawn and how large. */
class DisplayOptionsGlobal : public NumberOptionsPanel
{
public:
    DisplayOptionsGlobal();

    void refreshFromSettings (const GlobalSettings& settings) override;

    NumberBox& getMaxGrainsBox() noexcept           { return maxGrains; }
    NumberBox& getGrainSizeBox() noexcept           { return grainSize; }

private:
    /* The base class's rows point at these boxes, so they must stay in place while the panel is in
       use. */
    NumberBox maxGrains { "maxGrains" };
    NumberBox grainSize { "grainSize" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DisplayOptionsGlobal)
};
