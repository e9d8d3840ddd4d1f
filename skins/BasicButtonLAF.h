#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The preset selector's buttons: a thin frame that lights up under the mouse. */
class BasicButtonLAF : public juce::LookAndFeel_V3
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOver, bool isButtonDown) override;
};
