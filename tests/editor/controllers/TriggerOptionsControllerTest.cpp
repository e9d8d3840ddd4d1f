// The trigger options' controller: what the two switches and the filter combo change, and
// what the view shows after the model changed.

#include "rig/EditorRig.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
    // Change messages are asynchronous and several may be merged into one callback, so the count
    // tells whether a change was announced, not how many there were.
    struct ChangeCount : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override     { ++count; }
        int count = 0;
    };

    // Counts the channels, 0 to 16, on which the note is held. A note released on its own channel
    // but still held on another therefore shows up as a count above 0.
    int keysOn (juce::MidiKeyboardState& keys, int note)
    {
        int channels = 0;
        for (int channel = 1; channel <= 16; ++channel)
            channels += keys.isNoteOn (channel, note) ? 1 : 0;
        return channels;
    }
}

TEST (TriggerOptionsController, EachControlChangesTheSlotOnShow)
{
    struct Case
    {
        const char* what;
        std::function<void (TriggerOptions&)> act;
        std::function<void (const SoundSettings&)> expect;
        bool refreshes;
    };

    // Combo ids start at 1, since JUCE keeps 0 for no selection, and filter types start at 0: id 3
    // must store type 2, and id 4 type 3. Each switch case also checks that the other switch kept
    // its default.
    const Case cases[] = {
        { "Click preview switches the waveform's click preview",
          [] (TriggerOptions& t) { t.getMousePreviewButton().triggerClick(); },
          [] (const SoundSettings& s) { EXPECT_FALSE (s.isMouseTriggerOn()); EXPECT_FALSE (s.isToggleModeOn()); },
          false },
        { "Toggle mode switches toggle mode",
          [] (TriggerOptions& t) { t.getToggleModeButton().triggerClick(); },
          [] (const SoundSettings& s) { EXPECT_TRUE (s.isToggleModeOn()); EXPECT_TRUE (s.isMouseTriggerOn()); },
          false },
        { "the combo chooses the filter type and the editor refreshes",
          [] (TriggerOptions& t) { t.getFilterTypeCombo().setSelectedId (3, juce::sendNotificationSync); },
          [] (const SoundSettings& s) { EXPECT_EQ (s.getFilterType(), 2); },
          true },
        { "Notch",
          [] (TriggerOptions& t) { t.getFilterTypeCombo().setSelectedId (4, juce::sendNotificationSync); },
          [] (const SoundSettings& s) { EXPECT_EQ (s.getFilterType(), 3); },
          true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorRig rig;
        // The slot is chosen before the editor opens, and it is not slot 0, so that a control
        // writing to a fixed first slot would be caught.
        rig.processor().setCurrentSlot (3);
        auto& view = rig.openEditor().getTriggerOptions();
        ChangeCount refreshes;
        // Listening starts after openEditor() has delivered the messages of the opening, so these
        // don't count as refreshes.
        rig.processor().addChangeListener (&refreshes);

        c.act (view);
        // triggerClick() posts the click as a message; until it is delivered the model is
        // unchanged.
        EditorRig::pumpMessages();
        c.expect (*rig.processor().soundSettingsList.get (3));
        EXPECT_EQ (refreshes.count > 0, c.refreshes);
        // The counter is destroyed before the rig, so it has to leave the processor's listener
        // list first.
        rig.processor().removeChangeListener (&refreshes);

        // Slot 0 must still hold the defaults: click preview on, toggle mode off, filter type 0.
        const auto& untouched = *rig.processor().soundSettingsList.get (0);
        EXPECT_TRUE (untouched.isMouseTriggerOn());
        EXPECT_FALSE (untouched.isToggleModeOn());
        EXPECT_EQ (untouched.getFilterType(), 0);
    }
}

TEST (TriggerOptionsController, LeavingToggleModeReleasesTheLatchedNotesOnEveryChannel)
{
    EditorRig rig;
    auto& button = rig.openEditor().getTriggerOptions().getToggleModeButton();
    auto& keys = rig.processor().toggleMode.keyboardState;

    // Slot 1 plays keys 24-35; key 50 belongs to slot 3.
    button.triggerClick();
    EditorRig::pumpMessages();
    ASSERT_TRUE (rig.processor().soundSettingsList.get (0)->isToggleModeOn());

    // Keys 24 and 35 are the two ends of the slot's range and channels 1 and 16 the ends of the
    // channel range, so a loop that stops one short on either leaves a note on. Key 50 must
    // survive.
    keys.noteOn (1, 24, 1.0f);
    keys.noteOn (9, 30, 1.0f);
    keys.noteOn (16, 35, 1.0f);
    keys.noteOn (2, 50, 1.0f);

    button.triggerClick();
    EditorRig::pumpMessages();
    EXPECT_FALSE (rig.processor().soundSettingsList.get (0)->isToggleModeOn());

    for (int note : { 24, 30, 35 })
        EXPECT_EQ (keysOn (keys, note), 0) << note;
    EXPECT_EQ (keysOn (keys, 50), 1) << "outside the slot's keys";

    // Switching it on again sends nothing.
    keys.noteOn (3, 28, 1.0f);
    button.triggerClick();
    EditorRig::pumpMessages();
    // Key 28 lies inside the slot's range, so a release sent on switching on would bring this
    // count to 0.
    EXPECT_EQ (keysOn (keys, 28), 1);
}

// With a minimum of 40 and a maximum of 30 no key is in the range. Key 35 lies between the two
// numbers, so code that swapped the bounds would release it and fail here.
TEST (TriggerOptionsController, AnEmptyKeyRangeReleasesNothing)
{
    EditorRig rig;
    auto& settings = rig.processor().soundSettingsList;
    settings.setNoteRangeMin (40, 0);
    settings.setNoteRangeMax (30, 0);
    settings.setToggleModeIsOn (true, 0);

    auto& keys = rig.processor().toggleMode.keyboardState;
    keys.noteOn (1, 35, 1.0f);

    auto& view = rig.openEditor().getTriggerOptions();
    // The button has to start switched on, or the click below would turn toggle mode on and no
    // release would be tried.
    ASSERT_TRUE (view.getToggleModeButton().getToggleState());
    view.getToggleModeButton().triggerClick();
    EditorRig::pumpMessages();

    EXPECT_FALSE (settings.get (0)->isToggleModeOn());
    EXPECT_EQ (keysOn (keys, 35), 1);
}

TEST (TriggerOptionsController, TheViewShowsTheSlotOnShow)
{
    EditorRig rig;
    auto& settings = rig.processor().soundSettingsList;
    settings.setMouseTriggerIsOn (false, 2);
    settings.setToggleModeIsOn (true, 2);
    settings.setFilterType (3, 2);

    auto& view = rig.openEditor().getTriggerOptions();
    // Slot 0 is on show and keeps its defaults, although slot 2 was changed before the editor
    // opened.
    EXPECT_TRUE (view.getMousePreviewButton().getToggleState());
    EXPECT_FALSE (view.getToggleModeButton().getToggleState());
    EXPECT_EQ (view.getFilterTypeCombo().getText(), "LP 12");

    rig.processor().setCurrentSlot (2);
    // Delivers the processor's pending change message at once, which is what brings the view up to
    // date.
    rig.processor().dispatchPendingMessages();
    EXPECT_FALSE (view.getMousePreviewButton().getToggleState());
    EXPECT_TRUE (view.getToggleModeButton().getToggleState());
    EXPECT_EQ (view.getFilterTypeCombo().getText(), "Notch");
    // Gives any notification that the refreshed controls may have posted the chance to reach the
    // model before the model is checked.
    EditorRig::pumpMessages();
    EXPECT_EQ (settings.get (2)->getFilterType(), 3) << "showing writes nothing back";
    EXPECT_TRUE (settings.get (2)->isToggleModeOn());
}
