#pragma once

#include "mainknobs/MyCustomPopup.h"

#include <array>

class SlotParameters;

/** The pan popup over the pan knob's name: a small triangle that opens a menu choosing how
    grains swap their left and right channels ("Never", "Alternate", "Random").
*/
class PanSetupPopup : public MyCustomPopup
{
public:
    PanSetupPopup();

    /** The toggle of the slot's channel-swap value is on; none for a value outside 0..2. */
    void refreshFromSound (const SlotParameters& parameters);

    void addListeners (juce::Button::Listener* buttonListener);

    /** 0 "Never", 1 "Alternate", 2 "Random". */
    juce::ToggleButton& getChoice (int index)       { return choices[(size_t) index]; }
    static constexpr int numChoices = 3;

    void paint (juce::Graphics&) override;

private:
    juce::Label title { {}, "Swap L/R channels:" };
    std::array<juce::ToggleButton, numChoices> choices;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PanSetupPopup)
};
