#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "SkinModHandle.h"

class SlotParameters;

/** The name under which a target parameter's routes are listed: "Position", "Rate",
    "Grain attack", ...; other parameters by their own name without the slot prefix.
*/
juce::String getModTargetName (int target, const SlotParameters& parameters);

/** The Mod Matrix tab's filter: a toggle per target whose routes may be listed, with "All"
    and "None".
*/
class ModTargetSelect : public juce::Component,
                        public juce::Button::Listener
{
public:
    static constexpr int numToggles = 12;
    static constexpr int toggleTargets[numToggles] = { 0, 1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 18 };

    /** Reads the target names from the parameters; keeps no reference to them. */
    explicit ModTargetSelect (const SlotParameters& parameters);
    ~ModTargetSelect() override;

    /** The listener of the target toggles (not of "All" and "None"); null adds nothing. */
    void addListeners (juce::Button::Listener* listener);

    /** The targets of the toggles that are on, in toggle order. */
    juce::Array<int> getSelectedTargets() const;

    /** The text of the toggle of that target; empty when none carries it. */
    juce::String findButton (int target) const;

    /** The name of any target, also of those without a toggle. */
    juce::String getTargetName (int target) const   { return targetNames[target]; }

    juce::TextButton& getToggle (int index)         { return *toggles[index]; }
    juce::TextButton& getAllButton() noexcept       { return allButton; }
    juce::TextButton& getNoneButton() noexcept      { return noneButton; }

    void buttonClicked (juce::Button*) override;
    void resized() override;

private:
    // Declared before the buttons that draw with it.
    ButtonLAF buttonSkin;

    juce::OwnedArray<juce::TextButton> toggles;
    juce::TextButton noneButton { "None" };
    juce::TextButton allButton { "All" };
    juce::StringArray targetNames;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModTargetSelect)
};
