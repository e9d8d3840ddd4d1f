/*
 * Restyles scroll bars, toggle buttons and linear sliders by overriding the LookAndFeel_V3 methods
 * that JUCE calls while painting, and since it derives straight from that class and not from
 * SkinParams, widgets without an override here keep the stock V3 drawing.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The modulation matrix's rows and popup: a scroll bar with a track, round tick boxes and
    intensity sliders with pointers and a bar that grows from the centre.
*/
class SkinModMatrix : public juce::LookAndFeel_V3
{
public:
    SkinModMatrix();

    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height,
                        bool isScrollbarVertical, int thumbStartPosition, int thumbSize,
                        bool isMouseOver, bool isMouseDown) override;

    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isMouseOver, bool isButtonDown) override;
    void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h,
                      bool ticked, bool isEnabled, bool isMouseOver, bool isButtonDown) override;

    /* Replaces V3's own drawLinearSlider, which would otherwise decide when the background and
       thumb methods below run. */
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height,
                           float sliderPos, float minSliderPos, float maxSliderPos,
                           const juce::Slider::SliderStyle, juce::Slider&) override;
    void drawLinearSliderBackground (juce::Graphics&, int x, int y, int width, int height,
                                     float sliderPos, float minSliderPos, float maxSliderPos,
                                     const juce::Slider::SliderStyle, juce::Slider&) override;
    void drawLinearSliderThumb (juce::Graphics&, int x, int y, int width, int height,
                                float sliderPos, float minSliderPos, float maxSliderPos,
                                const juce::Slider::SliderStyle, juce::Slider&) override;
    /* JUCE's slider layout also shortens the thumb's travel by this radius at each end, so
       changing it moves slider positions too. */
    int getSliderThumbRadius (juce::Slider&) override;
};
