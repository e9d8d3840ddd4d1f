/*
 * Shows one of up to eight drawables as a child component, chosen by enabled, toggle and mouse
 * state, with optional text. The button owns copies of the images, and currentImage merely points
 * at the one on show. State changes go through buttonStateChanged, which swaps the child, lays it
 * out and sets its opacity. resized places the image and paintButton draws the text; where the two
 * stand side by side, both take their places from getContentBlock.
 */
#include "SVGButton.h"

#include "SkinParams.h"

#include <cmath>

using namespace juce;

namespace
{
    // A null image stays null, which the getters below treat as a cue to fall back to another one.
    std::unique_ptr<Drawable> copyOf (const Drawable* drawable)
    {
        return drawable != nullptr ? drawable->createCopy() : nullptr;
    }
}

// A placement outside the range from imageFitted to imageStretched is moved to the nearer end.
SVGButton::SVGButton (const String& name, int placementToUse)
    : Button (name),
      placement (jlimit ((int) imageFitted, (int) imageStretched, placementToUse))
{
}

void SVGButton::setImages (const Drawable* normal, const Drawable* over, const Drawable* down,
                           const Drawable* disabled, const Drawable* normalOn,
                           const Drawable* overOn, const Drawable* downOn, const Drawable* disabledOn)
{
    // The shown image is one of the copies about to be replaced: let go of it first, or the
    // state update below would see a dangling pointer and keep showing nothing.
    if (currentImage != nullptr)
    {
        removeChildComponent (currentImage);
        currentImage = nullptr;
    }

    normalImage = copyOf (normal);
    overImage = copyOf (over);
    downImage = copyOf (down);
    disabledImage = copyOf (disabled);
    normalImageOn = copyOf (normalOn);
    overImageOn = copyOf (overOn);
    downImageOn = copyOf (downOn);
    disabledImageOn = copyOf (disabledOn);

    // Picks the image for the present state from the new copies and adds it as the child.
    buttonStateChanged();
}

// The three values of the untoggled button come first, then the three of the toggled one, then the
// disabled one. All are floats, so the compiler does not notice a swap.
void SVGButton::setImageAlphas (float normal, float over, float down,
                                float normalOn, float overOn, float downOn, float disabled)
{
    normalAlpha = normal;
    overAlpha = over;
    downAlpha = down;
    normalOnAlpha = normalOn;
    overOnAlpha = overOn;
    downOnAlpha = downOn;
    disabledAlpha = disabled;

    buttonStateChanged();
}

// Moves the image's box and leaves its size alone; only the placements that use margins in resized
// read these offsets. With a width of 100 and a margin of 10 the box is 80 wide: x = 1 starts it
// at 0, 0.5 at 10, which centres it, and 0 at 20.
void SVGButton::setImageScale (float x, float y)
{
    offsetX = 1.0f - x;
    offsetY = 1.0f - y;
    resized();
}

void SVGButton::setImageWidthProportion (float proportion)
{
    imageWidthProportion = proportion;
}

void SVGButton::setTextHeightProportion (float proportion)
{
    textHeightProportion = proportion;
}

void SVGButton::setEdgeIndent (int pixels)
{
    edgeIndent = pixels;
    resized();
}

void SVGButton::setImagePadding (int pixels)
{
    imagePadding = pixels;
    resized();
}

void SVGButton::setTextJustification (Justification justification)
{
    if (justification == textJustification)
        return;

    textJustification = justification;
    resized();
}

void SVGButton::showButtonBackground()
{
    showBackground = true;
    repaint();
}

//==============================================================================
Drawable* SVGButton::getNormalImage() const
{
    if (getToggleState() && normalImageOn != nullptr)
        return normalImageOn.get();

    return normalImage.get();
}

Drawable* SVGButton::getOverImage() const
{
    // A toggled button tries its own hover image, then its own normal image, and only then the
    // untoggled ones. With just a normal image for the toggled state, hovering therefore does not
    // make it look switched off.
    if (getToggleState())
    {
        if (overImageOn != nullptr)
            return overImageOn.get();

        if (normalImageOn != nullptr)
            return normalImageOn.get();
    }

    return overImage != nullptr ? overImage.get() : normalImage.get();
}

Drawable* SVGButton::getDownImage() const
{
    // A missing pressed image falls back to the hover choice. A toggled button does not try the
    // untoggled pressed image.
    const auto& down = getToggleState() ? downImageOn : downImage;
    return down != nullptr ? down.get() : getOverImage();
}

Drawable* SVGButton::getImageForState() const
{
    // Being disabled outranks the mouse state. Without a disabled image the normal one is used,
    // which still follows the toggle state.
    if (! isEnabled())
    {
        const auto& disabled = getToggleState() ? disabledImageOn : disabledImage;
        return disabled != nullptr ? disabled.get() : getNormalImage();
    }

    switch (getState())
    {
        case buttonOver:    return getOverImage();
        case buttonDown:    return getDownImage();
        case buttonNormal:
        default:            return getNormalImage();
    }
}

float SVGButton::getImageAlpha() const
{
    const auto on = getToggleState();

    switch (getState())
    {
        case buttonOver:    return on ? overOnAlpha : overAlpha;
        case buttonDown:    return on ? downOnAlpha : downAlpha;
        case buttonNormal:
        default:            return on ? normalOnAlpha : normalAlpha;
    }
}

float SVGButton::getTextAlpha() const
{
    const auto on = getToggleState();

    // Hovered and pressed text share one opacity; a separate value for pressing exists only for
    // the image.
    if (getState() != buttonNormal)
        return on ? overOnAlpha : overAlpha;

    if (! isEnabled())
        return on ? disabledOnAlpha : disabledAlpha;

    return on ? normalOnAlpha : normalAlpha;
}

// Brings the child image, its opacity and the painted parts in line with the button's state. It
// can be called at any time and does not touch the child while the image stays the same.
void SVGButton::buttonStateChanged()
{
    auto* image = getImageForState();

    if (image != currentImage)
    {
        if (currentImage != nullptr)
            removeChildComponent (currentImage);

        // Must be set before resized, which lays out whatever currentImage points at.
        currentImage = image;

        if (currentImage != nullptr)
        {
            // Clicks on the image have to reach the button.
            currentImage->setInterceptsMouseClicks (false, false);
            addAndMakeVisible (currentImage);
            resized();
        }
    }

    // Done even when the image stays, since states that share an image may differ in opacity.
    if (currentImage != nullptr)
        currentImage->setAlpha (jlimit (0.0f, 1.0f, getImageAlpha()));

    repaint();
}

//==============================================================================
int SVGButton::getTextHeight() const
{
    if (placement == imageFitted || placement == imageNaturalSize || placement == imageStretched)
        return 0;

    // A button 40 high with an indent of 3 and a proportion of 0.5 gets text of 20, the smaller of
    // 34 and 20.
    return jmax (0, jmin (getHeight() - 2 * edgeIndent, roundToInt ((float) getHeight() * textHeightProportion)));
}

int SVGButton::getImageWidth() const
{
    if (currentImage == nullptr)
        return 0;

    // An empty drawing has no aspect; treat it as having no width.
    const auto bounds = currentImage->getDrawableBounds();
    const auto aspect = bounds.getHeight() > 0.0f ? bounds.getWidth() / bounds.getHeight() : 0.0f;

    if (! std::isfinite (aspect))
        return 0;

    // The image fills the height between the indents unless its share of the width is smaller. At
    // 100 by 40 with an indent of 5, an aspect of 2 asks for 60, but a width proportion of 0.4
    // allows 40.
    return jmax (0, jmin (roundToInt (aspect * (float) (getHeight() - 2 * edgeIndent)),
                          roundToInt ((float) getWidth() * imageWidthProportion)));
}

// Treats image, padding and text as one block and places it by the justification. The font here
// must match the one paintButton sets, or the text no longer fits its share of the block.
Rectangle<int> SVGButton::getContentBlock() const
{
    const Font font ((float) getTextHeight(), Font::plain);
    const auto textWidth = (int) std::ceil (font.getStringWidthFloat (getButtonText()));
    const Rectangle<int> block (0, 0, getImageWidth() + imagePadding + textWidth,
                                jmax (0, getHeight() - 2 * edgeIndent));

    return textJustification.appliedToRectangle (block, getLocalBounds().reduced (edgeIndent));
}

void SVGButton::resized()
{
    if (currentImage == nullptr)
        return;

    const auto width = getWidth();
    const auto height = getHeight();

    if (placement == imageNaturalSize)
    {
        // Clears the scaling, so the drawable appears at its own size and position.
        currentImage->setTransform ({});
        return;
    }

    if (placement == imageStretched)
    {
        currentImage->setTransformToFit (getLocalBounds().toFloat(), RectanglePlacement::stretchToFit);
        return;
    }

    Rectangle<int> area;

    if (placement == imageLeftOfText || placement == imageRightOfText)
    {
        // The image takes one end of the block. With a block from 20 to 100 and an image 24 wide,
        // it lies at 20 to 44, or at 76 to 100 when it is right of the text.
        const auto block = getContentBlock();
        const auto imageWidth = getImageWidth();
        area = placement == imageLeftOfText ? block.withWidth (imageWidth)
                                            : block.withLeft (block.getRight() - imageWidth);
    }
    else
    {
        // The indent counts for at most 30 percent of each dimension, so a large one cannot use up
        // a small button: at width 20 an indent of 10 becomes 6 and, without padding, leaves 8 for
        // the image.
        const auto marginX = jmin (roundToInt (0.3 * width), edgeIndent) + imagePadding;
        const auto marginY = jmin (roundToInt (0.3 * height), edgeIndent);
        area = { roundToInt (2.0f * offsetX * (float) marginX), roundToInt (2.0f * offsetY * (float) marginY),
                 width - 2 * marginX, height - 2 * marginY - getTextHeight() };
    }

    // An area without size cannot be fitted into, so the image keeps its last transform.
    if (area.getWidth() > 0 && area.getHeight() > 0)
        currentImage->setTransformToFit (area.toFloat(), RectanglePlacement::centred);
}

// Paints the background and the text only. The image is a child component and so is drawn
// afterwards, on top of them.
void SVGButton::paintButton (Graphics& g, bool isMouseOver, bool isButtonDown)
{
    const auto on = getToggleState();

    g.setOpacity (1.0f);
    g.fillAll (findColour (on ? DrawableButton::backgroundOnColourId : DrawableButton::backgroundColourId));

    if (showBackground)
        getLookAndFeel().drawButtonBackground (g, *this,
                                               findColour (on ? TextButton::buttonOnColourId : TextButton::buttonColourId),
                                               isMouseOver, isButtonDown);

    if (placement == imageFitted || placement == imageNaturalSize || placement == imageStretched)
        return;

    const auto alpha = jlimit (0.0f, 1.0f, getTextAlpha());
    const auto textColour = findColour (on ? DrawableButton::textColourOnId : DrawableButton::textColourId)
                                .withMultipliedAlpha (alpha);
    const auto textHeight = getTextHeight();
    const auto text = getButtonText();

    g.setFont (Font ((float) textHeight, Font::plain));

    if (placement == imageAboveText)
    {
        g.setColour (textColour);
        g.drawFittedText (text, nonNegativeArea (2, getHeight() - textHeight - 1, getWidth() - 4, textHeight),
                          Justification::centred, 1);
        return;
    }

    const auto block = getContentBlock();
    const auto imageWidth = getImageWidth();
    // The text is justified to the end of the block away from the image, which leaves the padding
    // between the two.
    const auto leftOfText = placement == imageLeftOfText;

    // A dark copy one pixel aside gives the text a shadow.
    g.setColour (Colours::black.withAlpha (0.35f * alpha));
    g.drawFittedText (text, leftOfText ? block.withTrimmedLeft (imageWidth + 1) : block.withTrimmedRight (imageWidth - 1),
                      leftOfText ? Justification::centredRight : Justification::centredLeft, 2);

    g.setColour (textColour);
    g.drawFittedText (text, leftOfText ? block.withTrimmedLeft (imageWidth) : block.withTrimmedRight (imageWidth),
                      leftOfText ? Justification::centredRight : Justification::centredLeft, 2);
}

void SVGButton::enablementChanged()
{
    Button::enablementChanged();
    // Enabling or disabling can leave the mouse state as it was, so the image and opacity are
    // chosen again here.
    buttonStateChanged();
}

void SVGButton::colourChanged()
{
    // Colours are looked up at each paint, so nothing else needs updating.
    repaint();
}
