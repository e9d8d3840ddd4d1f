/*
 * Draws small outlined buttons that can be joined into a row, and a variant with larger text. The
 * background is one path, filled faintly when toggled on and then stroked. The text drawing asks
 * the virtual getTextButtonFont for its font, so the variant changes the size by overriding that
 * one method.
 */
#include "SkinModHandle.h"

#include "SkinColourTable.h"
#include "SkinPalette.h"

using namespace juce;

SkinModHandle::SkinModHandle()
{
    applyColourTable (*this, modHandleColourTable);
    // Set after the table, so this colour holds even if the table has a row for the same id.
    setColour (TextButton::buttonOnColourId, SkinPalette[10]);
}

void SkinModHandle::drawButtonBackground (Graphics& g, Button& button, const Colour& backgroundColour,
                                          bool isMouseOver, bool isButtonDown)
{
    const auto left = button.isConnectedOnLeft();
    const auto right = button.isConnectedOnRight();
    const auto top = button.isConnectedOnTop();
    const auto bottom = button.isConnectedOnBottom();

    // A connected edge reaches a little past the button so neighbours share one line.
    const auto x = left ? -0.2f : 0.0f;
    const auto y = top ? -0.2f : 0.0f;
    // The width makes up for the shifted x: a button 60 wide, connected on both sides, runs from
    // -0.2 to 60.2.
    const auto width = (float) button.getWidth() + (left ? 0.2f : 0.0f) + (right ? 0.2f : 0.0f);
    const auto height = (float) button.getHeight() + (top ? 0.2f : 0.0f) + (bottom ? 0.2f : 0.0f);

    Path outline;
    // Only left and right connections square the corners; top and bottom ones just lengthen the
    // outline.
    outline.addRoundedRectangle (x, y, width, height, 3.0f, 3.0f, ! left, ! right, ! left, ! right);

    const auto colour = isButtonDown ? backgroundColour.contrasting (0.2f)
                                     : (isMouseOver ? backgroundColour.contrasting (0.3f) : backgroundColour);

    if (button.getToggleState())
    {
        // The fill goes under the outline, which is stroked afterwards in the same colour at its
        // own alpha.
        g.setColour (colour.withAlpha (0.4f));
        g.fillPath (outline);
    }

    g.setColour (colour);
    g.strokePath (outline, PathStrokeType (1.0f, PathStrokeType::mitered));
}

Font SkinModHandle::getTextButtonFont (TextButton&, int buttonHeight)
{
    return Font ((float) buttonHeight * 0.45f, Font::plain);
}

void SkinModHandle::drawButtonText (Graphics& g, TextButton& button, bool, bool)
{
    g.setFont (getTextButtonFont (button, button.getHeight()));
    g.setColour (button.findColour (button.getToggleState() ? TextButton::textColourOnId : TextButton::textColourOffId)
                       .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));
    g.drawFittedText (button.getButtonText(), button.getLocalBounds(), Justification::centred, 1);
}

Font ButtonLAF::getTextButtonFont (TextButton&, int buttonHeight)
{
    // Read by the inherited drawButtonText: at height 20 the font is 11 here and 9 in the base
    // class.
    return Font ((float) buttonHeight * 0.55f, Font::plain);
}
