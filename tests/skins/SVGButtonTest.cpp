/*
 * Checks which of eight images a button shows, at what opacity and where it lands, plus the
 * opacity of its text. Test images carry their number as their width, so shownImage can name the
 * one on display although the button works on copies. The tests keep ownership of the drawables
 * they pass to setImages. The image on display is expected to be the button's single child, and a
 * button without images to have no child.
 */
#include "SVGButton.h"
#include "SkinParams.h"
#include "SkinTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace
{
    // The values serve three ends: width of the test image, index into the arrays, and order of
    // the setImages arguments. 0 is kept for no image.
    enum Image { none = 0, normal, over, down, disabled, normalOn, overOn, downOn, disabledOn };

    // Each image is a rectangle as wide as its number, so a copy tells which one it is.
    std::unique_ptr<juce::Drawable> makeImage (int id)
    {
        auto drawable = std::make_unique<juce::DrawablePath>();
        juce::Path path;
        path.addRectangle (0.0f, 0.0f, (float) id, 4.0f);
        drawable->setPath (path);
        return drawable;
    }

    // The width survives copying, where comparing pointers would fail; a width of 4 means
    // disabled.
    int shownImage (const SVGButton& button)
    {
        auto* image = button.getCurrentImage();
        return image == nullptr ? none : juce::roundToInt (image->getDrawableBounds().getWidth());
    }

    struct ImageSet
    {
        const char* name;
        // Entry 0 belongs to none and stays false. Entries left out of an initialiser are false as
        // well, so { false, true } holds just the normal image.
        std::array<bool, 9> present;    // indexed by Image
    };
}

TEST (SVGButton, ChoosesImageAndAlphaForEveryState)
{
    std::array<std::unique_ptr<juce::Drawable>, 9> images;
    for (int id = normal; id <= disabledOn; ++id)
        images[(size_t) id] = makeImage (id);

    // Yields null for an image the set lacks, which is how setImages is told that it is missing.
    const auto get = [&] (const ImageSet& set, Image id)
    {
        return set.present[(size_t) id] ? images[(size_t) id].get() : nullptr;
    };

    const ImageSet onlyNormal { "only normal", { false, true } };
    const ImageSet offImages  { "off images",  { false, true, true, true, true } };
    const ImageSet normalPair { "normal pair", { false, true, false, false, false, true } };
    const ImageSet everything { "all eight",   { false, true, true, true, true, true, true, true, true } };

    using State = juce::Button::ButtonState;
    struct Case { const ImageSet& set; bool on; State state; bool enabled; Image image; float alpha; };

    // Alpha follows toggle and mouse state, not the image: 0.2, 0.5, 1.0 when off and 0.9, 1.0,
    // 0.6 when on; a disabled button keeps the resting value. Missing images fall back: over and
    // down end at normal, and an on button prefers an on image, so normalPair shows normalOn for
    // over and down. With offImages, a pressed on button shows over, not down, and a disabled on
    // one shows normal, not disabled.
    const Case cases[] =
    {
        { onlyNormal, false, State::buttonNormal, true,  normal,     0.2f },
        { onlyNormal, false, State::buttonOver,   true,  normal,     0.5f },
        { onlyNormal, false, State::buttonDown,   true,  normal,     1.0f },
        { onlyNormal, true,  State::buttonNormal, true,  normal,     0.9f },
        { onlyNormal, true,  State::buttonOver,   true,  normal,     1.0f },
        { onlyNormal, true,  State::buttonDown,   true,  normal,     0.6f },
        { onlyNormal, false, State::buttonNormal, false, normal,     0.2f },
        { onlyNormal, true,  State::buttonNormal, false, normal,     0.9f },

        { offImages,  false, State::buttonNormal, true,  normal,     0.2f },
        { offImages,  false, State::buttonOver,   true,  over,       0.5f },
        { offImages,  false, State::buttonDown,   true,  down,       1.0f },
        { offImages,  true,  State::buttonNormal, true,  normal,     0.9f },
        { offImages,  true,  State::buttonOver,   true,  over,       1.0f },
        { offImages,  true,  State::buttonDown,   true,  over,       0.6f },
        { offImages,  false, State::buttonNormal, false, disabled,   0.2f },
        { offImages,  true,  State::buttonNormal, false, normal,     0.9f },

        { normalPair, false, State::buttonOver,   true,  normal,     0.5f },
        { normalPair, true,  State::buttonNormal, true,  normalOn,   0.9f },
        { normalPair, true,  State::buttonOver,   true,  normalOn,   1.0f },
        { normalPair, true,  State::buttonDown,   true,  normalOn,   0.6f },
        { normalPair, true,  State::buttonNormal, false, normalOn,   0.9f },

        { everything, false, State::buttonNormal, true,  normal,     0.2f },
        { everything, false, State::buttonOver,   true,  over,       0.5f },
        { everything, false, State::buttonDown,   true,  down,       1.0f },
        { everything, true,  State::buttonNormal, true,  normalOn,   0.9f },
        { everything, true,  State::buttonOver,   true,  overOn,     1.0f },
        { everything, true,  State::buttonDown,   true,  downOn,     0.6f },
        { everything, false, State::buttonNormal, false, disabled,   0.2f },
        { everything, true,  State::buttonNormal, false, disabledOn, 0.9f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.set.name) + (c.on ? " on " : " off ")
                      + juce::StringArray ("normal", "over", "down")[(int) c.state]
                      + (c.enabled ? " enabled" : " disabled"));

        SVGButton button ("icon", SVGButton::imageFitted);
        button.setBounds (0, 0, 40, 40);
        button.setImages (get (c.set, normal), get (c.set, over), get (c.set, down), get (c.set, disabled),
                          get (c.set, normalOn), get (c.set, overOn), get (c.set, downOn), get (c.set, disabledOn));
        button.setToggleState (c.on, juce::dontSendNotification);
        button.setEnabled (c.enabled);

        // The disabled rows all list buttonNormal, so there is no mouse state to set for them.
        if (c.enabled)
            button.setState (c.state);

        // Stops before the image is dereferenced in case there is none.
        ASSERT_EQ (shownImage (button), c.image);
        // 0.5 lies between 127 / 255 and 128 / 255, so one step of tolerance is needed.
        EXPECT_NEAR (button.getCurrentImage()->getAlpha(), c.alpha, 1.0f / 255.0f) << "components keep 8-bit alphas";
        EXPECT_EQ (button.getNumChildComponents(), 1);
        EXPECT_EQ (button.getChildComponent (0), button.getCurrentImage());
    }
}

TEST (SVGButton, ReplacingImagesKeepsAnImageShown)
{
    SVGButton button ("icon", SVGButton::imageFitted);
    button.setBounds (0, 0, 40, 40);

    const auto first = makeImage (normal);
    const auto second = makeImage (over);

    button.setImages (first.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Passes image 2 in the normal slot, so the expected width is over although the button is at
    // rest.
    button.setImages (second.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);

    ASSERT_EQ (shownImage (button), over);
    EXPECT_TRUE (button.getCurrentImage()->isVisible());
    EXPECT_EQ (button.getNumChildComponents(), 1);

    // With no images at all the old copy must be removed too, not just hidden.
    button.setImages (nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ (button.getCurrentImage(), nullptr);
    EXPECT_EQ (button.getNumChildComponents(), 0);
}

TEST (SVGButton, AnImageWithoutHeightLaysOutWithoutNaN)
{
    juce::DrawablePath flat;
    juce::Path line;
    // A horizontal line has width 20 and height 0, so fitting it by height would divide by zero.
    line.startNewSubPath (0.0f, 5.0f);
    line.lineTo (20.0f, 5.0f);
    flat.setPath (line);

    SkinParams skin;

    for (int placement = SVGButton::imageFitted; placement <= SVGButton::imageStretched; ++placement)
    {
        SCOPED_TRACE (placement);
        SVGButton button ("Flat", placement);
        button.setLookAndFeel (&skin);
        button.setImages (&flat, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);

        const auto painted = paintComponent (button, 80, 30);
        EXPECT_TRUE (painted.geometryFinite);

        const auto t = button.getCurrentImage()->getTransform();
        for (auto v : { t.mat00, t.mat01, t.mat02, t.mat10, t.mat11, t.mat12 })
            EXPECT_TRUE (std::isfinite (v));
    }
}

TEST (SVGButton, ImageScaleShiftsTheFittedImage)
{
    const auto square = makeImage (4);
    SVGButton button ("icon", SVGButton::imageFitted);
    button.setEdgeIndent (10);
    button.setBounds (0, 0, 100, 50);
    button.setImages (square.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);

    const auto centred = button.getCurrentImage()->getBoundsInParent();
    button.setImageScale (0.65f, 0.5f);
    const auto shifted = button.getCurrentImage()->getBoundsInParent();

    // The horizontal margin is the edge indent plus the padding: 13 pixels.
    EXPECT_EQ (shifted.getWidth(), centred.getWidth());
    EXPECT_EQ (shifted.getHeight(), centred.getHeight());
    EXPECT_EQ (shifted.getY(), centred.getY());
    // 0.7 * 13 = 9.1 rounds to 9, so the image moves 4 pixels left. The 0.5 passed for the
    // vertical leaves y alone, and the size stays the same.
    EXPECT_EQ (shifted.getX(), centred.getX() - (13 - juce::roundToInt (0.7 * 13)));
}

TEST (SVGButton, TextFadesWithTheState)
{
    // White text on a transparent ground: its most opaque pixel shows the text alpha.
    struct Case { bool on; bool enabled; float alpha; };

    // Disabled text is at 0.6 whether on or off, unlike the image, whose alpha stays at 0.2 or
    // 0.9.
    for (auto c : { Case { false, true, 0.2f }, Case { false, false, 0.6f },
                    Case { true, true, 0.9f },  Case { true, false, 0.6f } })
    {
        SCOPED_TRACE (juce::String (c.on ? "on" : "off") + (c.enabled ? " enabled" : " disabled"));
        SkinParams skin;
        const auto icon = makeImage (normal);
        SVGButton button ("IIII", SVGButton::imageAboveText);
        button.setLookAndFeel (&skin);
        button.setTextHeightProportion (0.5f);
        button.setImages (icon.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        button.setToggleState (c.on, juce::dontSendNotification);
        // Toggle and enabled states are set before the image is hidden below, since each can
        // change which image is shown.
        button.setEnabled (c.enabled);

        // Keep the image out of the picture so only the text is measured.
        button.getCurrentImage()->setVisible (false);

        const auto painted = paintComponent (button, 120, 60);
        // Smoothed glyph edges are fainter than the text, so the highest alpha found is that of a
        // fully covered pixel: about 51 for 0.2.
        int maxAlpha = 0;
        for (int y = 0; y < painted.image.getHeight(); ++y)
            for (int x = 0; x < painted.image.getWidth(); ++x)
                maxAlpha = juce::jmax (maxAlpha, (int) painted.image.getPixelAt (x, y).getAlpha());

        EXPECT_NEAR (maxAlpha, c.alpha * 255.0f, 3.0f);
    }
}
