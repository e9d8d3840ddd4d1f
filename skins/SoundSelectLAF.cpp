/*
 * Paints the controls through the framework's look-and-feel callbacks, which run on each repaint
 * of a component. No state is kept here besides the default button colour, so pressed, hovered and
 * toggled looks are worked out afresh from the arguments and the component. Button text takes its
 * font from the same method the framework asks, which keeps drawing and measuring in step.
 */
#include "SoundSelectLAF.h"

using namespace juce;

SoundSelectLAF::SoundSelectLAF()
{
    setColour (TextButton::buttonColourId, Colour (0xff424242));
}

Colour SoundSelectLAF::lightened (Colour colour, float amount)
{
    // The clamp keeps the divisor at 0.01 or more, so an amount of 1 can't divide by zero.
    const auto scale = 1.0f / (1.0f - jlimit (0.0f, 0.99f, amount));
    const auto channel = [scale] (uint8 value)
    {
        // The cap comes before the narrowing cast, which would otherwise wrap a bright channel
        // round to a dark one. With amount 0.15, 66 becomes 77.6 and is cut to 77; a channel at 0
        // stays 0.
        return (uint8) jmin (255, (int) ((float) value * scale));
    };

    return Colour (channel (colour.getRed()), channel (colour.getGreen()), channel (colour.getBlue()),
                   colour.getAlpha());
}

void SoundSelectLAF::drawButtonBackground (Graphics& g, Button&, const Colour& backgroundColour,
                                           bool isMouseOver, bool isButtonDown)
{
    auto colour = isButtonDown ? lightened (backgroundColour, 0.15f) : backgroundColour;

    // Applied after the press lightening, so a button both pressed and hovered gets both steps.
    if (isMouseOver)
        colour = colour.brighter (0.15f);

    g.fillAll (colour);
}

Font SoundSelectLAF::getTextButtonFont (TextButton&, int buttonHeight)
{
    return Font ((float) buttonHeight, Font::plain);
}

void SoundSelectLAF::drawButtonText (Graphics& g, TextButton& button, bool, bool)
{
    g.setFont (getTextButtonFont (button, button.getHeight()));
    g.setColour (button.findColour (button.getToggleState() ? TextButton::textColourOnId : TextButton::textColourOffId));
    g.drawText (button.getButtonText(), button.getLocalBounds(), Justification::centred, false);
}

// Paints no outline; the callback serves to set the editor's layout when it is painted.
void SoundSelectLAF::drawTextEditorOutline (Graphics&, int, int, TextEditor& editor)
{
    // The typing editor fills the whole name field. Only change what differs, since each
    // change lays the editor out again.
    if (editor.getBorder() != BorderSize<int> (0))
        editor.setBorder (BorderSize<int> (0));

    if (editor.getLeftIndent() != 0 || editor.getTopIndent() != 0)
        editor.setIndents (0, 0);
}

void SoundSelectLAF::drawLinearSlider (Graphics& g, int x, int y, int width, int height,
                                       float sliderPos, float, float,
                                       const Slider::SliderStyle, Slider& slider)
{
    const auto over = slider.isMouseOverOrDragging();

    // An even height: a 20-pixel slider gives 3, raised to 4.
    auto barHeight = roundToInt (slider.getHeight() * 0.15);
    if (barHeight % 2 != 0)
        ++barHeight;

    const auto barTop = y + (height - barHeight) / 2;

    g.setColour (Colour (0xff252525).brighter (over ? 0.05f : 0.0f));
    g.fillRect (x, barTop, width, barHeight);

    g.setColour (over ? Colour (0xffeeeeee) : Colour (0xff555555));

    for (auto column = x; column < roundToInt (sliderPos) - x; column += 2)
        g.fillRect (column, barTop, 1, barHeight);

    const Rectangle<int> thumb (roundToInt (sliderPos) - x - 3, y, 6, height);

    g.setColour (over ? Colour (0xffbbbbbb) : Colour (0xff606060));
    g.fillRect (thumb.reduced (1));
    // The fill stops one pixel short on each side, so this translucent edge darkens the track
    // beneath it and not the fill.
    g.setColour (Colours::black.withAlpha (0.5f));
    g.drawRect (thumb.toFloat(), 1.0f);
}
