#pragma once

#include "SkinParams.h"

/** The Modulators tab's look: a blue accent, buttons that show a box only when toggled on,
    and slider text boxes that ignore the mouse wheel.
*/
class SkinModGeneral : public SkinParams
{
public:
    SkinModGeneral();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOver, bool isButtonDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOver, bool isButtonDown) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isMouseOver, bool isButtonDown) override;
    void changeToggleButtonWidthToFitText (juce::ToggleButton&) override;
    void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h,
                      bool ticked, bool isEnabled, bool isMouseOver, bool isButtonDown) override;

    juce::Label* createSliderTextBox (juce::Slider&) override;

    /** A slider's text box on which the mouse wheel does nothing. */
    class SliderLabelComp : public juce::Label
    {
    public:
        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}
    };
};
