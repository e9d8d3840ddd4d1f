// Notes, controllers and the pedal as they are typed on the command line.

#include "NoteSequence.h"

#include <gtest/gtest.h>

// C3 is 60 and octaves start at -2, so C-2 is 0 and G8 is (8 + 2) * 12 + 7 = 127. One semitone
// beyond either end, G#8 or Cb-2, gives -1, the answer for all unusable text.
TEST (NoteSequenceTest, NotesByNumberOrName)
{
    const std::pair<const char*, int> notes[] =
    {
        { "60", 60 }, { "C3", 60 }, { "c3", 60 }, { "C#3", 61 }, { "Db3", 61 }, { "Bb2", 58 }, { "B2", 59 },
        { "F#4", 78 }, { "C-2", 0 }, { "G8", 127 }, { "0", 0 }, { "127", 127 },
        { "G#8", -1 }, { "Cb-2", -1 }, { "128", -1 }, { "-1", -1 }, { "H3", -1 }, { "C", -1 }, { "C3.5", -1 },
        { "C+3", -1 }, { "", -1 }, { "3C", -1 },
    };

    for (auto& [text, note] : notes)
        EXPECT_EQ (NoteSequence::parseNote (text), note) << text;
}

TEST (NoteSequenceTest, ReadsEveryKindOfEvent)
{
    juce::MidiMessageSequence sequence;
    juce::String error;

    // A note is name, start, length and velocity; E3 leaves out the velocity and gets 100. A
    // controller without a time, like 7 here, lands at 0.
    ASSERT_TRUE (NoteSequence::addNotes ("C3:0:1.5:90, E3:0.5:1", sequence, error)) << error;
    ASSERT_TRUE (NoteSequence::addControllers ("1:127:0.25,7:100", sequence, error)) << error;
    ASSERT_TRUE (NoteSequence::addSustain ("0.5:2", sequence, error)) << error;

    struct Event { double time; bool isNoteOn; int number, value; };
    // Events at equal times are expected in the order they were added. 64 is both E3's note number
    // and the sustain pedal's controller: E3 ends at 0.5 + 1 = 1.5, the pedal at 0.5 + 2 = 2.5.
    const Event expected[] =
    {
        { 0.0, true, 60, 90 }, { 0.0, false, 7, 100 }, { 0.25, false, 1, 127 }, { 0.5, true, 64, 100 },
        { 0.5, false, 64, 127 }, { 1.5, false, 60, 0 }, { 1.5, false, 64, 0 }, { 2.5, false, 64, 0 },
    };

    ASSERT_EQ (sequence.getNumEvents(), 8);

    for (int i = 0; i < 8; ++i)
    {
        const auto& message = sequence.getEventPointer (i)->message;
        EXPECT_EQ (message.getTimeStamp(), expected[i].time) << i;
        EXPECT_EQ (message.getChannel(), 1) << i;

        if (expected[i].isNoteOn)
        {
            EXPECT_TRUE (message.isNoteOn()) << i;
            EXPECT_EQ (message.getNoteNumber(), expected[i].number) << i;
            EXPECT_EQ (message.getVelocity(), expected[i].value) << i;
        }
        else if (message.isController())
        {
            EXPECT_EQ (message.getControllerNumber(), expected[i].number) << i;
            EXPECT_EQ (message.getControllerValue(), expected[i].value) << i;
        }
        else
        {
            EXPECT_TRUE (message.isNoteOff()) << i;
            EXPECT_EQ (message.getNoteNumber(), expected[i].number) << i;
        }
    }

    // The pedal's release counts too, a second after the last note ends.
    EXPECT_EQ (NoteSequence::getEndTime (sequence), 2.5);
}

TEST (NoteSequenceTest, ABadItemChangesNothing)
{
    juce::MidiMessageSequence sequence;
    juce::String error;
    ASSERT_TRUE (NoteSequence::addNotes ("C3:0:1", sequence, error));

    // The first text opens with a good item, so adding items before all are checked would leave
    // four events instead of two. Velocities 0 and 128 lie just outside the accepted range.
    for (auto* bad : { "E3:0:1,G3:0", "E3:0:0", "E3:-1:1", "E3:0:1:0", "E3:0:1:128", "E3:0:1:100:5", "E3:1e2:1", "," })
    {
        EXPECT_FALSE (NoteSequence::addNotes (bad, sequence, error)) << bad;
        EXPECT_EQ (sequence.getNumEvents(), 2) << bad;
    }

    for (auto* bad : { "1", "128:0", "1:128", "1:0:-1", "a:1" })
        EXPECT_FALSE (NoteSequence::addControllers (bad, sequence, error)) << bad;

    for (auto* bad : { "1", "0:0", "0:1:2", "-1:1" })
        EXPECT_FALSE (NoteSequence::addSustain (bad, sequence, error)) << bad;

    // The controller and pedal loops check only the return value, so this count covers them: still
    // just C3's on and off.
    EXPECT_EQ (sequence.getNumEvents(), 2);
}
