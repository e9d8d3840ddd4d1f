#pragma once

#include "presets/PresetDropdown.h"

/** The preset browser of the top bar: the preset box and the previous and next buttons. */
class PresetSelector : public juce::Component
{
public:
    PresetSelector();

    PresetDropdown& getDropdown() noexcept          { return dropdown; }

    void resized() override;

private:
    PresetDropdown dropdown;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetSelector)
};
