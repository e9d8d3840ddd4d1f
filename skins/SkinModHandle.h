#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The modulation-source handle buttons: an outlined box, filled faintly when toggled on,
    whose outline overlaps connected neighbours.
*/
class SkinModHandle : public juce::LookAndFeel_V3
{
public:
    SkinModHandle();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOver, bool isButtonDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOver, bool isButtonDown) override;
};

/** The Mod Matrix tab's target buttons: handle buttons with larger text. */
class ButtonLAF : public SkinModHandle
{
public:
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
};
