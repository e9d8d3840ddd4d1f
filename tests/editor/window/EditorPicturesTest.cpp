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

    auto& tabs = window.getSlotTabs();
    const std::pair<const char*, int> pages[] = { { "perform-modulators", 0 }, { "perform-mod-matrix", 1 },
                                                  { "perform-position", 2 }, { "perform-key-map", 3 } };

    for (auto [name, tab] : pages)
    {
        tabs.getTab (tab).triggerClick();
        EditorRig::pumpMessages();
        rig.writePictures (name);
    }

    window.getTopbar().getSetupButton().triggerClick();
    EditorRig::pumpMessages();
    ASSERT_TRUE (window.isInSetupMode());
    rig.writePictures ("setup");

    for (auto* name : { "perform-modulators", "perform-mod-matrix", "perform-position", "perform-key-map", "setup" })
    {
        for (auto* size : { "-720x620.png", "-300x200.png" })
        {
            const auto file = EditorRig::getPicturesFolder().getChildFile (juce::String (name) + size);
            const auto picture = juce::ImageFileFormat::loadFrom (file);
            ASSERT_TRUE (picture.isValid()) << file.getFullPathName();
            EXPECT_EQ (picture.getWidth(), juce::String (size).substring (1).getIntValue());
        }
    }
}
