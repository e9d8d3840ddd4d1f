/*
 * Checks that loadSvgIcon finds each listed icon by its exact name, returns null for near misses,
 * and hands out drawings that do not depend on one another.
 */
#include "IconArchive.h"

#include <gtest/gtest.h>

TEST (IconArchive, EveryIconNameLoadsADrawing)
{
    for (auto* name : IconNames::all)
    {
        SCOPED_TRACE (name);
        const auto icon = loadSvgIcon (name);

        // Stops the test here, since the next line dereferences the icon.
        ASSERT_NE (icon, nullptr);
        EXPECT_FALSE (icon->getDrawableBounds().isEmpty());
    }
}

TEST (IconArchive, NamesMustMatchExactly)
{
    for (auto* name : { "lock.svg", "LOCK.SVG", "Lock", "Lock.svg ", "icons/Lock.svg", "" })
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (loadSvgIcon (name), nullptr);
    }
}

TEST (IconArchive, TwoLoadsAreIndependent)
{
    auto first = loadSvgIcon (IconNames::lock);
    auto second = loadSvgIcon (IconNames::lock);

    ASSERT_NE (first, nullptr);
    ASSERT_NE (second, nullptr);
    EXPECT_NE (first.get(), second.get());

    const auto bounds = first->getDrawableBounds();
    // Destroying the first drawing before using the second would expose data shared between them;
    // the bounds were copied beforehand.
    first.reset();

    EXPECT_EQ (second->getDrawableBounds(), bounds);

    juce::Image image (juce::Image::ARGB, 64, 64, true);
    juce::Graphics g (image);
    second->drawWithin (g, image.getBounds().toFloat(), juce::RectanglePlacement::centred, 1.0f);

    EXPECT_GT (image.getPixelAt (20, 45).getAlpha(), 0) << "the padlock's body is drawn";
}
