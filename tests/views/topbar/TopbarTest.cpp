/*
 * Checks the top bar on its own, without an editor: where its parts land at three sizes, the state
 * it starts in, and the pixels of its logo.
 */
#include "rig/EditorRig.h"
#include "topbar/Topbar.h"

#include <gtest/gtest.h>

TEST (Topbar, PlacesItsButtonsLabelAndLogoInProportion)
{
    using Rect = juce::Rectangle<int>;
    struct Layout { int width, height; Rect perform, setup, showGrains, version, logo; };

    // Widths are rounded shares of the bar: at 696 the perform button takes a tenth, 69.6, so 70,
    // and the setup button starts at that rounded edge. The logo takes a quarter, 174, and the
    // version label begins where it ends, 254 + 174 = 428.
    for (auto l : { Layout { 696, 43, { 0, 0, 70, 43 }, { 70, 0, 84, 43 }, { 161, 13, 84, 17 }, { 428, 23, 70, 9 }, { 254, 4, 174, 30 } },
                    Layout { 276, 14, { 0, 0, 28, 14 }, { 28, 0, 33, 14 }, { 64, 4, 33, 6 }, { 169, 8, 28, 3 }, { 100, 1, 69, 10 } },
                    Layout { 976, 60, { 0, 0, 98, 60 }, { 98, 0, 117, 60 }, { 225, 18, 117, 24 }, { 598, 32, 98, 12 }, { 354, 6, 244, 42 } } })
    {
        SCOPED_TRACE (juce::String (l.width) + " x " + juce::String (l.height));
        Topbar bar;
        bar.setSize (l.width, l.height);

        EXPECT_EQ (bar.getPerformButton().getBounds(), l.perform);
        EXPECT_EQ (bar.getSetupButton().getBounds(), l.setup);
        EXPECT_EQ (bar.getShowGrainsButton().getBounds(), l.showGrains);
        EXPECT_EQ (bar.getVersionLabel().getBounds(), l.version);
        EXPECT_EQ (bar.getLogoArea(), l.logo);
    }
}

TEST (Topbar, ShowsTheProjectVersionAndStartsWithGrainsShown)
{
    Topbar bar;

    EXPECT_EQ (bar.getVersionLabel().getText(), "1.1.1");
    EXPECT_FALSE (bar.getVersionLabel().isEditable());
    EXPECT_TRUE (bar.getShowGrainsButton().getToggleState());
    EXPECT_EQ (bar.getShowGrainsButton().getButtonText(), "Show grains");
    EXPECT_EQ (bar.getSetupButton().getButtonText(), "Global setup");
    // Sharing a radio group is what lets JUCE switch one button off when the other goes on.
    EXPECT_EQ (bar.getPerformButton().getRadioGroupId(), bar.getSetupButton().getRadioGroupId());
    EXPECT_NE (bar.getPerformButton().getCurrentImage(), nullptr);
    EXPECT_NE (bar.getSetupButton().getCurrentImage(), nullptr);

    EXPECT_FALSE (bar.getPerformButton().getToggleState()) << "the first click is delivered later";
    EditorRig::pumpMessages();
    EXPECT_TRUE (bar.getPerformButton().getToggleState());
}

TEST (Topbar, DrawsTheLogoIntoItsArea)
{
    Topbar bar;
    bar.setSize (696, 43);

    // At scale 1 the picture's pixels match the bar's coordinates, so the logo area can index it
    // directly.
    const auto picture = bar.createComponentSnapshot (bar.getLocalBounds(), true, 1.0f);
    const auto logo = bar.getLogoArea();
    int bright = 0;

    for (int y = logo.getY(); y < logo.getBottom(); ++y)
        for (int x = logo.getX(); x < logo.getRight(); ++x)
            bright += picture.getPixelAt (x, y).getBrightness() > 0.8f ? 1 : 0;

    // The letters cover a good part of the area, and nothing of the logo spills right of it.
    EXPECT_GT (bright, logo.getWidth() * logo.getHeight() / 6);

    // getRight() is already the first column outside, 428; testing 429 leaves one column for
    // smoothed edges.
    for (int y = 0; y < picture.getHeight(); ++y)
        EXPECT_LT (picture.getPixelAt (logo.getRight() + 1, y).getAlpha(), 20) << y;
}
