#pragma once

#include "SkinParams.h"

/** The slot tab bar's buttons: flat faces, the chosen tab lighter, all tabs sharing the font
    size at which the longest tab name fits.
*/
class TabsLaf : public SkinParams
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOver, bool isButtonDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOver, bool isButtonDown) override;
};
