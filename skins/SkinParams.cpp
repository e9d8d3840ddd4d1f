/*
 * Paints the editor's widgets on demand: JUCE calls the SkinParams overrides during a repaint, and
 * they read value, mouse and enabled state from the component each time, keeping no drawing state
 * between calls. Widget colours are looked up with findColour, which the constructor's colour
 * table is there to answer. Shapes shared between widgets sit in free functions that take what
 * they need as arguments. The rotary drawing also asks a Knob_M parent for its bipolar flag and
 * modulation extents.
 */
#include "SkinParams.h"

#include "Knob_M.h"
#include "SkinColourTable.h"
#include "SkinPalette.h"

using namespace juce;

namespace
{
    // A lozenge with a faint shadow, a slight top-down gradient and a soft white rim.
    void drawLozenge (Graphics& g, float x, float y, float width, float height, Colour colour,
                      float outlineThickness, float cornerSize,
                      bool flatOnLeft, bool flatOnRight, bool flatOnTop, bool flatOnBottom)
    {
        if (height <= outlineThickness || width <= 0.0f)
            return;

        // A negative cornerSize asks for fully round ends, half the shorter side: 40 by 20 gives a
        // radius of 10. A corner is then rounded only when both edges that meet there are free, so
        // a button joined on its left loses both left curves.
        const auto cs = cornerSize < 0.0f ? jmin (width, height) * 0.5f : cornerSize;
        const auto curveTopLeft     = ! (flatOnLeft || flatOnTop);
        const auto curveTopRight    = ! (flatOnRight || flatOnTop);
        const auto curveBottomLeft  = ! (flatOnLeft || flatOnBottom);
        const auto curveBottomRight = ! (flatOnRight || flatOnBottom);

        Path shadow;
        shadow.addRoundedRectangle (x, y, width, height, cs, cs,
                                    curveTopLeft, curveTopRight, curveBottomLeft, curveBottomRight);
        g.setColour (Colour (0x11000000));
        g.fillPath (shadow);

        // The face is one pixel narrower on each side and one shorter at the bottom, which leaves
        // the shadow showing there and not along the top. A width of 2 or less leaves only the
        // shadow.
        const auto innerWidth = width - 2.0f;
        const auto innerHeight = height - 1.0f;

        if (innerWidth <= 0.0f || innerHeight <= 0.0f)
            return;

        Path face;
        face.addRoundedRectangle (x + 1.0f, y, innerWidth, innerHeight, cs, cs,
                                  curveTopLeft, curveTopRight, curveBottomLeft, curveBottomRight);

        ColourGradient gradient (colour.brighter (0.03f), 0.0f, y, colour, 0.0f, y + height, false);
        gradient.addColour (0.1, colour.brighter (0.015f));
        gradient.addColour (0.5, colour);
        g.setGradientFill (gradient);
        g.fillPath (face);

        // The rim's alpha follows the fill's: an opaque fill gets 0.075 and one faded to 0.4 gets
        // 0.03, so a disabled button's rim fades with it.
        g.setColour (Colours::white.withMultipliedAlpha (colour.getFloatAlpha() * 0.075f));
        g.strokePath (face, PathStrokeType (outlineThickness, PathStrokeType::curved));
    }

    Colour createBaseColour (Colour colour, bool hasKeyboardFocus, bool isMouseOver, bool isButtonDown)
    {
        const auto base = colour.withMultipliedSaturation (hasKeyboardFocus ? 1.3f : 0.9f);

        if (isButtonDown)
            return base.contrasting (0.1f);

        if (isMouseOver)
            return base.contrasting (0.025f);

        return base;
    }

    void fillPieSegment (Graphics& g, Rectangle<float> area, float fromAngle, float toAngle, Colour colour)
    {
        Path segment;
        // Angles are radians clockwise from the top. The 0.8 is the size of the hole relative to
        // the outside, so a 50-pixel circle gets a band 5 pixels thick.
        segment.addPieSegment (area, fromAngle, toAngle, 0.8f);
        g.setColour (colour);
        g.fillPath (segment);
    }
}

void drawThumbPointer (Graphics& g, float x, float y, float size, Colour colour,
                       float outlineThickness, int direction)
{
    Path pointer;
    pointer.startNewSubPath (x + size * 0.5f, y);
    pointer.lineTo (x + size, y + size * 0.6f);
    pointer.lineTo (x + size, y + size);
    pointer.lineTo (x, y + size);
    pointer.lineTo (x, y + size * 0.6f);
    pointer.closeSubPath();

    // A square turned by quarter turns about its centre covers itself, so the pointer stays inside
    // its box whatever the direction. With direction 2 and size 8 at (0, 0), the apex moves from
    // (4, 0) to (4, 8).
    pointer.applyTransform (AffineTransform::rotation ((float) direction * MathConstants<float>::halfPi,
                                                       x + size * 0.5f, y + size * 0.5f));

    g.setColour (colour);
    g.fillPath (pointer);

    g.setColour (Colours::black.withAlpha (colour.getFloatAlpha() * 0.5f));
    g.strokePath (pointer, PathStrokeType (outlineThickness, PathStrokeType::mitered));
}

Rectangle<int> nonNegativeArea (int x, int y, int width, int height)
{
    return { x, y, jmax (0, width), jmax (0, height) };
}

bool isHorizontalTrackStyle (Slider::SliderStyle style)
{
    return style == Slider::LinearHorizontal || style == Slider::LinearBar
        || style == Slider::TwoValueHorizontal || style == Slider::ThreeValueHorizontal;
}

int skinThumbRadius (const Slider& slider)
{
    // Half of each side limits the radius before the 2 is added, so the result runs from 2 to 6: a
    // slider 100 by 20 gives 6, one 100 by 6 gives 5. drawLinearSliderThumb takes the 2 off again,
    // so change both together.
    return jmin (slider.getWidth() / 2, jmin (slider.getHeight() / 2, 4)) + 2;
}

int drawSliderTrack (Graphics& g, Slider& slider, int x, int y, int width, int height,
                     int thumbRadius, bool withCentreMark)
{
    const auto top = y + height / 2 - thumbRadius / 2;

    g.setColour (slider.findColour (Slider::trackColourId));
    g.fillRect (x, top, width, 3);

    if (withCentreMark)
        g.fillRect (nonNegativeArea (x + width / 2, y + 2, 1, height - 6));

    return top;
}

void fillSliderTrackBar (Graphics& g, Slider& slider, int colourId, float fromX, float toX, float top)
{
    g.setColour (slider.findColour (colourId).brighter (slider.isMouseOverOrDragging() ? 0.4f : 0.0f));
    // Sorting the ends lets a bar start at the centre and grow either way: from 50 to 30 fills 30
    // to 50. The 3 has to match the track height in drawSliderTrack, or the bar no longer covers
    // the track exactly.
    g.fillRect (Rectangle<float>::leftTopRightBottom (jmin (fromX, toX), top, jmax (fromX, toX), top + 3.0f));
}

void fillScrollbarThumb (Graphics& g, ScrollBar& scrollbar, int x, int y, int width, int height,
                         bool isScrollbarVertical, int thumbStartPosition, int thumbSize)
{
    if (thumbSize <= 0)
        return;

    // A bar at least 16 thick gets an inset of 2, a thinner one 1. At width 16 the thumb is 12
    // wide with corners of 6, so its ends are half circles.
    const auto slotIndent = jmin (width, height) >= 16 ? 1 : 0;
    const auto thumbIndent = (float) (slotIndent + 1);

    Path thumb;

    if (isScrollbarVertical)
    {
        const auto thumbWidth = (float) width - 2.0f * thumbIndent;
        thumb.addRoundedRectangle ((float) x + thumbIndent, (float) thumbStartPosition + thumbIndent,
                                   thumbWidth, (float) thumbSize - 2.0f * thumbIndent, jmax (0.0f, thumbWidth * 0.5f));
    }
    else
    {
        const auto thumbHeight = (float) height - 2.0f * thumbIndent;
        thumb.addRoundedRectangle ((float) thumbStartPosition + thumbIndent, (float) y + thumbIndent,
                                   (float) thumbSize - 2.0f * thumbIndent, thumbHeight, jmax (0.0f, thumbHeight * 0.5f));
    }

    g.setColour (scrollbar.findColour (ScrollBar::thumbColourId));
    g.fillPath (thumb);
}

void fillComboBoxArrow (Graphics& g, int buttonX, int buttonW, int height, bool isMouseOver)
{
    Path arrow;
    arrow.addTriangle ((float) buttonX + (float) buttonW * 0.5f, (float) height * 0.635f,
                       (float) buttonX + (float) buttonW * 0.7f, (float) height * 0.435f,
                       (float) buttonX + (float) buttonW * 0.3f, (float) height * 0.435f);
    g.setColour (Colour::greyLevel (isMouseOver ? 1.0f : 0.55f));
    g.fillPath (arrow);
}

float drawToggleTickBox (LookAndFeel& lookAndFeel, Graphics& g, ToggleButton& button, float fontSize,
                         bool isMouseOver, bool isButtonDown)
{
    // The returned width is the cell handed to drawTickBox, not the painted square, and the caller
    // places its text from it. Going through the lookAndFeel argument makes the virtual call reach
    // the drawTickBox of whichever skin is painting.
    const auto tickWidth = fontSize * 1.1f;

    lookAndFeel.drawTickBox (g, button, 4.0f, ((float) button.getHeight() - tickWidth) * 0.5f, tickWidth, tickWidth,
                             button.getToggleState(), button.isEnabled(), isMouseOver, isButtonDown);
    return tickWidth;
}

//==============================================================================
SkinParams::SkinParams()
{
    applyColourTable (*this, skinColourTable);
}

void SkinParams::drawScrollbar (Graphics& g, ScrollBar& scrollbar, int x, int y, int width, int height,
                                bool isScrollbarVertical, int thumbStartPosition, int thumbSize,
                                bool, bool)
{
    fillScrollbarThumb (g, scrollbar, x, y, width, height, isScrollbarVertical, thumbStartPosition, thumbSize);
}

void SkinParams::drawButtonBackground (Graphics& g, Button& button, const Colour& backgroundColour,
                                       bool isMouseOver, bool isButtonDown)
{
    const auto enabled = button.isEnabled();
    const auto outline = ! enabled ? 0.4f : (isMouseOver || isButtonDown ? 1.0f : 0.7f);
    const auto halfOutline = outline * 0.5f;

    // Free edges are inset by half the outline because the stroke is centred on the path and would
    // otherwise be half clipped along the top. Connected edges keep just 0.1, so neighbours meet
    // almost without a gap. An idle button 100 wide with free sides gets 100 - 0.35 - 0.35 = 99.3.
    const auto indentLeft   = button.isConnectedOnLeft()   ? 0.1f : halfOutline;
    const auto indentRight  = button.isConnectedOnRight()  ? 0.1f : halfOutline;
    const auto indentTop    = button.isConnectedOnTop()    ? 0.1f : halfOutline;
    const auto indentBottom = button.isConnectedOnBottom() ? 0.1f : halfOutline;

    auto colour = createBaseColour (backgroundColour, button.hasKeyboardFocus (true), isMouseOver, isButtonDown)
                      .withMultipliedAlpha (enabled ? 1.0f : 0.4f);

    // Both conditions count: a toggle state set from code on a button that does not toggle on
    // clicks leaves the background alone, though drawButtonText still switches its text colour.
    if (button.getClickingTogglesState() && button.getToggleState())
        colour = colour.brighter (0.2f);

    const auto innerWidth = (float) button.getWidth() - indentLeft - indentRight;

    if (outline < innerWidth)
        drawLozenge (g, indentLeft, indentTop, innerWidth,
                     (float) button.getHeight() - indentTop - indentBottom,
                     colour, outline, 3.0f,
                     button.isConnectedOnLeft(), button.isConnectedOnRight(),
                     button.isConnectedOnTop(), button.isConnectedOnBottom());
}

Font SkinParams::getTextButtonFont (TextButton& button, int)
{
    return Font ((float) roundToInt (button.getHeight() * 0.45), Font::plain);
}

void SkinParams::drawButtonText (Graphics& g, TextButton& button, bool, bool)
{
    const auto font = getTextButtonFont (button, button.getHeight());
    g.setFont (font);

    // The margins shrink with the button so that a small one keeps room for its text. At 100 by 20
    // with free sides, the text area is 94 by 12.
    const auto yIndent = jmin (4, roundToInt (button.getHeight() * 0.3));
    const auto fontHeight = roundToInt (font.getHeight() * 0.6f);
    const auto leftIndent = jmin (fontHeight, button.isConnectedOnLeft() ? 2 : 3);
    const auto rightIndent = jmin (fontHeight, button.isConnectedOnRight() ? 2 : 3);
    const auto area = nonNegativeArea (leftIndent, yIndent,
                                       button.getWidth() - leftIndent - rightIndent,
                                       button.getHeight() - 2 * yIndent);

    // The dark first pass deepens the anti-aliased edges of the glyphs.
    g.setColour (Colours::black.withAlpha (0.35f));
    g.drawFittedText (button.getButtonText(), area, Justification::centred, 1);

    g.setColour (button.findColour (button.getToggleState() ? TextButton::textColourOnId : TextButton::textColourOffId)
                       .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));
    g.drawFittedText (button.getButtonText(), area, Justification::centred, 1);
}

void SkinParams::drawToggleButton (Graphics& g, ToggleButton& button, bool isMouseOver, bool isButtonDown)
{
    // changeToggleButtonWidthToFitText repeats this size rule; if the two drift apart, buttons are
    // sized for the wrong text width.
    const auto fontSize = jmin (15.0f, (float) button.getHeight() * 0.75f);
    const auto tickWidth = drawToggleTickBox (*this, g, button, fontSize, isMouseOver, isButtonDown);

    const auto opacity = jlimit (0.0f, 1.0f, (button.getToggleState() ? 0.9f : 0.7f)
                                                 - (button.isEnabled() ? 0.0f : 0.3f)
                                                 + (isMouseOver ? 0.2f : 0.0f));

    g.setColour (button.findColour (ToggleButton::textColourId).withMultipliedAlpha (opacity));
    g.setFont (fontSize);
    g.drawFittedText (button.getButtonText(),
                      nonNegativeArea ((int) tickWidth + 6, 0, button.getWidth() - (int) tickWidth - 8, button.getHeight()),
                      Justification::centredLeft, 10);
}

void SkinParams::changeToggleButtonWidthToFitText (ToggleButton& button)
{
    const Font font (jmin (15.0f, (float) button.getHeight() * 0.75f));
    // Text width plus room for the tick box. At height 20 a text 50 wide gives 50 + 20 + 8 = 78,
    // and drawToggleButton, which takes off 16 + 8, then has 54 for it.
    const auto width = roundToInt (std::ceil (font.getStringWidthFloat (button.getButtonText())))
                     + jmin (button.getHeight(), 24) + 8;

    button.setSize (width, button.getHeight());
}

void SkinParams::drawTickBox (Graphics& g, Component& component, float x, float y, float w, float h,
                              bool ticked, bool isEnabled, bool isMouseOver, bool isButtonDown)
{
    const auto boxSize = w * 0.8f;
    const Rectangle<float> box (x, y + (h - boxSize) * 0.5f, boxSize, boxSize);

    g.setColour (createBaseColour (component.findColour (TextButton::buttonColourId)
                                       .withMultipliedAlpha (isEnabled ? 1.0f : 0.5f),
                                   true, isMouseOver, isButtonDown));
    g.fillRoundedRectangle (box, 3.0f);

    if (ticked)
    {
        g.setColour (Colour::greyLevel (isMouseOver ? 1.0f : 0.6f));
        g.fillRoundedRectangle (box.reduced (boxSize * 0.25f), 2.0f);
    }
}

void SkinParams::drawPopupMenuBackground (Graphics& g, int, int)
{
    g.fillAll (findColour (PopupMenu::backgroundColourId));
}

void SkinParams::drawComboBox (Graphics& g, int width, int height, bool,
                               int buttonX, int, int buttonW, int, ComboBox& box)
{
    const auto over = box.isMouseOver (false);

    auto background = box.findColour (ComboBox::backgroundColourId, false);
    auto outline = box.findColour (ComboBox::outlineColourId, false);

    if (over)
    {
        background = background.withMultipliedAlpha (1.5f).brighter (0.2f);
        outline = outline.withMultipliedAlpha (1.5f).brighter (0.2f);
    }

    // One pixel less each way, moved by half a pixel, keeps the frame inside the component: a
    // width of 100 gives 0.5 to 99.5.
    const auto frame = nonNegativeArea (0, 0, width - 1, height - 1).toFloat().translated (0.5f, 0.5f);
    g.setColour (background);
    g.fillRect (frame);
    g.setColour (outline);
    g.drawRect (frame, 1.0f);

    if (height > 0)
        g.fillRect (buttonX, 0, 1, height);

    fillComboBoxArrow (g, buttonX, buttonW, height, over);
}

Font SkinParams::getComboBoxFont (ComboBox& box)
{
    return Font ((float) roundToInt (box.getHeight() * 0.45), Font::plain);
}

void SkinParams::positionComboBoxText (ComboBox& box, Label& label)
{
    // JUCE's ComboBox takes the label's right edge as the start of the button area it passes to
    // drawComboBox, so this width also places the divider and arrow. A box 100 by 20 gets a label
    // from 6 to 83 and a button 17 wide.
    label.setBounds (6, 1, box.getWidth() - box.getHeight() - 3, box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
}

void SkinParams::drawLabel (Graphics& g, Label& label)
{
    g.fillAll (label.findColour (Label::backgroundColourId));

    // While editing, the text editor on top shows the text, so only the background and outline are
    // painted.
    if (! label.isBeingEdited())
    {
        const auto alpha = label.isEnabled() ? 1.0f : 0.5f;
        const auto font = getLabelFont (label);

        g.setColour (label.findColour (Label::textColourId).withMultipliedAlpha (alpha));
        g.setFont (font);
        const auto textArea = label.getBorderSize().subtractedFrom (label.getLocalBounds());

        // The line limit is how many whole font heights fit: 40 high with a 15-pixel font allows
        // 2, and a label lower than its font still gets 1.
        g.drawFittedText (label.getText(),
                          nonNegativeArea (textArea.getX(), textArea.getY(), textArea.getWidth(), textArea.getHeight()),
                          label.getJustificationType(),
                          jmax (1, (int) ((float) label.getHeight() / font.getHeight())),
                          label.getMinimumHorizontalScale());

        g.setColour (label.findColour (Label::outlineColourId).withMultipliedAlpha (alpha));
    }
    else if (label.isEnabled())
    {
        g.setColour (label.findColour (Label::outlineColourId));
    }

    g.drawRect (label.getLocalBounds());
}

Font SkinParams::getLabelFont (Label& label)
{
    return label.getFont();
}

void SkinParams::drawLinearSliderBackground (Graphics& g, int x, int y, int width, int height,
                                             float, float, float,
                                             const Slider::SliderStyle style, Slider& slider)
{
    if (! isHorizontalTrackStyle (style))
        return;

    const auto top = drawSliderTrack (g, slider, x, y, width, height, getSliderThumbRadius (slider), false);

    if (style == Slider::LinearHorizontal)
    {
        // The bar is measured from the value, not from sliderPos: 25 in a range of 0 to 100 fills
        // a quarter, 50 pixels of 200. An empty range would divide by zero, so it counts as 0.
        const auto span = slider.getMaximum() - slider.getMinimum();
        const auto proportion = span > 0.0 ? (slider.getValue() - slider.getMinimum()) / span : 0.0;

        g.setColour (slider.findColour (Slider::rotarySliderFillColourId)
                           .brighter (slider.isMouseOverOrDragging() ? 0.4f : 0.0f));
        g.fillRect ((float) x, (float) top, (float) (width * proportion), 3.0f);
    }
}

void SkinParams::drawLinearSliderThumb (Graphics& g, int, int y, int width, int,
                                        float sliderPos, float, float,
                                        const Slider::SliderStyle style, Slider& slider)
{
    if (style != Slider::LinearHorizontal)
        return;

    const auto radius = (float) (getSliderThumbRadius (slider) - 2);
    // Full strength only under the mouse: a drag that left the slider does not count.
    const auto colour = slider.findColour (Slider::thumbColourId)
                              .withAlpha (slider.isMouseOver() ? 1.0f : 0.6f);
    const auto outline = slider.isEnabled() ? 0.8f : 0.3f;
    // Shifts the pointer so its middle sits on sliderPos: with radius 4 and position 100 it covers
    // 96 to 104.
    const auto offset = jmin (radius, (float) width * 0.4f);
    const auto size = radius * 2.0f;

    if (outline >= size)
        return;

    drawThumbPointer (g, sliderPos - offset, (float) y, size, colour, outline);
}

int SkinParams::getSliderThumbRadius (Slider& slider)
{
    return skinThumbRadius (slider);
}

void SkinParams::drawRotarySlider (Graphics& g, int x, int y, int width, int height, float sliderPos,
                                   float rotaryStartAngle, float rotaryEndAngle, Slider& slider)
{
    const auto size = jmin (width, height);

    if (size <= 0)
        return;

    const auto centreX = (int) ((float) x + (float) width * 0.5f);
    const auto centreY = (int) ((float) y + (float) height * 0.5f);
    const Rectangle<float> ring ((float) roundToInt ((float) centreX - (float) size * 0.5f),
                                 (float) roundToInt ((float) centreY - (float) size * 0.5f),
                                 (float) size, (float) size);

    const auto highlighted = slider.isMouseOverOrDragging() && slider.isEnabled();
    // Only a slider sitting directly inside a Knob_M gets the bipolar arc and modulation rings;
    // elsewhere the cast gives null and the arc starts at rotaryStartAngle.
    const auto* knob = dynamic_cast<Knob_M*> (slider.getParentComponent());
    const auto bipolar = knob != nullptr && knob->isBipolar();

    const auto span = rotaryEndAngle - rotaryStartAngle;
    const auto valueAngle = rotaryStartAngle + span * sliderPos;
    // A bipolar arc grows from the middle: position 0.25 fills 0.25 to 0.5, and 0.75 fills 0.5 to
    // 0.75. At exactly 0.5 both ends agree and the check below skips it.
    const auto arcStart = bipolar ? rotaryStartAngle + span * jmin (sliderPos, 0.5f) : rotaryStartAngle;
    const auto arcEnd = bipolar ? rotaryStartAngle + span * jmax (sliderPos, 0.5f) : valueAngle;

    fillPieSegment (g, ring, rotaryStartAngle, rotaryEndAngle,
                    slider.findColour (Slider::trackColourId, true).darker (highlighted ? 0.0f : 0.2f));

    if (arcStart != arcEnd)
        fillPieSegment (g, ring, arcStart, arcEnd,
                        slider.isEnabled() ? slider.findColour (Slider::rotarySliderFillColourId, true)
                                                   .darker (highlighted ? 0.0f : 0.2f)
                                           : Colour (0x80808080));

    if (knob == nullptr)
        return;

    const auto lowestAngle = jmin (rotaryStartAngle, rotaryEndAngle);
    const auto highestAngle = jmax (rotaryStartAngle, rotaryEndAngle);
    const auto angleFor = [&] (double extent)
    {
        // Extents are fractions of the full range measured from the value. With a range of -2.5 to
        // 2.5 and the value in the middle, 0.3 gives 1.5, while 0.7 would give 3.5 and is held at
        // 2.5.
        return jlimit (lowestAngle, highestAngle, valueAngle + span * (float) extent);
    };

    const auto modulatorLow = angleFor (knob->getModulatorExtentLow());
    const auto modulatorHigh = angleFor (knob->getModulatorExtentHigh());
    const auto totalLow = angleFor (knob->getTotalExtentLow());
    const auto totalHigh = angleFor (knob->getTotalExtentHigh());

    // The value band is a tenth of the size thick, so this starts the inner ring about 2 pixels
    // inside it: at 50, 5 + 2 = 7. At size 4 nothing is left and the rings are dropped.
    const auto inset = (float) (roundToInt ((float) size * 0.5f * 0.19999999f) + 2);
    const auto inner = ring.reduced (inset);

    if (inner.isEmpty())
        return;

    // Spans of 0.1 radian or less are left out. Both rings share one area, so the total goes first
    // and the brighter modulator is painted over it; the other way round the total would cover it.
    if (std::abs (totalHigh - totalLow) > 0.1f)
        fillPieSegment (g, inner, totalLow, totalHigh, SkinPalette[9].darker (highlighted ? 0.5f : 0.8f));

    if (std::abs (modulatorLow - modulatorHigh) > 0.1f)
        fillPieSegment (g, inner, modulatorLow, modulatorHigh, SkinPalette[9].brighter (highlighted ? 0.4f : 0.2f));
}
