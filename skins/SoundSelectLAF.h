#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The sound-slot list's rows: flat buttons with full-height text, a borderless name editor
    and a hatched level slider.
*/
class SoundSelectLAF : public juce::LookAndFeel_V3
{
public:
    SoundSelectLAF();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOver, bool isButtonDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOver, bool isButtonDown) override;

    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height,
                           float sliderPos, float minSliderPos, float maxSliderPos,
                           const juce::Slider::SliderStyle, juce::Slider&) override;

    /** Each channel divided by (1 - amount) and kept within 255: the lightening that a
        negative darkening amount would mean, which the framework's darker() refuses.
    */
    static juce::Colour lightened (juce::Colour colour, float amount);
};
