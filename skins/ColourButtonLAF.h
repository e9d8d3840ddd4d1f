#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The colour-option buttons: a swatch of the button's own colour at the left, the text at
    the right.
*/
class ColourButtonLAF : public juce::LookAndFeel_V3
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOver, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOver, bool isButtonDown) override;
};
