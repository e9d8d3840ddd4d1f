#pragma once

#include "BasicButtonLAF.h"
#include "SVGButton.h"
#include "presets/PresetDropdown.h"

/** The preset browser of the top bar: the preset box and the previous and next buttons,
    which the box listens to.
*/
class PresetSelector : public juce::Component
{
public:
    PresetSelector();

    PresetDropdown& getDropdown() noexcept          { return dropdown; }
    SVGButton& getNextButton() noexcept             { return next; }
    SVGButton& getPrevButton() noexcept             { return prev; }

    void resized() override;

private:
    void createArrowButtons();

    PresetDropdown dropdown;

    // Declared before the buttons that draw with it, so that it outlives them.
    BasicButtonLAF buttonSkin;
    SVGButton next { "Next", SVGButton::imageFitted };
    SVGButton prev { "Prev", SVGButton::imageFitted };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetSelector)
};
