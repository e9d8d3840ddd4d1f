// Pictures of the editor's pages for a person to look at, beside the test program in
// pictures/: the Perform page with each slot tab, and the Setup page, at the default and the
// smallest size, with audio in slot 1 and a few routes.

#include "rig/EditorRig.h"

#include <gtest/gtest.h>

TEST (EditorPictures, EveryPageAtTheDefaultAndTheSmallestSize)
{
    EditorRig rig;
    auto& window = rig.openEditor();
    rig.processBlock();
    rig.drain();

    // Each page written, and each unlike every other.
    DistinctPictures pictures (rig);

    auto& tabs = window.getSlotTabs();
    const std::pair<const char*, int> pages[] = { { "perform-modulators", 0 }, { "perform-mod-matrix", 1 },
                                                  { "perform-position", 2 }, { "perform-key-map", 3 } };

    for (auto [name, tab] : pages)
    {
        tabs.getTab (tab).triggerClick();
        EditorRig::pumpMessages();
        EXPECT_TRUE (pictures.add (name));
    }

    window.getTopbar().getSetupButton().triggerClick();
    EditorRig::pumpMessages();
    ASSERT_TRUE (window.isInSetupMode());
    EXPECT_TRUE (pictures.add ("setup"));
}
