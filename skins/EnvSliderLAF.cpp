/*
 * Draws a slider as a dark rounded column with a striped level bar and an outlined square thumb.
 * drawLinearSlider works out the geometry once and passes the same corrected position to the
 * background and the thumb, so the stripes end where the thumb sits. The slider's style is not
 * looked at, so a horizontal slider would come out as a column too.
 */
#include "EnvSliderLAF.h"

#include "SkinPalette.h"

using namespace juce;

EnvSliderLAF::EnvSliderLAF()
{
    // These are defaults: the drawing asks the slider for both colours, so one set on a single
    // slider wins.
    setColour (Slider::backgroundColourId, Colour (0xff1e1e1e));
    setColour (Slider::thumbColourId, Colour (0xff909090));
}

Font EnvSliderLAF::getLabelFont (Label& label)
{
    return Font ((float) roundToInt (label.getHeight() * 0.8), Font::plain);
}

void EnvSliderLAF::drawLinearSlider (Graphics& g, int x, int y, int width, int height,
                                     float sliderPos, float minSliderPos, float maxSliderPos,
                                     const Slider::SliderStyle style, Slider& slider)
{
    // The position is divided by the height further down.
    if (height <= 0)
        return;

    const auto columnWidth = roundToInt (width * 0.7);
    const auto columnX = x + roundToInt ((width - columnWidth) * 0.5);
    const auto thumbSize = columnWidth - 4;

    // On a slider shorter than its thumb the two limits cross; keep them in order.
    const auto limitA = (float) (y + 2);
    const auto limitB = (float) (y + height - 2 - thumbSize);
    // The thumb's top edge travels the height minus the thumb, not the whole height. With y 0,
    // height 100 and a thumb of 10, position 50 becomes 45, while 100 becomes 90 and is held at
    // 88.
    const auto pos = jlimit (jmin (limitA, limitB), jmax (limitA, limitB),
                             sliderPos * (float) (height - thumbSize) / (float) height);

    drawLinearSliderBackground (g, columnX, y, columnWidth, height, pos, minSliderPos, maxSliderPos, style, slider);
    drawLinearSliderThumb (g, columnX, y, thumbSize, height, pos, minSliderPos, maxSliderPos, style, slider);
}

void EnvSliderLAF::drawLinearSliderBackground (Graphics& g, int x, int y, int width, int height,
                                               float sliderPos, float, float,
                                               const Slider::SliderStyle, Slider& slider)
{
    g.setColour (slider.findColour (Slider::backgroundColourId));
    g.fillRoundedRectangle ((float) x, (float) y, (float) width, (float) height, 5.0f);

    const auto left = (float) x + 4.5f;
    const auto right = (float) (x + width) - 4.5f;

    if (right <= left)
        return;

    g.setColour (SkinPalette[10].brighter (0.15f));

    // Each step draws two adjacent lines and then leaves a gap. With y 0, height 100 and the
    // position at 45, the pairs start at 93.5 and end with the one at 53.5.
    for (auto lineY = (float) (y + height) - 6.5f; lineY - 5.0f > sliderPos; lineY -= 5.0f)
    {
        g.drawLine (left, lineY, right, lineY);
        g.drawLine (left, lineY - 1.0f, right, lineY - 1.0f);
    }
}

void EnvSliderLAF::drawLinearSliderThumb (Graphics& g, int x, int, int width, int,
                                          float sliderPos, float, float,
                                          const Slider::SliderStyle, Slider& slider)
{
    // A slider up to 6 pixels wide has a column of 4 or less, which leaves no room for a thumb.
    if (width <= 0)
        return;

    const auto hovered = slider.isMouseOverOrDragging() && slider.isEnabled();
    const Rectangle<float> thumb ((float) x + 1.5f, sliderPos, (float) width, (float) width);

    g.setColour (slider.findColour (Slider::backgroundColourId).brighter (hovered ? 0.05f : 0.0f));
    g.fillRoundedRectangle (thumb, 4.0f);
    g.setColour (slider.findColour (Slider::thumbColourId).brighter (hovered ? 0.7f : 0.0f));
    g.drawRoundedRectangle (thumb, 4.0f, 1.0f);
}
