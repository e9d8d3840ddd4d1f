#pragma once

#include "keymap/KeyMapSetup.h"
#include "keymap/PitchSetup.h"

/** The "Key Map" page: the key map with its keyboard and, over its upper right quarter, the
    pitch setup.
*/
class KeyMapTab : public juce::Component
{
public:
    explicit KeyMapTab (ToggleModeState& instrumentKeys);

    KeyMapSetup& getKeyMapSetup() noexcept      { return keyMap; }
    PitchSetup& getPitchSetup() noexcept        { return pitch; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    KeyMapSetup keyMap;
    PitchSetup pitch;
    const int gap = 6;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyMapTab)
};
