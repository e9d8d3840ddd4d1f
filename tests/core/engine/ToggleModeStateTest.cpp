/*
 * Runs note events through the toggle-mode stage and then the synthesiser, block by block, and
 * checks which events get through and which notes are left sounding. In a toggle slot the first
 * press latches a note, its release is swallowed, and the next press brings a release that ends
 * it. runBlock carries out one such block on a processor that keeps its state between calls, so
 * the order of the calls is part of each test. The later tests also look at the keyboard state and
 * at notes queued by the editor.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestRig.h"

#include <ostream>
#include <vector>

namespace
{
    constexpr int note = 24;    // in slot 0's key range, 24-35

    // A note message cut down to what the tests compare. Velocity is left out, so a change of
    // velocity alone would not fail a comparison.
    struct Event
    {
        int position;
        bool isNoteOn;
        int channel;
        int note;

        bool operator== (const Event& other) const
        {
            return position == other.position && isNoteOn == other.isNoteOn
                && channel == other.channel && this->note == other.note;
        }
    };

    void PrintTo (const Event& e, std::ostream* os)
    {
        *os << (e.isNoteOn ? "on" : "off") << " ch" << e.channel << " " << e.note << " @" << e.position;
    }

    // The defaults are channel 1 and note 24, so on (10) presses the latching key at sample 10.
    Event on (int position, int channel = 1, int number = note)    { return { position, true, channel, number }; }
    Event off (int position, int channel = 1, int number = note)   { return { position, false, channel, number }; }

    // What the processor does with a block's MIDI, keeping what reaches the synthesiser.
    std::vector<Event> runBlock (HostInterface& processor, const std::vector<Event>& input)
    {
        juce::MidiBuffer midi;

        for (const auto& e : input)
            midi.addEvent (e.isNoteOn ? juce::MidiMessage::noteOn (e.channel, e.note, 0.8f)
                                      : juce::MidiMessage::noteOff (e.channel, e.note), e.position);

        // The result is held by reference and used twice: copied into output for the comparison,
        // then played by the synthesiser.
        const auto& synthMidi = processor.toggleMode.processNextMidiBuffer (midi, EngineTest::ProcessorRig::blockSize);

        std::vector<Event> output;

        for (const auto event : synthMidi)
        {
            const auto message = event.getMessage();
            // Whatever is not a note-on is recorded as an off, including a note-on with velocity
            // 0.
            output.push_back ({ event.samplePosition, message.isNoteOn(), message.getChannel(), message.getNoteNumber() });
        }

        juce::AudioBuffer<float> audio (2, EngineTest::ProcessorRig::blockSize);
        audio.clear();
        // The synthesiser has to play the block before the next one is rewritten, because the
        // rewriting depends on which notes sound by then. The audio itself is thrown away.
        processor.synth.renderNextBlock (audio, synthMidi, 0, EngineTest::ProcessorRig::blockSize);
        return output;
    }
}

//==============================================================================
struct ToggleBlock
{
    std::vector<Event> input, expected;
};

struct ToggleCase
{
    const char* name;
    bool secondToggleSlot;      // slot 1 latches the same note as well
    // Run in order on one processor, so a block's expected events depend on the blocks before it.
    std::vector<ToggleBlock> blocks;
};

void PrintTo (const ToggleCase& c, std::ostream* os)    { *os << c.name; }

class ToggleRewrite : public ::testing::TestWithParam<ToggleCase> {};

TEST_P (ToggleRewrite, LatchesNotesOfToggleSlots)
{
    const auto& c = GetParam();
    EngineTest::ProcessorRig rig (2);
    auto& settings = rig.processor.soundSettingsList;
    settings.setToggleModeIsOn (true, 0);

    if (c.secondToggleSlot)
    {
        // Takes the lower end of slot 1's range down to 0, so that note 24 falls into both slots.
        settings.setNoteRangeMin (0, 1);
        settings.setToggleModeIsOn (true, 1);
    }

    for (size_t b = 0; b < c.blocks.size(); ++b)
        EXPECT_EQ (runBlock (rig.processor, c.blocks[b].input), c.blocks[b].expected) << "block " << b;
}

// In the second case the release at 100 vanishes and the note stays latched; the press at 5 then
// passes with an added release at 7, two samples later. Two slots on one note still give a single
// added release. Note 26 lies in the toggle range too, yet its press survives beside the swallowed
// release at the same position. Note 40 lies outside 24-35 and keeps its release.
INSTANTIATE_TEST_SUITE_P (Cases, ToggleRewrite, ::testing::Values (
    // Not sounding when the block is rewritten: both pass.
    ToggleCase { "pressAndReleaseInOneBlock", false, { { { on (10), off (200) }, { on (10), off (200) } } } },
    ToggleCase { "releaseSwallowedInALaterBlock", false, {
        { { on (0) }, { on (0) } },
        { { off (100) }, {} },
        { {}, {} },
        { { on (5) }, { on (5), off (7) } },
        { { off (50) }, { off (50) } } } },       // the note is releasing: its release passes
    ToggleCase { "onChannelFive", false, {
        { { on (0, 5) }, { on (0, 5) } },
        { { off (100, 5) }, {} },
        { { on (5, 5) }, { on (5, 5), off (7, 5) } } } },
    ToggleCase { "twoToggleSlotsOnOneNote", true, {
        { { on (0) }, { on (0) } },
        { { off (100) }, {} },
        { { on (5) }, { on (5), off (7) } } } },
    ToggleCase { "aSwallowedReleaseBesideANoteOn", false, {
        { { on (0) }, { on (0) } },
        { { off (100), on (100, 1, 26) }, { on (100, 1, 26) } } } },
    ToggleCase { "notesOutsideTheToggleRangePass", false, {
        { { on (0, 1, 40) }, { on (0, 1, 40) } },
        { { off (100, 1, 40) }, { off (100, 1, 40) } } } }),
    [] (const auto& info) { return std::string (info.param.name); });

//==============================================================================
TEST (ToggleModeStateTest, ALatchedNoteSoundsAndItsKeyShowsHeld)
{
    EngineTest::ProcessorRig rig;
    auto& processor = rig.processor;
    processor.soundSettingsList.setToggleModeIsOn (true, 0);

    // Press, release and an empty block: the note must outlast its own key release.
    runBlock (processor, { on (0) });
    runBlock (processor, { off (100) });
    runBlock (processor, {});

    EXPECT_TRUE (processor.toggleMode.isNoteSounding (1, note));
    EXPECT_TRUE (processor.toggleMode.keyboardState.isNoteOn (1, note));

    // The second press ends the latch, so both the sound and the shown key must be gone
    // afterwards.
    runBlock (processor, { on (5) });
    runBlock (processor, {});

    EXPECT_FALSE (processor.toggleMode.isNoteSounding (1, note));
    EXPECT_FALSE (processor.toggleMode.keyboardState.isNoteOn (1, note));
}

TEST (ToggleModeStateTest, LeavingToggleModeReleasesLatchedNotesOnEveryChannel)
{
    EngineTest::ProcessorRig rig;
    auto& processor = rig.processor;
    processor.soundSettingsList.setToggleModeIsOn (true, 0);

    // Latches note 24 on two channels, to show that the release below is not tied to channel 1.
    for (const auto channel : { 1, 5 })
    {
        runBlock (processor, { on (0, channel) });
        runBlock (processor, { off (100, channel) });
    }

    runBlock (processor, {});
    ASSERT_TRUE (processor.toggleMode.isNoteSounding (5, note));

    processor.soundSettingsList.setToggleModeIsOn (false, 0);
    // The bounds are slot 0's key range. One more block is run before the notes are checked.
    processor.toggleMode.releaseHeldNotes (24, 35);
    runBlock (processor, {});

    EXPECT_FALSE (processor.toggleMode.isNoteSounding (1, note));
    EXPECT_FALSE (processor.toggleMode.isNoteSounding (5, note));
}

TEST (ToggleModeStateTest, EditorNotesArePlayedOnChannelOneInTheNextBlock)
{
    EngineTest::ProcessorRig rig;
    auto& processor = rig.processor;

    // The key shows as held at once, while the note-on itself only comes out with the next block.
    processor.toggleMode.noteOn (note);
    EXPECT_TRUE (processor.toggleMode.keyboardState.isNoteOn (1, note));

    const auto events = runBlock (processor, {});
    ASSERT_EQ (events.size(), 1u);
    EXPECT_TRUE (events[0].isNoteOn);
    EXPECT_EQ (events[0].channel, 1);
    EXPECT_TRUE (processor.toggleMode.isNoteSounding (1, note));

    // Reset drops what the editor queued.
    processor.toggleMode.noteOff (note);
    // The note-off is still queued here; the empty result of the next block shows that the reset
    // removed it, and the key no longer shows as held.
    processor.toggleMode.resetKeyboard();
    EXPECT_TRUE (runBlock (processor, {}).empty());
    EXPECT_FALSE (processor.toggleMode.keyboardState.isNoteOn (1, note));
}
