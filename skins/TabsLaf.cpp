#include "TabsLaf.h"

#include "SkinPalette.h"

using namespace juce;

void TabsLaf::drawButtonBackground (Graphics& g, Button& button, const Colour&, bool isMouseOver, bool)
{
    g.fillAll (button.getToggleState() ? SkinPalette[4]
                                       : SkinPalette[4].darker (0.8f).brighter (isMouseOver ? 0.05f : 0.0f));
}

Font TabsLaf::getTextButtonFont (TextButton& button, int)
{
    // Sized for the longest tab name so that every tab uses the same font. The shrinking
    // stops at a legible minimum, and does not start when the tab leaves no room at all.
    constexpr auto minimumHeight = 5.0f;
    const auto room = (float) button.getWidth() - 4.0f;

    Font font ((float) roundToInt (button.getHeight() * 0.25), Font::plain);

    while (room > 0.0f
           && font.getHeight() * 0.9f >= minimumHeight
           && font.getStringWidthFloat ("Mod Matrix") > room)
    {
        font.setHeight (font.getHeight() * 0.9f);
    }

    return font;
}

void TabsLaf::drawButtonText (Graphics& g, TextButton& button, bool isMouseOver, bool)
{
    const auto on = button.getToggleState();

    g.setFont (getTextButtonFont (button, button.getHeight()));
    g.setColour (on ? Colour (0xffdddddd) : Colour (0xff606060).brighter (isMouseOver ? 0.2f : 0.0f));
    g.drawFittedText (button.getButtonText(), 4, 0, button.getWidth(), button.getHeight(),
                      Justification::centredLeft, 1);
}
