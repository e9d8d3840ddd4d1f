/*
 * Draws the scrollbars, toggles and horizontal sliders of a matrix of modulation settings. A
 * slider is painted in layers: background fill, track, value bar, then the thumb pointers. The bar
 * is worked out from the slider's values, which lets it mirror an inverted slider, while the
 * thumbs use the positions passed in by the caller. Both slider passes take their size from
 * getSliderThumbRadius, so track and thumbs stay matched.
 */
#include "SkinModMatrix.h"

#include "InvertableSlider.h"
#include "SkinColourTable.h"
#include "SkinPalette.h"
#include "SkinParams.h"

using namespace juce;

namespace
{
    constexpr int pointsDown = 2;
    constexpr int pointsUp = 4;

    // Keyboard focus shows as stronger saturation, and pressing or hovering then adds contrast on
    // top; pressed wins over hovering.
    Colour createMatrixBaseColour (Colour colour, bool hasFocus, bool isMouseOver, bool isButtonDown)
    {
        const auto base = colour.withMultipliedSaturation (hasFocus ? 1.3f : 0.9f);

        if (isButtonDown)
            return base.contrasting (0.2f);

        return isMouseOver ? base.contrasting (0.1f) : base;
    }

    // Where a value sits along the track, mirrored for an inverted intensity slider.
    double proportionOf (Slider& slider, double value)
    {
        const auto span = slider.getMaximum() - slider.getMinimum();
        // An empty range has no proportion to compute, so it counts as the middle instead of
        // dividing by zero.
        const auto p = span > 0.0 ? (value - slider.getMinimum()) / span : 0.5;
        const auto* invertable = dynamic_cast<InvertableSlider*> (&slider);

        // A slider of another type fails the cast and is never mirrored. With a range of 0 to 100,
        // the value 25 gives 0.25, or 0.75 when inverted.
        return invertable != nullptr && invertable->isInverted() ? 1.0 - p : p;
    }
}

SkinModMatrix::SkinModMatrix()
{
    applyColourTable (*this, modMatrixColourTable);
    // Comes after the table so that it replaces a thumb colour set there.
    setColour (Slider::thumbColourId, SkinPalette[9].brighter (0.1f));
}

void SkinModMatrix::drawScrollbar (Graphics& g, ScrollBar& scrollbar, int x, int y, int width, int height,
                                   bool isScrollbarVertical, int thumbStartPosition, int thumbSize,
                                   bool, bool)
{
    g.fillAll (scrollbar.findColour (ScrollBar::backgroundColourId));

    // Bars at least 16 thick get a margin of 1 around the track: 16 leaves a track of 14 with end
    // radius 7. Thinner bars use their full thickness.
    const auto slotIndent = jmin (width, height) >= 16 ? 1 : 0;
    const Rectangle<float> track ((float) (x + slotIndent), (float) (y + slotIndent),
                                  (float) (width - 2 * slotIndent), (float) (height - 2 * slotIndent));
    g.setColour (scrollbar.findColour (ScrollBar::trackColourId));
    g.fillRoundedRectangle (track, jmin (track.getWidth(), track.getHeight()) * 0.5f);

    fillScrollbarThumb (g, scrollbar, x, y, width, height, isScrollbarVertical, thumbStartPosition, thumbSize);
}

void SkinModMatrix::drawToggleButton (Graphics& g, ToggleButton& button, bool isMouseOver, bool isButtonDown)
{
    // The font stops growing at a button height of 20, where 75% reaches 15.
    const auto fontSize = jmin (15.0f, (float) button.getHeight() * 0.75f);
    const auto tickWidth = drawToggleTickBox (*this, g, button, fontSize, isMouseOver, isButtonDown);

    auto colour = button.findColour (ToggleButton::textColourId);

    // The off state replaces the alpha and the disabled state then halves it, so a button that is
    // both shows its text at 0.15.
    if (! button.getToggleState())
        colour = colour.withAlpha (0.3f);

    g.setColour (colour.withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));
    g.setFont (fontSize);
    g.drawFittedText (button.getButtonText(),
                      nonNegativeArea ((int) tickWidth + 5, 0, button.getWidth() - (int) tickWidth - 7, button.getHeight()),
                      Justification::centredLeft, 10);
}

void SkinModMatrix::drawTickBox (Graphics& g, Component&, float x, float y, float w, float h,
                                 bool ticked, bool, bool isMouseOver, bool)
{
    // The circle's centre is 0.35 of the width from the left, half of its 0.7 diameter, and the
    // dot is centred on that point. A width of 20 gives a circle of 14 and a dot of 4 that starts
    // 5 in.
    const auto diameter = w * 0.7f;
    const Colour dark (0xff090909);

    g.setGradientFill (ColourGradient (dark.brighter (isMouseOver ? 0.1f : 0.06f), 0.0f, y,
                                       dark, 0.0f, y + h / 1.5f, false));
    g.fillEllipse (x, y + (h - diameter) * 0.5f, diameter, diameter);

    if (ticked)
    {
        const auto dot = w * 0.2f;
        g.setColour (Colour (0xffeeeeee));
        g.fillEllipse (x + w * 0.35f - dot * 0.5f, y + h * 0.5f - dot * 0.5f, dot, dot);
    }
}

void SkinModMatrix::drawLinearSlider (Graphics& g, int x, int y, int width, int height,
                                      float sliderPos, float minSliderPos, float maxSliderPos,
                                      const Slider::SliderStyle style, Slider& slider)
{
    // Has to come first, since it paints over the whole area.
    g.fillAll (slider.findColour (Slider::backgroundColourId));
    drawLinearSliderBackground (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
    drawLinearSliderThumb (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
}

void SkinModMatrix::drawLinearSliderBackground (Graphics& g, int x, int y, int width, int height,
                                                float, float, float,
                                                const Slider::SliderStyle style, Slider& slider)
{
    if (! isHorizontalTrackStyle (style))
        return;

    // The track's returned top places the value bar on the same line. It is drawn before the style
    // is looked at again, so a style without a bar still shows its track.
    const auto top = (float) drawSliderTrack (g, slider, x, y, width, height, getSliderThumbRadius (slider), true);

    float barStart = 0.0f, barEnd = 0.0f;

    if (style == Slider::LinearHorizontal)
    {
        // The bar grows from the middle, not from the left end. With x 0, width 100 and a range of
        // 0 to 100, the value 75 gives 50 to 75; inverted it gives 50 to 25, so barEnd can be left
        // of barStart.
        barStart = (float) (x + width / 2);
        barEnd = (float) x + (float) width * (float) proportionOf (slider, slider.getValue());
    }
    else if (style == Slider::TwoValueHorizontal)
    {
        // Both ends are mirrored on an inverted slider, which puts the minimum's end on the right.
        barStart = (float) x + (float) width * (float) proportionOf (slider, slider.getMinValue());
        barEnd = (float) x + (float) width * (float) proportionOf (slider, slider.getMaxValue());
    }
    else
    {
        return;
    }

    fillSliderTrackBar (g, slider, Slider::thumbColourId, barStart, barEnd, top);
}

void SkinModMatrix::drawLinearSliderThumb (Graphics& g, int, int y, int width, int height,
                                           float sliderPos, float minSliderPos, float maxSliderPos,
                                           const Slider::SliderStyle style, Slider& slider)
{
    const auto radius = (float) (getSliderThumbRadius (slider) - 2);
    const auto size = radius * 2.0f;
    const auto enabled = slider.isEnabled();
    // Each flag is tied to the enabled state, so a disabled slider does not react to focus or the
    // mouse.
    const auto colour = createMatrixBaseColour (slider.findColour (Slider::thumbColourId),
                                                enabled && slider.hasKeyboardFocus (false),
                                                enabled && slider.isMouseOverOrDragging(),
                                                enabled && slider.isMouseButtonDown());
    const auto outline = enabled ? 0.8f : 0.3f;

    // Reached when the thumb radius is 2 or less, which leaves a size of zero or below and nothing
    // to draw.
    if (outline >= size)
        return;

    const auto centre = (float) y + (float) height * 0.5f;
    // The pointer's top is at the centre line unless it would then cross the bottom edge: a size
    // of 16 starts at 20 in a height of 40, but at 4 in a height of 20.
    const auto lowerTop = jmin (centre, (float) (y + height) - size);

    if (style == Slider::LinearHorizontal)
    {
        drawThumbPointer (g, sliderPos - jmin (radius, (float) width * 0.4f), lowerTop,
                          size, colour, outline, pointsUp);
    }
    else if (style == Slider::TwoValueHorizontal || style == Slider::ThreeValueHorizontal)
    {
        // The minimum's pointer sits above the centre line and points down, the maximum's sits
        // below and points up, so the two stay apart at equal values if the height allows. In a
        // height of 20 with size 16 the upper one would start at -6 and is held at 0.
        const auto offset = jmin (radius, (float) height * 0.4f);
        drawThumbPointer (g, minSliderPos - offset, jmax (centre - size, 0.0f), size, colour, outline, pointsDown);
        drawThumbPointer (g, maxSliderPos - offset, lowerTop, size, colour, outline, pointsUp);
    }
}

int SkinModMatrix::getSliderThumbRadius (Slider& slider)
{
    return skinThumbRadius (slider);
}
