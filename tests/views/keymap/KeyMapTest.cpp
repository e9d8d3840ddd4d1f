// The Key Map page on the real window: the note boxes and the keyboard edit the slot's key
// map, the keyboard plays at a fixed velocity, and a refresh shows without writing back.

#include "rig/EditorOnScreen.h"
#include "rig/EditorRig.h"

#include "keymap/KeyMapTab.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
    // Opens an editor on the key map page and keeps short names for the parts the tests touch.
    // Every reference but settings points into the window, so once rig.closeEditor() has run only
    // the rig and what belongs to its processor may still be used.
    struct KeyMapRig
    {
        KeyMapRig()
            : window (rig.openEditor()),
              keyMap (window.getSlotTabs().getKeyMapTab().getKeyMapSetup()),
              pitch (window.getSlotTabs().getKeyMapTab().getPitchSetup()),
              settings (*rig.processor().soundSettingsList.get (0))
        {
            // triggerClick() only posts the click, so the messages must be pumped before the page
            // at tab index 3 is really showing.
            window.getSlotTabs().getTab (3).triggerClick();
            EditorRig::pumpMessages();
        }

        // sendChangeMessage() is asynchronous. Dispatching the pending message straight away makes
        // the listeners run before this returns, so a test can change the settings, call refresh()
        // and then look at the boxes.
        void refresh()
        {
            rig.processor().sendChangeMessage();
            rig.processor().dispatchPendingMessages();
        }

        /** A click on a key with modifiers; false when the keyboard played it. */
        bool clickKey (int note, juce::ModifierKeys mods)
        {
            auto& keyboard = keyMap.getKeyboard();
            // The framework's callback returns true to let the key sound, hence the negation. The
            // note itself is started by the framework code that normally calls this, so calling it
            // directly tests the decision and the edit, not the sound.
            const auto handled = ! keyboard.mouseDownOnKey (note, mouseEventOn (keyboard, {}, mods));
            EditorRig::pumpMessages();
            return handled;
        }

        // Must stay the first member: members are initialised in the order of declaration, and the
        // references below are all taken from this rig.
        EditorRig rig;
        MainPlugWindow& window;
        KeyMapSetup& keyMap;
        PitchSetup& pitch;
        SoundSettings& settings;
    };

    // Each set includes its mouse button, as the modifiers of a real press do; the right button's
    // set therefore has no left flag.
    const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
    const juce::ModifierKeys shift (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier);
    const juce::ModifierKeys ctrl (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier);
    const juce::ModifierKeys alt (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier);
    const juce::ModifierKeys right (juce::ModifierKeys::rightButtonModifier);
    const juce::ModifierKeys shiftAlt (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier
                                       | juce::ModifierKeys::altModifier);
    const juce::ModifierKeys ctrlAlt (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier
                                      | juce::ModifierKeys::altModifier);
}

TEST (KeyMapSetup, KeyClicksAndBoxesEditTheKeyMap)
{
    struct Case
    {
        const char* what;
        int note;
        juce::ModifierKeys mods;
        int min, centre, max;   // slot 1's map starts at 24, 24, 35
    };

    // The limits come from the other end of the range: Shift on 50 gives 35 because the highest
    // key is 35, and Alt on 10 gives 24. The centre has no such limit, so 70 is kept. The last two
    // rows fix the precedence: were Alt to win over Shift on key 30, the result would be 24, 24,
    // 30 instead of 30, 24, 35.
    const Case cases[] = {
        { "Shift sets the lowest key", 28, shift, 28, 24, 35 },
        { "Shift above the range stops at its top", 50, shift, 35, 24, 35 },
        { "Ctrl sets the centre, also outside the range", 70, ctrl, 24, 70, 35 },
        { "Alt sets the highest key", 40, alt, 24, 24, 40 },
        { "Alt below the range stops at its bottom", 10, alt, 24, 24, 24 },
        { "the right button does what Alt does", 47, right, 24, 24, 47 },
        { "Shift with Alt is Shift", 30, shiftAlt, 30, 24, 35 },
        { "Ctrl with Alt is Ctrl", 30, ctrlAlt, 24, 30, 35 },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A new rig for each case, because the expected numbers assume the starting map of 24, 24,
        // 35 and not what the previous click left.
        KeyMapRig k;
        EXPECT_TRUE (k.clickKey (c.note, c.mods));
        EXPECT_EQ (k.settings.getNoteRangeMin(), c.min);
        EXPECT_EQ (k.settings.getCentreNote(), c.centre);
        EXPECT_EQ (k.settings.getNoteRangeMax(), c.max);
        // The boxes are compared as well as the settings, since a click has to reach both. Slider
        // values are doubles, so they are rounded before being compared with notes.
        EXPECT_EQ (juce::roundToInt (k.keyMap.getMinBox().getValue()), c.min);
        EXPECT_EQ (juce::roundToInt (k.keyMap.getCentreBox().getValue()), c.centre);
        EXPECT_EQ (juce::roundToInt (k.keyMap.getMaxBox().getValue()), c.max);
    }

    // The boxes: each range follows the other's value, and the model stays ordered.
    KeyMapRig k;
    // The synchronous notification runs the box's listeners inside setValue(), so the settings can
    // be checked without pumping messages.
    k.keyMap.getMaxBox().setValue (30.0, juce::sendNotificationSync);
    EXPECT_EQ (k.settings.getNoteRangeMax(), 30);
    EXPECT_EQ (k.keyMap.getMinBox().getMaximum(), 30.0);
    // The lowest key's box now ends at 30, so 100 is cut to 30 before it reaches the settings. The
    // range is then the single key 30, which is allowed.
    k.keyMap.getMinBox().setValue (100.0, juce::sendNotificationSync);
    EXPECT_EQ (k.settings.getNoteRangeMin(), 30);
    EXPECT_EQ (k.keyMap.getMaxBox().getMinimum(), 30.0);
    // 61 lies far outside the range of 30 to 30 and is still accepted, just as a Ctrl click
    // outside the range is.
    k.keyMap.getCentreBox().setValue (61.0, juce::sendNotificationSync);
    EXPECT_EQ (k.settings.getCentreNote(), 61);
    EXPECT_EQ (k.keyMap.getKeyboard().getCentreNote(), 61);
}

// False from clickKey() means that the page left the click to the keyboard. The three notes must
// then still hold their starting values, or playing a key would also edit the map.
TEST (KeyMapSetup, APlainClickIsLeftToTheKeyboardToPlayOnChannel1)
{
    KeyMapRig k;
    auto& keyboard = k.keyMap.getKeyboard();

    EXPECT_FALSE (k.clickKey (60, left));
    EXPECT_EQ (keyboard.getMidiChannel(), 1);

    EXPECT_EQ (k.settings.getNoteRangeMin(), 24);
    EXPECT_EQ (k.settings.getCentreNote(), 24);
    EXPECT_EQ (k.settings.getNoteRangeMax(), 35);
}

TEST (KeyMapSetup, ARefreshShowsEverySlotWithoutWritingItBack)
{
    struct Case
    {
        int min, max, centre;
    };

    // Ranges at the edges keep a box range at least a note wide; every refresh moves the boxes.
    const Case cases[] = { { 0, 0, 0 }, { 127, 127, 127 }, { 0, 127, 64 }, { 90, 100, 95 }, { 24, 35, 24 } };

    // One rig serves all the cases on purpose, so each refresh starts from the box limits of the
    // one before. Going from 0, 0 to 127, 127 fails if a box gets its new value while its old
    // limits still apply, because the value would be cut to them.
    KeyMapRig k;

    for (auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.min) + ".." + juce::String (c.max));
        // The settings take each value as given, even while the pair is out of order: in the
        // second case the lowest key becomes 127 while the highest is still 0.
        k.settings.setNoteRangeMin (c.min);
        k.settings.setNoteRangeMax (c.max);
        k.settings.setCentreNote (c.centre);
        k.refresh();
        EditorRig::pumpMessages();

        EXPECT_EQ (juce::roundToInt (k.keyMap.getMinBox().getValue()), c.min);
        EXPECT_EQ (juce::roundToInt (k.keyMap.getMaxBox().getValue()), c.max);
        EXPECT_EQ (juce::roundToInt (k.keyMap.getCentreBox().getValue()), c.centre);
        // With a map of 0, 0 the limit for the lowest key's box cannot simply be the highest key,
        // since a range from 0 to 0 has no width. The same happens to the other box at 127, 127.
        EXPECT_LT (k.keyMap.getMinBox().getMinimum(), k.keyMap.getMinBox().getMaximum());
        EXPECT_LT (k.keyMap.getMaxBox().getMinimum(), k.keyMap.getMaxBox().getMaximum());

        // The range is on screen.
        const auto first = k.keyMap.getKeyboard().getLowestVisibleKey();
        EXPECT_LE (first, c.max);

        // Read again after the refresh: a box that notified its listeners while being moved would
        // have written its own value, possibly a limited one, over the stored map.
        EXPECT_EQ (k.settings.getNoteRangeMin(), c.min);
        EXPECT_EQ (k.settings.getNoteRangeMax(), c.max);
        EXPECT_EQ (k.settings.getCentreNote(), c.centre);
    }

    // A slot whose stored map is out of order is shown, not repaired behind the user's back.
    k.settings.setNoteRangeMin (100);
    k.settings.setNoteRangeMax (20);
    k.refresh();
    EditorRig::pumpMessages();
    EXPECT_EQ (k.settings.getNoteRangeMin(), 100);
    EXPECT_EQ (k.settings.getNoteRangeMax(), 20);
}

TEST (PitchSetup, BoxesAndSwitchEditTheTuningAndARefreshShowsIt)
{
    KeyMapRig k;
    auto& coarse = k.pitch.getCoarseBox();
    auto& fine = k.pitch.getFineBox();
    auto& tracking = k.pitch.getTrackingSwitch();

    coarse.setValue (7.0, juce::sendNotificationSync);
    fine.setValue (-13.0, juce::sendNotificationSync);
    // Tracking starts switched on, so one click has to leave it off. The click is posted, which is
    // why the check waits for the pump.
    tracking.triggerClick();
    EditorRig::pumpMessages();
    EXPECT_EQ (k.settings.getSemitonesTune(), 7);
    EXPECT_EQ (k.settings.getCentsTune(), -13);
    EXPECT_FALSE (k.settings.doesPitchTrackKeys());

    // Typed values beyond the boxes' ranges stop at their limits; text that is no number is no change.
    const std::pair<const char*, int> typedCoarse[] = { { "20", 12 }, { "-99", -12 }, { "abc", -12 }, { "3", 3 } };

    for (auto [text, expected] : typedCoarse)
    {
        SCOPED_TRACE (text);
        coarse.labelTextChanged (nullptr);   // the label's own text first: nothing changes
        // The slider's text field is its first child here. Setting the label's text with a
        // notification takes the same path as a finished edit by the user, and the assertion stops
        // the test before a null label is used.
        auto* label = dynamic_cast<juce::Label*> (coarse.getChildComponent (0));
        ASSERT_NE (label, nullptr);
        label->setText (text, juce::sendNotificationSync);
        EditorRig::pumpMessages();
        EXPECT_EQ (k.settings.getSemitonesTune(), expected);
    }

    // A slot stored beyond the box's range shows at its limit and keeps its value.
    k.settings.setCentsTune (80);
    k.settings.setSemitonesTune (-2);
    k.settings.setPitchTracksKeys (true);
    k.refresh();
    EditorRig::pumpMessages();
    EXPECT_EQ (fine.getValue(), 50.0);
    EXPECT_EQ (coarse.getValue(), -2.0);
    EXPECT_TRUE (tracking.getToggleState());
    // Showing 50 must not store 50: opening the page on such a slot would otherwise change its
    // tuning from 80 cents.
    EXPECT_EQ (k.settings.getCentsTune(), 80);
}

TEST (KeyMapTab, EveryPixelOfTheKeyboardTakesItsOwnClicks)
{
    // The pitch setup lies over the key map's upper right quarter, never over its keyboard.
    KeyMapRig k;
    auto& tab = k.window.getSlotTabs().getKeyMapTab();
    auto& keyboard = k.keyMap.getKeyboard();

    for (auto size : { juce::Point<int> (MainPlugWindow::defaultWidth, MainPlugWindow::defaultHeight),
                       juce::Point<int> (MainPlugWindow::minWidth, MainPlugWindow::minHeight),
                       juce::Point<int> (MainPlugWindow::maxWidth, MainPlugWindow::maxHeight) })
    {
        SCOPED_TRACE (size.toString());
        k.window.setSize (size.x, size.y);
        // getComponentAt() below takes coordinates of the tab, so the keyboard's bounds are
        // converted to them first.
        const auto area = tab.getLocalArea (&keyboard, keyboard.getLocalBounds());
        // With an empty area the loops would not run at all and the test would pass without
        // looking at a pixel.
        ASSERT_FALSE (area.isEmpty());

        // Goes through every column but only the top four rows, the ones that something laid over
        // the keyboard from above reaches first. Children of the keyboard count as the keyboard
        // itself.
        for (int x = area.getX(); x < area.getRight(); ++x)
            for (int y = area.getY(); y < area.getY() + 4; ++y)
                if (auto* under = tab.getComponentAt (x, y); under != &keyboard && ! keyboard.isParentOf (under))
                    FAIL() << "at " << x << ", " << y << " the keyboard lies under "
                           << (under == &k.pitch || k.pitch.isParentOf (under) ? "the pitch setup" : "another component");
    }

    // The editor stores its size when it closes: the next editor opens at the default one.
    k.window.setSize (MainPlugWindow::defaultWidth, MainPlugWindow::defaultHeight);
}

TEST (KeyMapTab, Pictures)
{
    KeyMapRig k;
    // Taken before any change and from the same editor, so a difference between the two sets comes
    // from the new settings being drawn.
    const auto unedited = k.rig.takePictures();
    k.settings.setNoteRangeMin (48);
    k.settings.setNoteRangeMax (67);
    k.settings.setCentreNote (60);
    k.settings.setSemitonesTune (-5);
    k.settings.setCentsTune (12);
    k.settings.setPitchTracksKeys (false);
    k.refresh();
    EditorRig::pumpMessages();
    const auto edited = k.rig.takePictures();
    EXPECT_TRUE (EditorRig::differ (edited, unedited));
    EXPECT_TRUE (EditorRig::writePictures ("key-map-edited", edited));
}

TEST (KeyMapSetup, TheKeyboardPlaysTheInstrumentOnChannel1AndShowsItsKeys)
{
    KeyMapRig k;
    auto& keyboard = k.keyMap.getKeyboard();
    auto& played = keyboard.getPlayedKeys();
    // Belongs to the processor and so outlives the editor, unlike keyboard and played, which must
    // not be touched after closeEditor().
    const auto& held = k.rig.processor().toggleMode.heldKeys;

    // What the keyboard does with a plain click and its release.
    played.noteOn (keyboard.getMidiChannel(), 60, keyboard.velocity);
    // The second argument is a mask of MIDI channels with channel 1 in bit 0. The next check uses
    // the other fifteen bits, so a note that also arrived on another channel would be noticed.
    EXPECT_TRUE (held.isDown (60, 1 << 0));
    EXPECT_FALSE (held.isDown (60, 0xffff & ~1));

    played.noteOff (keyboard.getMidiChannel(), 60, keyboard.velocity);
    EXPECT_FALSE (held.isDown (60));

    // A key still down when the editor goes is released on the instrument.
    played.noteOn (keyboard.getMidiChannel(), 62, keyboard.velocity);
    // Without this, the check after closing would also pass if the key had never gone down.
    ASSERT_TRUE (held.isDown (62));
    k.rig.closeEditor();
    EXPECT_FALSE (held.isDown (62));

    // Keys the host holds are the instrument's, on any channel.
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (5, 72, 0.8f), 0);
    k.rig.processBlock (midi);
    // Channel 5 is bit 4 of the mask.
    EXPECT_TRUE (held.isDown (72, 1 << 4));
}

TEST (KeyMapKeyboardOnScreen, APressWithAModifierOrTheRightButtonPlaysNothingWhileItDrags)
{
    // Through the X server: the framework's keyboard starts a note on any move of a held
    // button (its drag-to-key path), one pixel on the pressed key included.
    struct NotesPlayed : juce::MidiKeyboardState::Listener
    {
        void handleNoteOn (juce::MidiKeyboardState*, int, int note, float) override     { notes.push_back (note); }
        void handleNoteOff (juce::MidiKeyboardState*, int, int, float) override           {}
        std::vector<int> notes;
    };

    // Counts releases so that the test can wait for the last event of a drag instead of guessing
    // how long the X server takes.
    struct Releases : juce::MouseListener
    {
        void mouseUp (const juce::MouseEvent&) override     { ++count; }
        int count = 0;
    };

    struct Case
    {
        const char* what;
        std::optional<RealPointer::Key> key;
        int button;
        int note;
        int min, centre, max;      // slot 1's map starts at 24, 24, 35
        std::vector<int> played;
    };

    // Each drag ends three keys above the pressed one, yet the map must show the pressed key: 28
    // with Shift gives a lowest key of 28, not 31. The plain press expects 28 once, although the
    // pointer also moves a pixel on that key, and then 31; keys 29 and 30 are jumped over in one
    // move.
    const Case cases[] = {
        { "Shift", RealPointer::Key::shift, 1, 28, 28, 24, 35, {} },
        { "Ctrl", RealPointer::Key::control, 1, 31, 24, 31, 35, {} },
        { "Alt", RealPointer::Key::alt, 1, 33, 24, 24, 33, {} },
        { "the right button", std::nullopt, 3, 33, 24, 24, 33, {} },
        { "a plain press plays what it passes", std::nullopt, 1, 28, 24, 24, 35, { 28, 31 } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        KeyMapRig k;
        // The screen uses both the pointer and the window, so it is declared last and is destroyed
        // before them.
        RealPointer pointer;
        EditorOnScreen screen (k.window, pointer);
        ASSERT_TRUE (screen.getProblem().isEmpty()) << screen.getProblem();

        auto& keyboard = k.keyMap.getKeyboard();
        NotesPlayed played;
        Releases releases;
        keyboard.getPlayedKeys().addListener (&played);
        keyboard.addMouseListener (&releases, false);

        const auto keyCentre = [&] (int note) { return keyboard.getRectangleForKey (note).getCentre().toInt(); };
        // Both keys must be in the visible part of the keyboard, or the pointer would press or end
        // somewhere else. Key note + 3 is where the drag ends.
        ASSERT_TRUE (keyboard.getLocalBounds().contains (keyCentre (c.note)));
        ASSERT_TRUE (keyboard.getLocalBounds().contains (keyCentre (c.note + 3)));
        ASSERT_TRUE (screen.pointAt (keyboard, keyCentre (c.note)));

        // The key goes down before the button, so that the press already carries the modifier.
        if (c.key.has_value())
            pointer.holdKey (*c.key);

        pointer.press (c.button);
        pointer.moveTo (screen.onScreen (keyboard, keyCentre (c.note) + juce::Point<int> (1, 0)));
        pointer.moveTo (screen.onScreen (keyboard, keyCentre (c.note + 3)));
        pointer.release (c.button);

        // The release is sent last. Once it has arrived, the press and both moves have been
        // handled and the list of notes is complete.
        EXPECT_TRUE (runMessageLoopUntil ([&] { return releases.count > 0; })) << "the release never came";

        if (c.key.has_value())
        {
            EXPECT_TRUE (pointer.releaseKey (*c.key));
        }

        EXPECT_EQ (played.notes, c.played);
        EXPECT_EQ (k.settings.getNoteRangeMin(), c.min);
        EXPECT_EQ (k.settings.getCentreNote(), c.centre);
        EXPECT_EQ (k.settings.getNoteRangeMax(), c.max);

        // Both listeners are locals that die before the rig does, so they are taken off while the
        // keyboard still exists.
        keyboard.removeMouseListener (&releases);
        keyboard.getPlayedKeys().removeListener (&played);
    }
}
