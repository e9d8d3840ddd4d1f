#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "SVGButton.h"

/** The bar along the editor's top: the Perform and Setup mode buttons, the "Show grains"
    switch, the logo and the version. The window listens to the three buttons.
*/
class Topbar : public juce::Component
{
public:
    static constexpr int modeRadioGroup = 98343;

    Topbar();

    /** The listener of the three buttons. */
    void addListeners (juce::Button::Listener* listener);

    SVGButton& getPerformButton() noexcept          { return perform; }
    SVGButton& getSetupButton() noexcept            { return setup; }
    juce::ToggleButton& getShowGrainsButton() noexcept { return showGrains; }
    const juce::Label& getVersionLabel() const noexcept { return version; }

    /** Where the logo is drawn. */
    juce::Rectangle<int> getLogoArea() const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    SVGButton perform { "Perform", SVGButton::imageLeftOfText };
    SVGButton setup { "Setup", SVGButton::imageLeftOfText };
    juce::ToggleButton showGrains { "Show grains" };
    juce::Image logo;
    juce::Label version;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Topbar)
};
