/*
 * Feeds numeric boxes the way a user would and checks the stored value against the shown text.
 * Typed text goes through the box's label, whose synchronous notification makes the box parse,
 * limit and reformat the entry before type returns. Mouse handling is checked with a hand-made
 * release event. The note box differs in showing values as note names and in reading both names
 * and numbers.
 */
#include "MidiNoteNumberBox.h"
#include "NumberBox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <juce_audio_basics/juce_audio_basics.h>

namespace
{
    // Types into the box's label as the text editor would on return.
    void type (NumberBox& box, const juce::String& text)
    {
        auto* label = dynamic_cast<juce::Label*> (box.getChildComponent (0));
        // An ASSERT leaves only this helper, not the test that called it; the calling test still
        // goes on to its own checks.
        ASSERT_NE (label, nullptr);
        label->setText (text, juce::sendNotificationSync);
    }
}

TEST (NumberBox, DisplaysItsValue)
{
    struct Case { int decimals; double value; const char* suffix; const char* shown; };

    // Whole numbers round halves to the even neighbour, 12.5 to 12 and 13.5 to 14. A negative
    // count of decimals acts like 0, so 99.7 shows as 100.
    for (auto c : { Case { 0, 12.5, "", "12" },       Case { 0, 13.5, "", "14" },
                    Case { 2, 12.5, "", "12.50" },    Case { 2, 12.5, "%", "12.50%" },
                    Case { 0, 12.5, " ms", "12 ms" }, Case { -1, 99.7, "", "100" },
                    Case { 1, 0.04, "", "0.0" },      Case { 3, 100.0, "", "100.000" } })
    {
        SCOPED_TRACE (c.shown);
        NumberBox box ("box");
        box.setSuffix (c.suffix);
        box.setDecimalPlaces (c.decimals);
        box.setValueAndUpdate (c.value, juce::dontSendNotification);

        EXPECT_EQ (box.getDisplayText(), c.shown);
    }

    EXPECT_EQ (NumberBox ("fresh").getDisplayText(), "50.00");
}

TEST (NumberBox, ReadsTypedNumbers)
{
    struct Case { const char* suffix; const char* typed; double value; const char* shown; };

    // A second point or a comma ends the number, but letters reject the entry as a whole: 1.5.5
    // gives 1.5, while 12abc leaves the value at 50 and its own text on view. Blank entries also
    // keep 50 but bring its text back.
    for (auto c : { Case { "", "42", 42.0, "42.00" },
                    Case { "", "  7.25 ", 7.25, "7.25" },
                    Case { "", "1,5", 1.0, "1.00" },          // a comma ends the number
                    Case { "", "-3", 0.0, "0.00" },           // clamped to the range
                    Case { "", "250", 100.0, "100.00" },
                    Case { "", "1.5.5", 1.5, "1.50" },
                    Case { "%", "60%", 60.0, "60.00%" },      // the shown suffix is typed back
                    Case { "%", "12.50 %", 12.5, "12.50%" },
                    Case { " ms", "12 ms", 12.0, "12.00 ms" },
                    Case { "%", "%", 50.0, "50.00%" },        // nothing but the suffix
                    Case { "", "", 50.0, "50.00" },           // blank: no change, value shown again
                    Case { "", "   ", 50.0, "50.00" },
                    Case { "", "abc", 50.0, "abc" },          // not a number: the text stays
                    Case { "", "12abc", 50.0, "12abc" },
                    Case { "", "99999999999999999999999999", 100.0, "100.00" } })
    {
        SCOPED_TRACE (juce::String ("typed '") + c.typed + "'");
        NumberBox box ("box");
        box.setSuffix (c.suffix);
        box.setValueAndUpdate (50.0, juce::dontSendNotification);

        type (box, c.typed);

        EXPECT_EQ (box.getValue(), c.value);
        EXPECT_EQ (box.getDisplayText(), c.shown);
    }
}

TEST (NumberBoxOnScreen, OnlyAClickOpensTheTextEditor)
{
    // A drag that ends where it began is a drag: typing must not start under the fingers.
    struct Case { const char* what; juce::Point<float> release; bool dragged; bool editing; };

    // The third case releases exactly at the press point, so distance cannot tell it from a click;
    // only the dragged flag can.
    for (auto c : { Case { "click",                        { 10.0f, 8.0f }, false, true },
                    Case { "click with a little jitter",   { 11.0f, 8.0f }, false, true },
                    Case { "drag back to the start",       { 10.0f, 8.0f }, true,  false },
                    Case { "drag away",                    { 10.0f, 40.0f }, true, false } })
    {
        SCOPED_TRACE (c.what);
        NumberBox box ("box");
        box.setBounds (0, 0, 60, 20);

        // On screen where there is one: only a shown editor can take the keyboard focus.
        juce::Component window;
        window.setSize (60, 20);
        // The window does not own the box; declared later, it is destroyed first and lets go of
        // its child.
        window.addAndMakeVisible (box);

        if (std::getenv ("DISPLAY") != nullptr)
        {
            window.addToDesktop (0);
            window.setVisible (true);
        }

        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto now = juce::Time::getCurrentTime();
        const juce::Point<float> press (10.0f, 8.0f);
        const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
        const juce::MouseEvent release (source, c.release, left, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &box, &box,
                                        now, press, now, 1, c.dragged);

        // Calls the handler directly with no mouseDown before it, so the outcome rests on this
        // event alone.
        box.mouseUp (release);

        auto* label = dynamic_cast<juce::Label*> (box.getChildComponent (0));
        ASSERT_NE (label, nullptr);
        EXPECT_EQ (label->isBeingEdited(), c.editing);
    }
}

TEST (MidiNoteNumberBox, ShowsNoteNames)
{
    MidiNoteNumberBox box ("note");
    EXPECT_EQ (box.getDisplayText(), "C3");

    for (int note = 0; note < 128; ++note)
    {
        box.setValueAndUpdate (note, juce::dontSendNotification);
        // Sharps, with octave numbers that put middle C, note 60, in octave 3.
        ASSERT_EQ (box.getDisplayText(), juce::MidiMessage::getMidiNoteName (note, true, true, 3)) << note;
    }

    struct Case { double value; const char* shown; };

    // Names use the nearest note within 0 to 127: 60.6 becomes 61, and 300 becomes 127, which is G
    // in octave 127 / 12 - 2 = 8.
    for (auto c : { Case { 60.4, "C3" }, Case { 60.6, "C#3" }, Case { -4.0, "C-2" }, Case { 300.0, "G8" } })
    {
        box.setValueAndUpdate (c.value, juce::dontSendNotification);
        EXPECT_EQ (box.getDisplayText(), c.shown) << c.value;
    }

    EXPECT_EQ (box.getNoteName (-20), "C-2");
    EXPECT_EQ (box.getNoteName (1000), "G8");
}

TEST (MidiNoteNumberBox, ReadsTypedNamesAndNumbers)
{
    struct Case { const char* typed; double value; };

    // A name counts 12 * (octave + 2) plus its step in the scale: a-1 is 12 + 9 = 21, and a
    // missing octave means 0, so C is 24. G9 would be 139 and stops at 127. A typed 61.4 keeps its
    // fraction. Flats, H and inner spaces are not read and leave 50.
    for (auto c : { Case { "60", 60.0 },   Case { "61.4", 61.4 }, Case { "c#3", 61.0 },  Case { "C#3", 61.0 },
                    Case { "  D3", 62.0 }, Case { "a-1", 21.0 },  Case { "C", 24.0 },    Case { "G9", 127.0 },
                    Case { "C-2", 0.0 },   Case { "200", 127.0 }, Case { "-5", 0.0 },
                    Case { "C99999999999", 127.0 }, Case { "C-99999999999", 0.0 },
                    Case { "C# 3", 50.0 }, Case { "Db3", 50.0 },  Case { "H2", 50.0 },   Case { "", 50.0 } })
    {
        SCOPED_TRACE (juce::String ("typed '") + c.typed + "'");
        MidiNoteNumberBox box ("note");
        box.setValueAndUpdate (50.0, juce::dontSendNotification);

        type (box, c.typed);

        EXPECT_DOUBLE_EQ (box.getValue(), c.value);
    }

    MidiNoteNumberBox box ("note");
    type (box, "a-1");
    EXPECT_EQ (box.getDisplayText(), "A-1") << "a typed number or name shows as a note name";
}
