#include "ColourButtonLAF.h"

using namespace juce;

void ColourButtonLAF::drawButtonBackground (Graphics& g, Button& button, const Colour&,
                                            bool isMouseOver, bool isButtonDown)
{
    const auto swatchWidth = roundToInt (button.getWidth() * 0.2);
    const auto frame = Colour (0xff303030).brighter (isButtonDown ? 0.18f : (isMouseOver ? 0.1f : 0.0f));

    g.setColour (frame);
    g.fillRect (0, 0, swatchWidth, button.getHeight());

    if (swatchWidth > 8 && button.getHeight() > 8)
    {
        g.setColour (button.findColour (TextButton::buttonColourId));
        g.fillRect (4, 4, swatchWidth - 8, button.getHeight() - 8);
    }
}

void ColourButtonLAF::drawButtonText (Graphics& g, TextButton& button, bool isMouseOver, bool isButtonDown)
{
    // The context's own font, made smaller where the button is lower than its text.
    const auto fitting = 0.75f * (float) button.getHeight();

    if (g.getCurrentFont().getHeight() > fitting)
        g.setFont (g.getCurrentFont().withHeight (jmax (1.0f, fitting)));

    g.setColour (Colour (0xff505050).brighter (isButtonDown ? 0.8f : (isMouseOver ? 0.4f : 0.0f)));
    g.drawText (button.getButtonText(), button.getLocalBounds(), Justification::centredRight, true);
}
