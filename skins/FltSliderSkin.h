#pragma once

#include "SkinParams.h"

/** The filter panel's sliders: a track with a centre mark and a bar that grows from the
    middle towards the value, so they read as bipolar.
*/
class FltSliderSkin : public SkinParams
{
public:
    void drawLinearSliderBackground (juce::Graphics&, int x, int y, int width, int height,
                                     float sliderPos, float minSliderPos, float maxSliderPos,
                                     const juce::Slider::SliderStyle, juce::Slider&) override;
};
