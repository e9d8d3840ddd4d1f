/*
 * Drives the slot list's rows through an editor opened on a rig and checks what reaches the
 * processor: the current slot, the preview note, the lit play buttons, and what copy, paste and
 * reset carry. Input goes straight to the controller, row or slider, and clicks and menu choices
 * are followed by pumpMessages because part of their effect arrives by message. Row and slot
 * arguments count from 0, while the names and comments count from 1, so index 3 is "Slot 4". The
 * clipboard is a file that outlives a rig, so the tests that copy delete it before and after.
 */
#include "rig/EditorRig.h"

#include "controllers/ControllerSet.h"
#include "state/SlotClipboard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace
{
    // Goes through the processor rather than the editor, so it can still be used after
    // closeEditor, as the held preview test does.
    SoundSelectController& controllerOf (EditorRig& rig)
    {
        return *ControllerSet::of (rig.processor())->soundSelectController;
    }

    const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
    const juce::ModifierKeys right (juce::ModifierKeys::rightButtonModifier);

    /** A press and release as the strip's controller hears them. */
    void click (SoundSelectController& controller, juce::Component& component, juce::ModifierKeys mods,
                int clicks = 1, bool dragged = false)
    {
        // The press is the same for a click and a drag; only the release tells the controller that
        // the mouse moved.
        controller.mouseDown (mouseEventOn (component, { 2, 2 }, mods, clicks));
        controller.mouseUp (mouseEventOn (component, { 2, 2 }, mods, clicks, dragged));
    }

    bool isLit (SoundSelect& row)
    {
        return row.getPlayButton().getToggleState();
    }
}

// Slot 0 is current at the start and each case aims at row 3, so a click that selects gives 3 and
// one that must not leaves 0.
TEST (SoundSelectView, ASingleClickOnTheRowSelectsItsSlot)
{
    struct Case
    {
        const char* what;
        // A function instead of a reference, because the component belongs to a rig that is built
        // later, inside the loop.
        std::function<juce::Component& (SoundSelect&)> part;
        juce::ModifierKeys mods;
        int clicks;
        bool dragged;
        bool selects;
    };

    // The return type is spelled out: a lambda would otherwise deduce a value, and components
    // can't be copied.
    const auto row = [] (SoundSelect& r) -> juce::Component& { return r; };
    const auto name = [] (SoundSelect& r) -> juce::Component& { return r.getNameLabel(); };
    const auto gain = [] (SoundSelect& r) -> juce::Component& { return r.getGainSlider(); };
    const auto play = [] (SoundSelect& r) -> juce::Component& { return r.getPlayButton(); };

    const Case cases[] = {
        { "the row",                      row,  left,  1, false, true },
        { "its name",                     name, left,  1, false, true },
        { "its gain, without a drag",     gain, left,  1, false, true },
        { "a drag of its gain",           gain, left,  1, true,  false },
        { "a double click on its name",   name, left,  2, false, false },
        { "a right click",                row,  right, 1, false, false },
        { "its play button",              play, left,  1, false, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A new rig for each case puts the current slot back to 0, so one case's selection can't
        // pass for the next one's.
        EditorRig rig;
        auto& list = rig.openEditor().getSlotList();

        click (controllerOf (rig), c.part (list.getRow (3)), c.mods, c.clicks, c.dragged);
        EditorRig::pumpMessages();

        const int expected = c.selects ? 3 : 0;
        EXPECT_EQ (rig.processor().getCurrentSlot(), expected);
        // The processor and the settings list each report a current slot, and the two must agree.
        EXPECT_EQ (rig.processor().soundSettingsList.getCurrentSlot(), expected);

        // Looks at all rows, so a selection that is added without clearing the old one fails too.
        for (int i = 0; i < list.getNumRows(); ++i)
            EXPECT_EQ (list.getRow (i).isSelected(), i == expected) << i;
    }
}

// A single click on the name already selects the slot, so editing has to wait for the second.
// Losing the focus keeps the typed text.
TEST (SoundSelectView, ANameIsEditedOnADoubleClickOnly)
{
    EditorRig rig;
    auto& label = rig.openEditor().getSlotList().getRow (2).getNameLabel();

    EXPECT_FALSE (label.isEditableOnSingleClick());
    EXPECT_TRUE (label.isEditableOnDoubleClick());
    EXPECT_FALSE (label.doesLossOfFocusDiscardChanges());
}

// The preview is the centre note limited to the slot's range, with the low bound tested first and
// the high bound only if that one passes. For the empty range 50 to 40, a centre of 45 is below 50
// and gives 50, while 55 passes the low bound, exceeds 40 and gives 40. Applying both bounds one
// after the other would give the same note for both centres.
TEST (SoundSelectView, ThePlayButtonHoldsThePreviewNote)
{
    struct Case
    {
        const char* what;
        int centre, low, high, note;
    };

    const Case cases[] = {
        { "the centre note",                     30, 24, 35, 30 },
        { "a centre below the range",            10, 36, 47, 36 },
        { "a centre above the range",            60, 36, 47, 47 },
        { "an empty range, centre below both",   45, 50, 40, 50 },
        { "an empty range, centre above both",   55, 50, 40, 40 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorRig rig;
        auto& settings = rig.processor().soundSettingsList;
        settings.setCentreNote (c.centre, 5);
        settings.setNoteRangeMin (c.low, 5);
        settings.setNoteRangeMax (c.high, 5);

        // Row 5 is not the current slot, so the note has to come from the pressed row's own
        // settings.
        auto& play = rig.openEditor().getSlotList().getRow (5).getPlayButton();
        auto& keys = rig.processor().toggleMode.keyboardState;
        auto& controller = controllerOf (rig);

        controller.mouseDown (mouseEventOn (play, { 2, 2 }, left));
        EXPECT_TRUE (keys.isNoteOn (1, c.note));
        EXPECT_EQ (controller.getHeldPreviewNote(), c.note);

        // The release ends the note that was started, even if the slot changed meanwhile.
        settings.setCentreNote (c.centre + 1, 5);
        controller.mouseUp (mouseEventOn (play, { 2, 2 }, left));

        // Scans all notes on all 16 channels. A release that worked the note out again from the
        // changed centre would end 31 instead of 30 in the first case, and 30 would be found here.
        for (int note = 0; note < 128; ++note)
            ASSERT_FALSE (keys.isNoteOnForChannels (0xffff, note)) << note;
    }
}

TEST (SoundSelectView, ARightClickOnThePlayButtonPlaysNothing)
{
    EditorRig rig;
    auto& play = rig.openEditor().getSlotList().getRow (0).getPlayButton();
    click (controllerOf (rig), play, right);

    for (int note = 0; note < 128; ++note)
        ASSERT_FALSE (rig.processor().toggleMode.keyboardState.isNoteOnForChannels (0xffff, note)) << note;
}

TEST (SoundSelectView, ARightClickOnTheGainOpensTheMenuWithoutMovingIt)
{
    EditorRig rig;
    auto& slider = rig.openEditor().getSlotList().getRow (1).getGainSlider();
    rig.drain();
    // Two pixels from the right end, a press that moves the slider lands above 0.9, far from the
    // 0.25 it starts with.
    const juce::Point<float> nearTheEnd ((float) slider.getWidth() - 2.0f, 3.0f);
    // A slider without a laid-out width would put the point left of its edge and make the checks
    // below meaningless.
    ASSERT_GT (slider.getWidth(), 10);

    slider.mouseDown (mouseEventOn (slider, nearTheEnd, right));
    slider.mouseUp (mouseEventOn (slider, nearTheEnd, right));
    EXPECT_DOUBLE_EQ (slider.getValue(), 0.25);

    // The same point with the left button shows that the spot does respond, so the unchanged value
    // above is due to the right button.
    slider.mouseDown (mouseEventOn (slider, nearTheEnd, left));
    slider.mouseUp (mouseEventOn (slider, nearTheEnd, left));
    EXPECT_GT (slider.getValue(), 0.9) << "a left click takes the gain where it lands";
}

TEST (SoundSelectView, APreviewStillHeldWhenTheEditorClosesIsReleased)
{
    EditorRig rig;
    auto& keys = rig.processor().toggleMode.keyboardState;
    auto& play = rig.openEditor().getSlotList().getRow (0).getPlayButton();

    // There is deliberately no mouseUp: closing the editor has to end the note in its place.
    controllerOf (rig).mouseDown (mouseEventOn (play, { 2, 2 }, left));
    ASSERT_TRUE (keys.isNoteOn (1, 24));

    rig.closeEditor();
    EXPECT_FALSE (keys.isNoteOn (1, 24));
    // -1 stands for no held preview.
    EXPECT_EQ (controllerOf (rig).getHeldPreviewNote(), -1);

    // The next block plays the release, and a new editor starts with nothing held.
    rig.processBlock();
    auto& reopened = rig.openEditor();
    reopened.getSlotList().timerCallback();
    EXPECT_FALSE (isLit (reopened.getSlotList().getRow (0)));
}

// The lit rows follow the keyboard state on any channel, and a note shared by several ranges
// lights each of their rows.
TEST (SoundSelectView, RowsLightWhileANoteOfTheirRangeIsHeld)
{
    EditorRig rig;
    auto& settings = rig.processor().soundSettingsList;
    settings.setNoteRangeMax (40, 1);
    settings.setNoteRangeMin (24, 1);      // slot 2 now shares 24..35 with slot 1
    settings.setNoteRangeMin (100, 6);
    settings.setNoteRangeMax (98, 6);      // an empty range

    auto& list = rig.openEditor().getSlotList();
    auto& keys = rig.processor().toggleMode.keyboardState;

    // One character per row, first row leftmost, so a failure shows the whole list at once.
    const auto lit = [&list]
    {
        juce::String rows;
        for (int i = 0; i < list.getNumRows(); ++i)
            rows << (isLit (list.getRow (i)) ? "1" : "0");
        return rows;
    };

    // The steps build on each other: the keyboard keeps its notes, so 127 stays held to the end
    // and must never light a row.
    struct Step { const char* what; std::function<void()> keysChange; const char* rowsLit; };

    // Note 99 lies between the empty range's high bound of 98 and its low bound of 100; treating
    // the bounds as interchangeable would light the seventh row.
    const Step steps[] = {
        { "a note in two ranges, from another channel", [&keys] { keys.noteOn (5, 30, 1.0f); }, "11000000" },
        { "nothing changed: the rows stay",             [] {},                                    "11000000" },
        { "a note outside every range",                 [&keys] { keys.noteOn (1, 127, 1.0f); }, "11000000" },
        { "the shared note released",                   [&keys] { keys.noteOff (5, 30, 0.0f); }, "00000000" },
        { "a note inside the empty range's bounds",     [&keys] { keys.noteOn (1, 99, 1.0f); },  "00000000" },
        { "a note of slot 8",                           [&keys] { keys.noteOn (2, 110, 1.0f); }, "00000001" },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.what);
        step.keysChange();
        // The tick is called by hand, so the rows are read right after a refresh without waiting
        // for the timer.
        list.timerCallback();
        EXPECT_EQ (lit(), step.rowsLit);
    }
}

// Copies slot 0 with menu item 3 and pastes it into slot 3 with items 4 to 8, one per case. A
// false flag is checked as strictly as a true one: that part of the target must stay as it was.
TEST (SoundSelectView, CopiesAndPastesEachPartIntoAnotherSlotAndResets)
{
    // Slot 1 holds the rig's tone and routes; these mark what else a paste carries.
    constexpr int pan = 5, position = 0, seqParameter = 62, target = 3;

    struct Case
    {
        const char* what;
        int itemId;
        // Position has a flag of its own because one paste carries the other settings without it;
        // parameters stands for those others, seen through pan and gain.
        bool file, parameters, position, routes, sequences;
    };

    const Case cases[] = {
        { "Everything",               4, true,  true,  true,  true,  true },
        { "Sound file only",          5, true,  false, false, false, false },
        { "Settings only",            6, false, true,  true,  true,  true },
        { "Settings except position", 7, false, true,  false, true,  true },
        { "Sequences only",           8, false, false, false, false, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SlotClipboard::getClipboardFile().deleteFile();

        EditorRig rig;
        auto& processor = rig.processor();
        auto& source = *processor.getSlotParameters (0);
        source.setNormalisedValue (pan, 0.8);
        source.setNormalisedValue (position, 0.7);
        source.setNormalisedValue (seqParameter, 0.3);
        // Parameter 14 is what the row's gain slider shows: 0.5 once the parameters are pasted,
        // 0.25 if they are not.
        source.setNormalisedValue (14, 0.5);
        source.setStep (0, 3, { 0.9f, 0.1f, false });

        auto& window = rig.openEditor();
        auto& list = window.getSlotList();
        // Read from the target before the paste, so the check needs no fixed default for pan.
        const auto defaults = processor.getSlotParameters (target)->getParameterCopy (pan).getValue();

        list.getRow (0).menuItemChosen (3);
        // The controller acts on a choice when the row's change message arrives, so the copy must
        // be delivered before the paste is chosen.
        EditorRig::pumpMessages();
        list.getRow (target).menuItemChosen (c.itemId);
        EditorRig::pumpMessages();
        rig.drain();

        auto& pasted = *processor.getSlotParameters (target);
        // Both sides are booleans here and below, so one line covers the part that was carried and
        // the part that was not.
        EXPECT_EQ (processor.sampleTable.getPath (target) == rig.getSampleFile().getFullPathName(), c.file);
        EXPECT_EQ (pasted.getParameterCopy (pan).getValue() != defaults, c.parameters);
        EXPECT_EQ (std::abs (pasted.getNormalisedValue (position) - 0.7) < 1e-6, c.position);
        // The three routes are the rig's own in slot 0; the target starts with none.
        EXPECT_EQ (processor.getRouteList (target)->getAllRoutes().size(), c.routes ? 3u : 0u);
        EXPECT_EQ (std::abs (pasted.getNormalisedValue (seqParameter) - 0.3) < 1e-6, c.sequences);
        EXPECT_EQ (pasted.getStep (0, 3).hi == 0.9f, c.sequences);

        // The row shows what its slot got; the slot shown and its name stay.
        EXPECT_DOUBLE_EQ (list.getRow (target).getGainSlider().getValue(), c.parameters ? 0.5 : 0.25);
        EXPECT_EQ (processor.getCurrentSlot(), 0);
        EXPECT_EQ (processor.soundSettingsList.get (target)->getName(), "Slot 4");
    }

    SlotClipboard::getClipboardFile().deleteFile();
}

TEST (SoundSelectView, APasteIntoTheSlotOnShowShowsEverywhere)
{
    SlotClipboard::getClipboardFile().deleteFile();
    EditorRig rig;
    auto& processor = rig.processor();
    processor.getSlotParameters (0)->setStep (1, 0, { 0.9f, 0.1f, false });

    auto& window = rig.openEditor();
    auto& list = window.getSlotList();
    list.getRow (0).menuItemChosen (3);
    processor.setCurrentSlot (5);
    EditorRig::pumpMessages();
    rig.drain();
    // Slot 5 has to show no file yet, or the path found after the paste would prove nothing.
    ASSERT_TRUE (window.getWaveform().getFilePath().isEmpty());

    list.getRow (5).menuItemChosen (5);
    EditorRig::pumpMessages();
    EXPECT_EQ (window.getWaveform().getFilePath(), rig.getSampleFile().getFullPathName());

    // The sequencer page reads the pasted steps from the queue. The controller is called
    // here, not through the message loop, where the window's own tick could drain it first.
    rig.drain();
    list.getRow (5).menuItemChosen (8);
    controllerOf (rig).changeListenerCallback (&list.getRow (5));
    StepListAddress address;
    // The queue was drained just before the paste, so the first address popped comes from it.
    ASSERT_TRUE (processor.displayQueues.stepLists.pop (address));
    EXPECT_EQ (address.slotParameters, processor.getSlotParameters (5));

    SlotClipboard::getClipboardFile().deleteFile();
}

TEST (SoundSelectView, ResetToDefaultEmptiesTheRowsSlot)
{
    EditorRig rig;
    auto& processor = rig.processor();
    constexpr int slot = 4;
    processor.sampleTable.setPath (slot, rig.getSampleFile().getFullPathName());
    processor.refreshSlots (slot, slot);
    processor.getRouteList (slot)->addRoute (ModRoute());
    processor.soundSettingsList.setName ("Tone", slot);
    processor.getSlotParameters (slot)->setNormalisedValue (14, 0.9);

    auto& window = rig.openEditor();
    auto& row = window.getSlotList().getRow (slot);
    // Confirms that the row shows the custom name first, so "Slot 5" below is a real change.
    ASSERT_EQ (row.getNameLabel().getText(), "Tone");

    // Item 9 resets the row's slot, index 4, though slot 0 is the current one; the last two checks
    // make sure slot 0 keeps its place and its sample.
    row.menuItemChosen (9);
    EditorRig::pumpMessages();
    rig.drain();

    EXPECT_TRUE (processor.sampleTable.getPath (slot).isEmpty());
    EXPECT_TRUE (processor.getRouteList (slot)->getAllRoutes().empty());
    EXPECT_EQ (processor.soundSettingsList.get (slot)->getName(), "Slot 5");
    EXPECT_EQ (row.getNameLabel().getText(), "Slot 5");
    EXPECT_DOUBLE_EQ (row.getGainSlider().getValue(), 0.25);
    EXPECT_EQ (processor.getCurrentSlot(), 0);
    EXPECT_EQ (processor.sampleTable.getPath (0), rig.getSampleFile().getFullPathName());
}

TEST (SoundSelectViewOnScreen, ClosingTheEditorWithARowMenuOpenLeavesNothingBehind)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";

    EditorRig rig;
    SlotClipboard::getClipboardFile().deleteFile();
    auto& desktop = juce::Desktop::getInstance();
    // Counted before the editor opens, so the final comparison covers whatever the editor and its
    // menu put on the desktop.
    const auto windowsBefore = desktop.getNumComponents();

    auto& row = rig.openEditor().getSlotList().getRow (2);
    row.mouseUp (mouseEventOn (row.getPlayButton(), { 2, 2 }, right));
    ASSERT_TRUE (row.isMenuOpen());
    ASSERT_GT (desktop.getNumComponents(), windowsBefore);

    rig.closeEditor();
    // Messages left over from the closed menu run here, with the row already gone.
    EditorRig::pumpMessages();

    EXPECT_EQ (desktop.getNumComponents(), windowsBefore);
    // No file means that dismissing the menu was not taken for a copy.
    EXPECT_FALSE (SlotClipboard::getClipboardFile().existsAsFile());
}
