/*
 * Paints a vertical step slider in two passes, the value bar with the step number first and the
 * thumb bars with their arrows second. drawLinearSlider hands both passes the same arguments, and
 * their order puts the thumb on top of the bar. Positions are pixel rows that grow downwards, so
 * the maximum of a range step has the smaller row and lies above its minimum.
 */
#include "SeqLAF.h"

using namespace juce;

namespace
{
    // The two rows set the direction: a baseY larger than apexY gives an arrow pointing up, a
    // smaller one an arrow pointing down.
    void fillArrow (Graphics& g, float centre, float apexY, float baseY, float halfWidth)
    {
        Path arrow;
        arrow.addTriangle (centre, apexY, centre - halfWidth, baseY, centre + halfWidth, baseY);
        g.fillPath (arrow);
    }
}

void SeqLAF::drawLinearSlider (Graphics& g, int x, int y, int width, int height,
                               float sliderPos, float minSliderPos, float maxSliderPos,
                               const Slider::SliderStyle style, Slider& slider)
{
    drawLinearSliderBackground (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
    drawLinearSliderThumb (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
}

void SeqLAF::drawLinearSliderBackground (Graphics& g, int x, int y, int width, int height,
                                         float sliderPos, float minSliderPos, float maxSliderPos,
                                         const Slider::SliderStyle style, Slider& slider)
{
    Rectangle<float> bar;

    if (style == Slider::LinearVertical)
    {
        bar = { (float) x, sliderPos, (float) width, (float) (height + y) - sliderPos };
    }
    else if (style == Slider::TwoValueVertical)
    {
        // The faint column runs from the upper value to the bottom and goes first, so the range
        // bar covers its upper part.
        g.setColour (Colours::white.withAlpha (0.1f));
        g.fillRect ((float) x, maxSliderPos, (float) width, (float) (height + y) - maxSliderPos);
        bar = { (float) x, maxSliderPos, (float) width, minSliderPos - maxSliderPos };
    }

    // Styles not handled above leave the bar empty, as does a value at the very bottom; the number
    // is still drawn.
    if (! bar.isEmpty())
    {
        g.setColour (slider.isEnabled() ? slider.findColour (Slider::trackColourId)
                                                .brighter (slider.isMouseOver (true) ? 0.2f : 0.0f)
                                        : Colour (0xff303030));
        g.fillRect (bar);
    }

    // Step sliders are named by their index from 0; the user counts from 1.
    g.setColour (Colours::black.withAlpha (0.33f));
    g.setFont (11.0f);
    g.drawFittedText (String (slider.getName().getIntValue() + 1),
                      0, roundToInt (slider.getHeight() * 0.8),
                      width, jmin (width, roundToInt (slider.getHeight() * 0.07)),
                      Justification::centred, 1);
}

void SeqLAF::drawLinearSliderThumb (Graphics& g, int x, int y, int width, int height,
                                    float sliderPos, float minSliderPos, float maxSliderPos,
                                    const Slider::SliderStyle style, Slider& slider)
{
    if (! slider.isMouseOverOrDragging())
        return;

    const auto centre = (float) roundToInt (width * 0.5);
    // A height of 200 gives a bar 8 thick and an arrow 12 long.
    const auto thickness = roundToInt (height * 0.04);
    const auto arrowLength = roundToInt (thickness * 1.5);
    const auto halfWidth = (float) roundToInt (width * 0.2);

    g.setColour (Colours::white.withAlpha (slider.isEnabled() ? 0.5f : 0.1f));

    if (style == Slider::LinearVertical)
    {
        const auto top = roundToInt (sliderPos);
        g.fillRect ((float) x, sliderPos, (float) width, (float) thickness);

        // The arrow is left out near the bottom: at height 200 its base is at top + 28, so top
        // must be under 172.
        if (top + 2 * thickness + arrowLength < height)
            fillArrow (g, centre, (float) (top + 2 * thickness), (float) (top + 2 * thickness + arrowLength), halfWidth);
    }
    else if (style == Slider::TwoValueVertical)
    {
        const auto clampBar = [&] (float position)
        {
            // The inner jmax keeps the upper limit from falling below y when the area is lower
            // than the bar is thick.
            return jlimit (y, jmax (y, y + height - thickness), roundToInt (position));
        };

        // The lower value's bar sits on top of its row. When the values are closer than one
        // thickness the two bars change order: rows 100 and 104 with thickness 8 give bars at 96
        // and 100.
        g.fillRect (x, clampBar (jmin (maxSliderPos, minSliderPos - (float) thickness)), width, thickness);
        g.fillRect (x, clampBar (jmax (maxSliderPos, minSliderPos - (float) thickness)), width, thickness);

        // Each arrow ends 2 * thickness + arrowLength inside its value, so the gap must exceed
        // twice that (56 at height 200) or the arrows would meet.
        if (minSliderPos - maxSliderPos > (float) (2 * (2 * thickness + arrowLength)))
        {
            const auto upperApex = roundToInt (maxSliderPos) + 2 * thickness;
            const auto lowerApex = roundToInt (minSliderPos) - 2 * thickness;
            fillArrow (g, centre, (float) upperApex, (float) (upperApex + arrowLength), halfWidth);
            fillArrow (g, centre, (float) lowerApex, (float) (lowerApex - arrowLength), halfWidth);
        }
    }
}
