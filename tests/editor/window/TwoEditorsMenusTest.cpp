// Two instances with their editors open, as a host has them: an editor that closes closes its
// own menus and leaves the other editor's on screen.

#include "rig/EditorRig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace
{
    // JUCE names its popup menu windows "menu" and puts them on the desktop as components of their
    // own. The count therefore covers the whole process, both editors together.
    int countMenusOnScreen()
    {
        auto& desktop = juce::Desktop::getInstance();
        int count = 0;

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* window = desktop.getComponent (i); window->getName() == "menu" && window->isVisible())
                ++count;

        return count;
    }
}

TEST (TwoEditorsOnScreen, AnEditorThatClosesClosesItsOwnMenusOnly)
{
    // Menus are windows on the screen, under the shared pointer.
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";

    // One kind of menu, with functions that take the window so that the same case can be run on
    // either editor.
    struct Case
    {
        const char* what;
        std::function<void (MainPlugWindow&)> openMenu;
        std::function<bool (MainPlugWindow&)> isMenuOpen;
    };

    const Case cases[] = {
        { "the rate knob's timing popup",
          [] (MainPlugWindow& w) { w.getMainKnobs().getTimingPopup().showMenu(); },
          [] (MainPlugWindow& w) { return w.getMainKnobs().getTimingPopup().isMenuOpen(); } },
        { "a slot row's menu",
          [] (MainPlugWindow& w)
          {
              // The right click goes straight to the row's mouseUp, with its play button as the
              // component that was hit.
              auto& row = w.getSlotList().getRow (1);
              row.mouseUp (mouseEventOn (row.getPlayButton(), { 2, 2 }, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier)));
          },
          [] (MainPlugWindow& w) { return w.getSlotList().getRow (1).isMenuOpen(); } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorRig a, b;
        auto& windowOfA = a.openEditor();
        auto& windowOfB = b.openEditor();

        c.openMenu (windowOfA);
        c.openMenu (windowOfB);
        ASSERT_TRUE (c.isMenuOpen (windowOfA) && c.isMenuOpen (windowOfB));
        // Opening B's menu must not have dismissed A's, or the later counts would prove nothing.
        ASSERT_EQ (countMenusOnScreen(), 2);

        // From here on windowOfB must not be used; the count falling from 2 to 1 shows that B's
        // menu went.
        b.closeEditor();
        EditorRig::pumpMessages();
        EXPECT_TRUE (c.isMenuOpen (windowOfA)) << "A's menu, closed with B";
        EXPECT_EQ (countMenusOnScreen(), 1);

        a.closeEditor();
        // Lets closing work that was posted as messages finish before the menus are counted.
        EditorRig::pumpMessages();
        EXPECT_EQ (countMenusOnScreen(), 0);
    }
}
