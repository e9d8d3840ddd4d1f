/*
 * Replaces the framework's drawing of linear sliders: drawLinearSlider computes the column and the
 * thumb position, then calls the other two drawing methods with them.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The envelope page's vertical sliders: a rounded column with a segmented level bar that
    rises to a square thumb.
*/
class EnvSliderLAF : public juce::LookAndFeel_V3
{
public:
    EnvSliderLAF();

    juce::Font getLabelFont (juce::Label&) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height,
                           float sliderPos, float minSliderPos, float maxSliderPos,
                           const juce::Slider::SliderStyle, juce::Slider&) override;
    /* Takes sliderPos as the thumb's top edge, already limited by drawLinearSlider; the level bar
       rises from the bottom towards it. */
    void drawLinearSliderBackground (juce::Graphics&, int x, int y, int width, int height,
                                     float sliderPos, float minSliderPos, float maxSliderPos,
                                     const juce::Slider::SliderStyle, juce::Slider&) override;
    /* Here width is the thumb's side, not the column's width. */
    void drawLinearSliderThumb (juce::Graphics&, int x, int y, int width, int height,
                                float sliderPos, float minSliderPos, float maxSliderPos,
                                const juce::Slider::SliderStyle, juce::Slider&) override;
};
