// The slot list's controller: what each widget event changes in the model, and what the
// rows show after the model changed.

#include "rig/EditorRig.h"
#include "rig/HostLog.h"

#include "controllers/ControllerSet.h"
#include "state/SlotClipboard.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
    // Goes through the processor's controller set, so it is called here once the editor is open.
    SoundSelectController& controllerOf (EditorRig& rig)
    {
        return *ControllerSet::of (rig.processor())->soundSelectController;
    }

    const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
    const juce::ModifierKeys altLeft (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier);
    const juce::ModifierKeys ctrlLeft (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier);

    // Slot 5's gain, while slot 1 is shown: rows act on their own slot.
    constexpr int row = 4, gainIndex = row * 85 + 14;
}

// Each case acts on row 5 while slot 1 is shown, then checks both sides: the calls the host heard
// and the state of the model. A controller that used the shown slot in place of the row's own
// would fail on both.
TEST (SoundSelectController, EachWidgetEventChangesTheRowsOwnSlot)
{
    struct Case
    {
        const char* what;
        // Gets the row and the controller, because some cases work the widgets and others call the
        // controller's listener methods directly, as a drag or a modified click would.
        std::function<void (SoundSelect&, SoundSelectController&)> act;
        // Empty for names, mute, solo and the menu: these change the model without any parameter
        // gesture.
        juce::StringArray heard;
        std::function<void (HostInterface&)> expectModel;
    };

    const Case cases[] = {
        { "a gain drag is one gesture of the row's slot",
          [] (SoundSelect& r, SoundSelectController& c) { auto& slider = r.getGainSlider();
                                                          // Setting a slider's value in code starts no drag,
                                                          // so the start and end are reported by hand around
                                                          // the two values.
                                                          c.sliderDragStarted (&slider);
                                                          slider.setValue (0.6, juce::sendNotificationSync);
                                                          // The synchronous notification reaches the listeners
                                                          // before setValue() returns, so both values are
                                                          // logged, in order, between the begin and the end.
                                                          slider.setValue (0.7, juce::sendNotificationSync);
                                                          c.sliderDragEnded (&slider); },
          { "b" + juce::String (gainIndex), "v" + juce::String (gainIndex) + "=0.60",
            "v" + juce::String (gainIndex) + "=0.70", "e" + juce::String (gainIndex) },
          [] (HostInterface& p) { EXPECT_NEAR (p.getSlotParameters (row)->getNormalisedValue (14), 0.7, 1e-6);
                                  // Slot 1 keeps its default position of 0.25, which is unity
                                  // gain, as the Alt-click case shows with a plain value of 1.0.
                                  EXPECT_NEAR (p.getSlotParameters (0)->getNormalisedValue (14), 0.25, 1e-6); } },
        { "Alt-click on the gain sets unity gain in a gesture of its own",
          [] (SoundSelect& r, SoundSelectController& c) { c.mouseUp (mouseEventOn (r.getGainSlider(), { 3, 3 }, altLeft)); },
          { "b" + juce::String (gainIndex), "v" + juce::String (gainIndex) + "=0.25", "e" + juce::String (gainIndex) },
          [] (HostInterface& p) { EXPECT_DOUBLE_EQ (p.getSlotParameters (row)->getParameterCopy (14).getValue(), 1.0); } },
        { "Ctrl-click does the same, for window managers that take Alt-clicks",
          [] (SoundSelect& r, SoundSelectController& c) { c.mouseUp (mouseEventOn (r.getGainSlider(), { 3, 3 }, ctrlLeft)); },
          { "b" + juce::String (gainIndex), "v" + juce::String (gainIndex) + "=0.25", "e" + juce::String (gainIndex) },
          [] (HostInterface&) {} },
        { "a typed name is the slot's name",
          [] (SoundSelect& r, SoundSelectController&) { r.getNameLabel().setText ("Bass", juce::sendNotificationSync); },
          {},
          [] (HostInterface& p) { EXPECT_EQ (p.soundSettingsList.get (row)->getName(), "Bass");
                                  EXPECT_EQ (p.soundSettingsList.get (0)->getName(), "Slot 1"); } },
        { "a click on M mutes, a second one unmutes",
          [] (SoundSelect& r, SoundSelectController&) { r.getMuteButton().triggerClick(); },
          {},
          [] (HostInterface& p) { EXPECT_TRUE (p.soundSettingsList.get (row)->isMuted());
                                  // triggerClick() only posts the click; it takes effect when the
                                  // messages are pumped after the action, before this check runs.
                                  EXPECT_FALSE (p.soundSettingsList.get (0)->isMuted()); } },
        { "a click on S solos the slot and silences the others",
          [] (SoundSelect& r, SoundSelectController&) { r.getSoloButton().triggerClick(); },
          {},
          [] (HostInterface& p) { EXPECT_TRUE (p.soundSettingsList.get (row)->isSoloed());
                                  EXPECT_FALSE (p.soundSettingsList.get (row)->isSilencedBySolo());
                                  // Being silenced by another slot's solo is a state apart from
                                  // being muted: the soloed slot is exempt, the others are not.
                                  EXPECT_TRUE (p.soundSettingsList.get (0)->isSilencedBySolo()); } },
        { "Copy writes the row's slot to the clipboard file",
          [] (SoundSelect& r, SoundSelectController&) { r.menuItemChosen (3); },
          {},
          [] (HostInterface& p) { const auto copied = p.clipboard.readFile();
                                  // A failed ASSERT leaves only this lambda, which is enough to
                                  // keep the lines below from using a null element.
                                  ASSERT_NE (copied, nullptr);
                                  EXPECT_EQ (copied->getTagName(), SlotClipboard::rootTag);
                                  EXPECT_TRUE (SlotClipboard::getClipboardFile().existsAsFile());
                                  // The attribute holds the normalised position, the 0.3 given to
                                  // the row before the editor opened, not a plain gain.
                                  EXPECT_NEAR (copied->getDoubleAttribute ("Gain"), 0.3, 1e-6); } },
        { "a dismissed menu changes nothing",
          [] (SoundSelect& r, SoundSelectController&) { r.menuItemChosen (0); r.menuItemChosen (42); },
          {},
          [] (HostInterface&) { EXPECT_FALSE (SlotClipboard::getClipboardFile().existsAsFile()); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The dismissed-menu case expects no clipboard file at all, so one left by the Copy case
        // before it would make it fail.
        SlotClipboard::getClipboardFile().deleteFile();

        EditorRig rig;
        auto& processor = rig.processor();
        // Moves the gain off its default of 0.25, so that the unity gain clicks make a real change
        // and Copy has a value to recognise. It comes before the log is created, which keeps it
        // out of the expected calls.
        processor.getSlotParameters (row)->setNormalisedValue (14, 0.3);
        auto& window = rig.openEditor();
        HostLog log (processor);

        c.act (window.getSlotList().getRow (row), controllerOf (rig));
        // Delivers the posted button clicks; without it the mute and solo cases would check the
        // model too early.
        EditorRig::pumpMessages();

        EXPECT_EQ (log.calls, c.heard);
        c.expectModel (processor);
        EXPECT_EQ (processor.getCurrentSlot(), 0) << "the slot shown stays";

        // Covers all eight slots of 85 parameters, so a gesture begun on the wrong slot is found
        // too.
        for (int i = 0; i < 680; ++i)
            ASSERT_FALSE (processor.isParameterGestureOpen (i)) << "left open: " << i;
    }

    SlotClipboard::getClipboardFile().deleteFile();
}

// Clicks both buttons three times on one row, so each state has to go on, off and on again. A
// click handled twice, or one that only ever switches on, would break the sequence.
TEST (SoundSelectController, MuteAndSoloFollowEveryClick)
{
    EditorRig rig;
    auto& r = rig.openEditor().getSlotList().getRow (2);
    auto& settings = *rig.processor().soundSettingsList.get (2);

    for (bool expected : { true, false, true })
    {
        r.getMuteButton().triggerClick();
        r.getSoloButton().triggerClick();
        // Both clicks of a round are still waiting here and have to be handled before the state is
        // read.
        EditorRig::pumpMessages();
        EXPECT_EQ (settings.isMuted(), expected);
        EXPECT_EQ (settings.isSoloed(), expected);
        // The button has to agree with the model, or the next click would start from the wrong
        // state.
        EXPECT_EQ (r.getMuteButton().getToggleState(), expected);
    }
}

// The opposite direction to the first test: the model is changed behind the editor's back and the
// widgets are read.
TEST (SoundSelectController, TheRowsShowTheModel)
{
    struct Case
    {
        const char* what;
        // Takes the whole rig because the cases deliver their news differently: a host's parameter
        // change needs drain(), while change messages are dispatched by the processor.
        std::function<void (EditorRig&)> change;
        std::function<void (SoundSelectView&)> expectShown;
    };

    const Case cases[] = {
        { "a host's gain change moves that slot's row only",
          [] (EditorRig& rig) { JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
                                rig.processor().setParameter (gainIndex, 0.75f);
                                JUCE_END_IGNORE_WARNINGS_GCC_LIKE
                                rig.drain(); },
          [] (SoundSelectView& list) { EXPECT_DOUBLE_EQ (list.getRow (row).getGainSlider().getValue(), 0.75);
                                       // Row 2 keeps the default 0.25. Both positions are exact in
                                       // float and double, so they can be compared without a
                                       // tolerance.
                                       EXPECT_DOUBLE_EQ (list.getRow (1).getGainSlider().getValue(), 0.25); } },
        { "names, mute and solo from a load",
          [] (EditorRig& rig) { auto& settings = rig.processor().soundSettingsList;
                                settings.setName ("Pad", row);
                                settings.setMuted (true, row);
                                // Solo goes to another slot than mute, so mixed-up rows or
                                // mixed-up buttons would both show.
                                settings.setSoloed (true, 6);
                                rig.processor().sendChangeMessage();
                                // Calls the listeners at once instead of waiting for the message
                                // loop, so the rows are up to date when the case is checked.
                                rig.processor().dispatchPendingMessages(); },
          [] (SoundSelectView& list) { EXPECT_EQ (list.getRow (row).getNameLabel().getText(), "Pad");
                                       EXPECT_TRUE (list.getRow (row).getMuteButton().getToggleState());
                                       EXPECT_FALSE (list.getRow (row).getSoloButton().getToggleState());
                                       EXPECT_TRUE (list.getRow (6).getSoloButton().getToggleState());
                                       EXPECT_EQ (list.getRow (0).getNameLabel().getText(), "Slot 1"); } },
        { "a slot change selects its row",
          [] (EditorRig& rig) { rig.processor().setCurrentSlot (6);
                                rig.processor().dispatchPendingMessages(); },
          [] (SoundSelectView& list) { for (int i = 0; i < list.getNumRows(); ++i)
                                           EXPECT_EQ (list.getRow (i).isSelected(), i == 6) << i; } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorRig rig;
        auto& window = rig.openEditor();
        // Clears what opening the editor left waiting, so the rows are settled before the case
        // makes its change.
        rig.drain();

        c.change (rig);
        c.expectShown (window.getSlotList());
        // No case mutes slot 2, yet the load case silences it through slot 7's solo. If the rows
        // wrote what they show back to the model, that could turn up here as a mute.
        EXPECT_FALSE (rig.processor().soundSettingsList.get (1)->isMuted()) << "showing writes nothing back";
    }
}
