#include "BasicButtonLAF.h"

#include "SkinParams.h"

using namespace juce;

void BasicButtonLAF::drawButtonBackground (Graphics& g, Button& button, const Colour&, bool isMouseOver, bool)
{
    const auto frame = nonNegativeArea (0, 0, button.getWidth() - 1, button.getHeight() - 1).toFloat().translated (0.5f, 0.5f);

    g.setColour (isMouseOver ? Colours::white.withAlpha (0.05f) : Colours::transparentWhite);
    g.fillRect (frame);
    g.setColour (Colour::greyLevel (isMouseOver ? 0.6f : 0.3f));
    g.drawRect (frame, 1.0f);
}
