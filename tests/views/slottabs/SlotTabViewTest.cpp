/*
 * Clicks through the slot tabs and checks that one page is shown at a time, then resizes the view
 * to check its layout. The tabs fill a 75 pixel column on the left, and the page takes the width
 * that remains. Clicks are delivered by message, so the queue is pumped before the state is read.
 */
#include "rig/EditorRig.h"

#include <gtest/gtest.h>

namespace
{
    int tabsOn (SlotTabView& view)
    {
        int on = 0;
        for (int i = 0; i < SlotTabView::numTabs; ++i)
            on += view.getTab (i).getToggleState() ? 1 : 0;
        return on;
    }
}

TEST (SlotTabView, EachTabShowsItsPageAlone)
{
    EditorRig rig;
    auto& window = rig.openEditor();
    auto& view = window.getSlotTabs();
    const std::array<juce::Component*, 4> pages { &view.getModulationView(), &view.getModMatrixTab(),
                                                  &view.getPositionTab(), &view.getKeyMapTab() };

    EXPECT_EQ (view.getShownPage(), pages[0]);
    EXPECT_TRUE (view.getTab (0).getToggleState());
    EXPECT_EQ (findChildNamed<juce::TextButton> (window, "Position"), &view.getTab (2)) << "tabs go by their names";

    // Tab 1 comes twice in a row: clicking the tab that is already on must not switch it off.
    for (int tab : { 2, 1, 1, 3, 0, 2 })
    {
        SCOPED_TRACE (view.getTab (tab).getName());
        view.getTab (tab).triggerClick();
        EditorRig::pumpMessages();

        EXPECT_EQ (view.getShownPage(), pages[(size_t) tab]);
        EXPECT_EQ (tabsOn (view), 1);
        EXPECT_TRUE (view.getTab (tab).getToggleState());

        int childPages = 0;
        for (auto* page : pages)
            childPages += page->getParentComponent() == &view ? 1 : 0;
        // Hidden pages are taken out of the view, not just made invisible.
        EXPECT_EQ (childPages, 1);
        EXPECT_EQ (pages[(size_t) tab]->getBounds(), juce::Rectangle<int> (75, 0, view.getWidth() - 75, view.getHeight()));
    }
}

TEST (SlotTabView, TabsKeepTheirWidthAndAQuarterOfTheHeight)
{
    EditorRig rig;
    auto& view = rig.openEditor().getSlotTabs();

    struct Case { int width, height, tabHeight; };

    // Heights are rounded: 7 / 4 is 1.75 and gives 2, so the last tab ends at 8, a pixel below the
    // view. At width 40 the page gets 0, not -35.
    for (auto c : { Case { 610, 200, 50 }, Case { 240, 32, 8 }, Case { 40, 7, 2 } })
    {
        view.setSize (c.width, c.height);

        for (int i = 0; i < SlotTabView::numTabs; ++i)
            EXPECT_EQ (view.getTab (i).getBounds(), juce::Rectangle<int> (0, i * c.tabHeight, 75, c.tabHeight));

        EXPECT_EQ (view.getShownPage()->getWidth(), juce::jmax (0, c.width - 75));
    }
}
