#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** An icon button: shows one of up to eight drawables (normal, over, down and disabled, each
    also for the toggled-on state), faded by a per-state alpha, with optional text below, to
    the right or to the left of the image.
*/
class SVGButton : public juce::Button
{
public:
    /** Where the image and the text go. */
    enum Placement
    {
        imageFitted = 0,        // fitted and centred inside the margins, no text
        imageNaturalSize,       // at its own size at the origin, no text
        imageAboveText,         // fitted above a one-line text strip at the bottom
        imageLeftOfText,        // image at the left of the block, text right of it
        imageRightOfText,       // image at the right of the block, text left of it
        imageStretched          // stretched over the whole button, no text
    };

    SVGButton (const juce::String& name, int placement);

    /** Stores copies of the drawables (any may be null); the caller keeps its own. */
    void setImages (const juce::Drawable* normal, const juce::Drawable* over, const juce::Drawable* down,
                    const juce::Drawable* disabled, const juce::Drawable* normalOn,
                    const juce::Drawable* overOn, const juce::Drawable* downOn,
                    const juce::Drawable* disabledOn = nullptr);

    void setImageAlphas (float normal, float over, float down,
                         float normalOn, float overOn, float downOn, float disabled);

    /** Shifts the image of the fitted placements inside its margins without resizing it. */
    void setImageScale (float x, float y);

    void setImageWidthProportion (float proportion);
    void setTextHeightProportion (float proportion);
    void setEdgeIndent (int pixels);
    void setImagePadding (int pixels);
    void setTextJustification (juce::Justification justification);
    void showButtonBackground();

    /** The drawable now shown (one of the stored copies), or null. */
    juce::Drawable* getCurrentImage() const noexcept        { return currentImage; }

    void paintButton (juce::Graphics&, bool isMouseOver, bool isButtonDown) override;
    void buttonStateChanged() override;
    void resized() override;
    void enablementChanged() override;
    void colourChanged() override;

private:
    std::unique_ptr<juce::Drawable> normalImage, overImage, downImage, disabledImage,
                                    normalImageOn, overImageOn, downImageOn, disabledImageOn;
    juce::Drawable* currentImage = nullptr;

    float normalAlpha = 0.2f, overAlpha = 0.5f, downAlpha = 1.0f, disabledAlpha = 0.6f;
    float normalOnAlpha = 0.9f, overOnAlpha = 1.0f, downOnAlpha = 0.6f, disabledOnAlpha = 0.6f;

    float offsetX = 0.5f, offsetY = 0.5f;
    float imageWidthProportion = 0.25f;
    float textHeightProportion = 0.25f;
    int edgeIndent = 0;
    int imagePadding = 3;
    bool showBackground = false;
    juce::Justification textJustification { juce::Justification::centredLeft };
    const int placement;

    juce::Drawable* getNormalImage() const;
    juce::Drawable* getOverImage() const;
    juce::Drawable* getDownImage() const;
    juce::Drawable* getImageForState() const;
    float getImageAlpha() const;
    float getTextAlpha() const;

    int getTextHeight() const;
    int getImageWidth() const;
    juce::Rectangle<int> getContentBlock() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SVGButton)
};
