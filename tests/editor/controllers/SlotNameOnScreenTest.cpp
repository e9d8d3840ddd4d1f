// A slot's name typed into its row on the editor's real window, keys and all, while the editor
// refreshes: the name being typed stays, and what was typed becomes the name.

#include "rig/DesktopWindow.h"
#include "rig/EditorRig.h"

#include "state/SlotClipboard.h"

#include <gtest/gtest.h>

#include <functional>

// Each case opens the name editor with a double click, types over the name, changes the model
// underneath and then confirms with Return. The order matters: the refresh has to arrive while the
// text editor is open.
TEST (SlotNameOnScreen, ARefreshKeepsANameBeingTypedAndShowsTheRowsOtherValues)
{
    // Clicks and keys go through a real window here, so without a display the test is skipped, not
    // failed.
    if (! DesktopWindow::isAvailable())
        GTEST_SKIP() << "no display";

    // Slot 5's row; slot 1 is on show until the double click selects slot 5.
    constexpr int row = 4, gainIndex = row * 85 + 14;

    struct Case
    {
        const char* what;
        std::function<void (HostInterface&)> refresh;
        // What the refresh does besides the gain: whether the row ends up muted, and whether row 6
        // gets a new name that must show.
        bool mutes, renamesAnotherRow;
    };

    const Case cases[] = {
        { "a load",
          [] (HostInterface& p) { p.soundSettingsList.setName ("Pad", row);
                                  // Row 6 is not being edited, so its new name has to appear at
                                  // once, unlike "Pad" above.
                                  p.soundSettingsList.setName ("Keys", 6);
                                  p.soundSettingsList.setMuted (true, row);
                                  p.getSlotParameters (row)->setNormalisedValue (14, 0.8);
                                  p.updateEditor (true, true); },
          true, true },
        { "a paste into the row's slot",
          [] (HostInterface& p) { p.getSlotParameters (2)->setNormalisedValue (14, 0.8);
                                  // The copied slot carries the gain of 0.8 set just before, and
                                  // the paste brings it to the row being edited.
                                  p.clipboard.copySlot (2);
                                  p.clipboard.pasteSlot (row);
                                  p.updateEditor (true, true); },
          false, false },
        { "a host's change",
          [] (HostInterface& p) { JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
                                  p.setParameter (gainIndex, 0.8f);
                                  JUCE_END_IGNORE_WARNINGS_GCC_LIKE
                                  p.soundSettingsList.setMuted (true, row);
                                  // Change messages are delivered asynchronously, so the editor
                                  // hears of this one when the messages are pumped after the
                                  // refresh.
                                  p.sendChangeMessage(); },
          true, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The clipboard is a file that outlives the rig, so each case starts without one.
        SlotClipboard::getClipboardFile().deleteFile();

        EditorRig rig;
        auto& window = rig.openEditor();
        DesktopWindow screen (window, { MainPlugWindow::defaultWidth, MainPlugWindow::defaultHeight });
        auto& r = window.getSlotList().getRow (row);
        auto& label = r.getNameLabel();

        screen.doubleClick (screen.centreOf (label));
        EditorRig::pumpMessages();
        // Handles what the double click set off, including the slot selection, so that only the
        // case's own refresh comes after the typing.
        rig.drain();
        ASSERT_TRUE (label.isBeingEdited());
        ASSERT_NE (label.getCurrentTextEditor(), nullptr);

        screen.type ("Bas");        // over the old name, which the editor selects
        ASSERT_EQ (label.getCurrentTextEditor()->getText(), "Bas") << "the keys reach the name";

        c.refresh (rig.processor());
        EditorRig::pumpMessages();
        rig.drain();

        // Must be an ASSERT: the next line dereferences the text editor, which is gone if the edit
        // was closed.
        ASSERT_TRUE (label.isBeingEdited()) << "the name being typed stays open";
        EXPECT_EQ (label.getCurrentTextEditor()->getText(), "Bas");
        EXPECT_NEAR (r.getGainSlider().getValue(), 0.8, 1e-6) << "the row's other values follow";
        EXPECT_EQ (r.getMuteButton().getToggleState(), c.mutes);

        if (c.renamesAnotherRow)
        {
            // Only the label being edited is held back from the refresh; other rows take their new
            // names.
            EXPECT_EQ (window.getSlotList().getRow (6).getNameLabel().getText(), "Keys");
        }

        // What was typed becomes the slot's name when it is confirmed.
        screen.press (juce::KeyPress (juce::KeyPress::returnKey));
        EditorRig::pumpMessages();
        EXPECT_FALSE (label.isBeingEdited());
        // In the load case the model already holds "Pad" by now, so confirming has to replace it
        // with the typed text.
        EXPECT_EQ (rig.processor().soundSettingsList.get (row)->getName(), "Bas");
    }

    // An ASSERT that fails above returns before this line; the delete at the start of each case
    // covers a file left that way.
    SlotClipboard::getClipboardFile().deleteFile();
}
