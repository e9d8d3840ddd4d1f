/*
 * Draws the buttons, toggles and slider text boxes of one tab in flat, rounded shapes. The
 * constructor loads the colours, and the draw methods look most of them up through the component,
 * so a colour set on a single widget wins over the table. Button backgrounds go through two
 * helpers, one for the shade and one for the shape. Text sizes derive from the button's height,
 * and the toggle's drawing and its width fitting must use the same factor.
 */
#include "SkinModGeneral.h"

#include "SkinColourTable.h"

using namespace juce;

namespace
{
    // At rest a button sits slightly off its colour; under the mouse it shows the colour itself.
    Colour createModBaseColour (Colour colour, bool isMouseOver, bool isButtonDown)
    {
        // Being pressed takes precedence over the mouse being over the button.
        if (isButtonDown)
            return colour.contrasting (0.3f);

        return isMouseOver ? colour : colour.contrasting (0.25f);
    }

    // Fills the box of a toggled-on button and draws nothing for one that is off, which then shows
    // just its text. The outline thickness is not drawn; it serves as the height the box must
    // exceed.
    void drawModButtonShape (Graphics& g, float x, float y, float w, float h, Colour colour,
                             float outlineThickness, float cornerSize,
                             bool connectedLeft, bool connectedRight, bool connectedTop, bool connectedBottom,
                             Button& button)
    {
        if (outlineThickness >= h || ! button.getToggleState())
            return;

        // A negative corner size asks for fully rounded ends, half of the shorter side.
        const auto cs = cornerSize < 0.0f ? jmin (w, h) * 0.5f : cornerSize;
        const auto shapeWidth = w * 0.98f;

        Path shape;
        // The box is centred at 98% of the width and keeps 6% of the height free at the bottom. A
        // corner is rounded only if neither edge that meets there is connected, so a button
        // connected on its left has both left corners square.
        shape.addRoundedRectangle (x + (w - shapeWidth) * 0.5f, y, shapeWidth, h * 0.94f, cs, cs,
                                   ! (connectedLeft || connectedTop), ! (connectedRight || connectedTop),
                                   ! (connectedLeft || connectedBottom), ! (connectedRight || connectedBottom));
        g.setColour (colour);
        g.fillPath (shape);
    }
}

SkinModGeneral::SkinModGeneral()
{
    // The base class constructor has already run, so these rows replace whatever it set for the
    // same ids.
    applyColourTable (*this, modGeneralColourTable);
}

void SkinModGeneral::drawButtonBackground (Graphics& g, Button& button, const Colour& backgroundColour,
                                           bool isMouseOver, bool isButtonDown)
{
    // Connected edges get a smaller indent, which narrows the gap between joined buttons: 0.1 on
    // each side of the joint instead of 0.5.
    const auto indentLeft   = button.isConnectedOnLeft()   ? 0.1f : 0.5f;
    const auto indentRight  = button.isConnectedOnRight()  ? 0.1f : 0.5f;
    const auto indentTop    = button.isConnectedOnTop()    ? 0.1f : 0.5f;
    const auto indentBottom = button.isConnectedOnBottom() ? 0.1f : 0.5f;

    const auto colour = createModBaseColour (backgroundColour, isMouseOver, isButtonDown)
                            .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.4f);
    const auto width = (float) button.getWidth() - indentLeft - indentRight;

    if (width > 1.0f)
        drawModButtonShape (g, indentLeft, indentTop, width,
                            (float) button.getHeight() - indentTop - indentBottom,
                            colour, 1.0f, 2.0f,
                            button.isConnectedOnLeft(), button.isConnectedOnRight(),
                            button.isConnectedOnTop(), button.isConnectedOnBottom(), button);
}

Font SkinModGeneral::getTextButtonFont (TextButton& button, int)
{
    // Uses the button's own height and ignores the argument: a height of 20 gives a font of 11.
    return Font ((float) roundToInt (button.getHeight() * 0.55), Font::plain);
}

void SkinModGeneral::drawButtonText (Graphics& g, TextButton& button, bool, bool)
{
    const auto font = getTextButtonFont (button, button.getHeight());
    g.setFont (font);
    g.setColour (button.findColour (button.getToggleState() ? TextButton::textColourOnId : TextButton::textColourOffId)
                       .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));

    const auto yIndent = jmin (2, roundToInt (button.getHeight() * 0.1));
    // The side indents grow with the corner size but stop at 60% of the font height. A
    // free-standing 60 by 20 button has corner size 10 and indents of 7; a connected side gets 2 +
    // 10 / 4 = 4, in whole numbers.
    const auto cornerSize = jmin (button.getWidth(), button.getHeight()) / 2;
    const auto fontHeight = roundToInt (font.getHeight() * 0.6f);
    const auto leftIndent = jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnLeft() ? 4 : 2));
    const auto rightIndent = jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnRight() ? 4 : 2));

    // On a very narrow button the width left between the indents can be negative: 3 wide and 20
    // high gives 3 - 2 - 2 = -1.
    g.drawFittedText (button.getButtonText(),
                      nonNegativeArea (leftIndent, yIndent,
                                       button.getWidth() - leftIndent - rightIndent, button.getHeight() - 2 * yIndent),
                      Justification::centred, 1);
}

void SkinModGeneral::drawToggleButton (Graphics& g, ToggleButton& button, bool isMouseOver, bool isButtonDown)
{
    const auto fontSize = (float) button.getHeight() * 0.4f;
    const auto tickWidth = drawToggleTickBox (*this, g, button, fontSize, isMouseOver, isButtonDown);

    // The sum can pass 1, as for a toggled-on button under the mouse (0.9 + 0.2), hence the clamp.
    // Off and disabled gives 0.3.
    const auto opacity = jlimit (0.0f, 1.0f, (button.getToggleState() ? 0.9f : 0.6f)
                                                 - (button.isEnabled() ? 0.0f : 0.3f)
                                                 + (isMouseOver ? 0.2f : 0.0f));

    g.setColour (button.findColour (ToggleButton::textColourId).withMultipliedAlpha (opacity));
    g.setFont (fontSize);
    g.drawFittedText (button.getButtonText(),
                      nonNegativeArea ((int) tickWidth + 5, 0, button.getWidth() - (int) tickWidth - 5, button.getHeight()),
                      Justification::centredLeft, 10);
}

void SkinModGeneral::changeToggleButtonWidthToFitText (ToggleButton& button)
{
    // Must stay the same factor as in drawToggleButton, or the measured text would differ from the
    // drawn one. At height 30 the font is 12, so text 50 wide gives 50 + 13.2 + 4, cut to 67.
    const auto fontSize = (float) button.getHeight() * 0.4f;
    const Font font (fontSize);

    button.setSize ((int) (std::ceil (font.getStringWidthFloat (button.getButtonText())) + 1.1f * fontSize + 4.0f),
                    button.getHeight());
}

void SkinModGeneral::drawTickBox (Graphics& g, Component& component, float x, float y, float w, float h,
                                  bool ticked, bool, bool isMouseOver, bool)
{
    // The box takes 70% of the given width, at the left and centred vertically: 20 by 20 gives a
    // box of 14 with a mark of 8 inside. The enabled and pressed flags have no effect here.
    const auto boxSize = w * 0.7f;
    const Rectangle<float> box (x, y + (h - boxSize) * 0.5f, boxSize, boxSize);

    g.setColour (component.findColour (TextButton::buttonColourId));
    g.fillRoundedRectangle (box, 3.0f);

    if (ticked)
    {
        g.setColour (Colour::greyLevel (isMouseOver ? 1.0f : 0.5f));
        g.fillRoundedRectangle (box.reduced (3.0f), 2.0f);
    }
}

Label* SkinModGeneral::createSliderTextBox (Slider& slider)
{
    // The caller takes ownership of the label. Its empty wheel handler also keeps the event from
    // being passed on to the slider, as a plain component would do.
    auto* label = new SliderLabelComp();
    const auto isBar = slider.getSliderStyle() == Slider::LinearBar;

    label->setJustificationType (Justification::centred);
    label->setColour (Label::textColourId, slider.findColour (Slider::textBoxTextColourId));
    label->setColour (TextEditor::textColourId, slider.findColour (Slider::textBoxTextColourId));
    // In the LinearBar style the text lies over the bar, so the label has no background of its own
    // and the editor's is partly see-through.
    label->setColour (Label::backgroundColourId,
                      isBar ? Colours::transparentBlack : slider.findColour (Slider::textBoxBackgroundColourId));
    label->setColour (Label::outlineColourId, slider.findColour (Slider::textBoxOutlineColourId));
    label->setColour (TextEditor::outlineColourId, slider.findColour (Slider::textBoxOutlineColourId));
    // The TextEditor colours are for the editor that the label opens when its text is edited.
    // withAlpha replaces the alpha, so outside the bar style the editor is opaque whatever the
    // slider's colour says.
    label->setColour (TextEditor::backgroundColourId,
                      slider.findColour (Slider::textBoxBackgroundColourId).withAlpha (isBar ? 0.7f : 1.0f));
    label->setFont (Font (10.0f, Font::plain));

    return label;
}
