#include <gtest/gtest.h>

#include "engine/EngineTestRig.h"

#include <cmath>
#include <ostream>
#include <vector>

namespace
{
    // A rig whose slots all take every note and hold audio.
    struct PlayingRig : EngineTest::Rig
    {
        PlayingRig (int numSlots, int numVoices) : Rig (numSlots, numVoices)
        {
            for (int slot = 0; slot < numSlots; ++slot)
            {
                settings (slot).setNoteRangeMin (0);
                settings (slot).setNoteRangeMax (127);
                setSample (slot, EngineTest::makeSine (2, 44100));
            }
        }

        int voicePlaying (int note)
        {
            for (int i = 0; i < synth.getNumVoices(); ++i)
                if (voice (i).getCurrentlyPlayingNote() == note)
                    return i;

            return -1;
        }
    };
}

//==============================================================================
struct StealCase
{
    const char* name;
    int numVoices;
    std::vector<int> notes;         // started in order; each takes the first free voice
    std::vector<int> released;      // then these are released (they keep sounding)
    int newNote;
    int expectedVoice;              // the voice that takes the new note
};

void PrintTo (const StealCase& c, std::ostream* os)     { *os << c.name; }

class BriskoSynthStealing : public ::testing::TestWithParam<StealCase> {};

TEST_P (BriskoSynthStealing, SparesTheNewestSixAndTheOuterNotes)
{
    const auto& c = GetParam();
    PlayingRig rig (1, c.numVoices);

    for (const auto note : c.notes)
        rig.synth.noteOn (1, note, 0.8f);

    for (const auto note : c.released)
        rig.synth.noteOff (1, note, 0.0f, true);

    rig.synth.noteOn (1, c.newNote, 0.8f);

    EXPECT_EQ (rig.findNewestVoice(), c.expectedVoice);
    EXPECT_EQ (rig.voice (c.expectedVoice).getCurrentlyPlayingNote(), c.newNote);
}

INSTANTIATE_TEST_SUITE_P (Cases, BriskoSynthStealing, ::testing::Values (
    // Seven usable: only the oldest is a candidate; held as the lowest, it is taken anyway.
    StealCase { "oldestIsLowest", 7, { 60, 62, 64, 66, 68, 70, 72 }, {}, 61, 0 },
    StealCase { "oldestIsInner", 7, { 64, 60, 62, 66, 68, 70, 72 }, {}, 61, 0 },
    // Eight: the two oldest are candidates, the lowest of them protected.
    StealCase { "skipsTheLowest", 8, { 60, 64, 62, 63, 65, 66, 67, 70 }, {}, 61, 1 },
    StealCase { "skipsTheHighest", 8, { 90, 64, 62, 63, 65, 66, 67, 70 }, {}, 61, 1 },
    // The same note among the candidates wins, protected or not.
    StealCase { "sameNoteFirst", 8, { 61, 64, 62, 63, 65, 66, 67, 70 }, {}, 64, 1 },
    StealCase { "sameNoteEvenIfLowest", 9, { 63, 60, 62, 64, 65, 66, 67, 68, 70 }, {}, 60, 1 },
    // The same note among the newest six is not a candidate.
    StealCase { "sameNoteTooNew", 8, { 61, 62, 63, 64, 65, 66, 67, 68 }, {}, 68, 1 },
    // A released voice still counts as the lowest note.
    StealCase { "releasedLowestProtected", 8, { 60, 64, 62, 63, 65, 66, 67, 70 }, { 60 }, 61, 1 },
    // Both candidates protected: the oldest.
    StealCase { "allCandidatesProtected", 8, { 60, 90, 62, 63, 65, 66, 67, 70 }, {}, 61, 0 },
    // Six or fewer usable: the oldest.
    StealCase { "fewVoices", 6, { 60, 61, 62, 63, 64, 65 }, {}, 70, 0 }),
    [] (const auto& info) { return std::string (info.param.name); });

TEST (BriskoSynthTest, StealsByStartTimeNotByListOrder)
{
    PlayingRig rig (1, 7);

    for (const auto note : { 64, 60, 62, 66, 68, 70, 72 })
        rig.synth.noteOn (1, note, 0.8f);

    rig.synth.noteOn (1, 61, 0.8f);     // takes voice 0, now the newest
    rig.synth.noteOn (1, 63, 0.8f);     // the oldest is voice 1 (60, lowest): taken anyway

    EXPECT_EQ (rig.voicePlaying (61), 0);
    EXPECT_EQ (rig.voicePlaying (63), 1);
}

TEST (BriskoSynthTest, StealsNothingWhenNoVoiceCanPlayTheSound)
{
    PlayingRig rig (1, 2);
    rig.synth.noteOn (1, 60, 0.8f);
    rig.synth.noteOn (1, 61, 0.8f);

    // The slot's audio is gone: its voices can no longer play it, and nothing is taken.
    rig.setSample (0, nullptr);
    EXPECT_EQ (rig.synth.findVoiceToSteal (&rig.sound (0), 1, 62), nullptr);
}

//==============================================================================
TEST (BriskoSynthTest, StartsOneVoicePerSlotWithAudioInSlotOrder)
{
    PlayingRig rig (3, 4);
    rig.setSample (1, nullptr);

    rig.synth.noteOn (1, 60, 0.8f);

    EXPECT_EQ (rig.countActiveVoices(), 2);
    EXPECT_EQ (rig.voice (0).getCurrentlyPlayingSound().get(), &rig.sound (0));
    EXPECT_EQ (rig.voice (1).getCurrentlyPlayingSound().get(), &rig.sound (2));
    EXPECT_TRUE (rig.voice (0).wasStartedBefore (rig.voice (1)));
}

TEST (BriskoSynthTest, StartsNothingOutsideEveryKeyRange)
{
    PlayingRig rig (2, 4);
    rig.settings (0).setNoteRangeMax (59);
    rig.settings (1).setNoteRangeMin (61);

    rig.synth.noteOn (1, 60, 0.8f);
    EXPECT_EQ (rig.countActiveVoices(), 0);
}

TEST (BriskoSynthTest, RepressingAReleasingKeyReleasesItAgainAndStartsAnother)
{
    PlayingRig rig (1, 4);

    rig.synth.noteOn (1, 60, 0.8f);
    rig.synth.noteOff (1, 60, 0.0f, true);
    ASSERT_TRUE (rig.voice (0).isReleasing());

    rig.synth.noteOn (1, 60, 0.8f);

    EXPECT_TRUE (rig.voice (0).isVoiceActive());
    EXPECT_TRUE (rig.voice (0).isReleasing());
    EXPECT_EQ (rig.voice (1).getCurrentlyPlayingNote(), 60);
    EXPECT_FALSE (rig.voice (1).isReleasing());
}

TEST (BriskoSynthTest, RepressingAKeyHeldByThePedalLeavesItPlaying)
{
    PlayingRig rig (1, 4);

    rig.synth.handleController (1, 64, 127);
    rig.synth.noteOn (1, 60, 0.8f);
    rig.synth.noteOff (1, 60, 0.0f, true);
    rig.synth.noteOn (1, 60, 0.8f);

    EXPECT_EQ (rig.countActiveVoices(), 2);
    EXPECT_FALSE (rig.voice (0).isReleasing());

    // With both keys up, lifting the pedal releases both.
    rig.synth.noteOff (1, 60, 0.0f, true);
    rig.synth.handleController (1, 64, 0);
    EXPECT_TRUE (rig.voice (0).isReleasing());
    EXPECT_TRUE (rig.voice (1).isReleasing());
}

TEST (BriskoSynthTest, AControllerOnAnyChannelReachesEveryVoice)
{
    PlayingRig rig (1, 3);
    rig.synth.noteOn (1, 60, 0.8f);
    rig.engineEvents.editorOpen = 1;

    // Voice 0 plays on channel 1, the others are free: all of them hear channel 5.
    rig.synth.handleController (5, 1, 127);

    int numPosted = 0;
    ControllerNumber number;

    while (rig.engineEvents.controllerNumbers.pop (number))
    {
        EXPECT_EQ (number.number, 1);
        ++numPosted;
    }

    EXPECT_EQ (numPosted, 3);

    // A free voice kept it: the mod wheel moves the position of its next note at once.
    ModRoute route;
    route.modulator = ModSourceId::modWheel;
    route.target = 0;
    route.IntensityHi = 0.5f;
    route.quantised = false;
    rig.sound (0).routes.addRoute (route);

    rig.synth.noteOn (1, 62, 0.8f);
    juce::AudioBuffer<float> buffer (2, 64);
    rig.render (buffer, {}, 0, 64);

    EXPECT_NEAR (rig.voice (1).getModulatedParameters()[0].value, 0.5, 1.0e-6);
}

TEST (BriskoSynthTest, AllNotesOffAndAllSoundOffReleaseTheChannel)
{
    for (const auto controller : { 120, 123 })
    {
        PlayingRig rig (1, 2);
        rig.synth.noteOn (1, 60, 0.8f);
        rig.synth.noteOn (2, 62, 0.8f);

        // Long enough for the voice envelopes to rise well above the end of a release.
        juce::AudioBuffer<float> buffer (2, 4096);
        rig.render (buffer, {}, 0, 4096);

        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::controllerEvent (1, controller, 0), 0);
        rig.render (buffer, midi, 0, 64);

        EXPECT_TRUE (rig.voice (0).isReleasing()) << controller;
        EXPECT_FALSE (rig.voice (1).isReleasing()) << controller;
    }
}

//==============================================================================
namespace
{
    // Energy above 3 kHz in [from, from + length) of both channels: an eighth-order
    // Butterworth high-pass runs over everything before the window too, so its edges add
    // nothing.
    double energyAbove3kHz (const juce::AudioBuffer<float>& audio, int from, int length)
    {
        double energy = 0.0;

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        {
            juce::IIRFilter stages[4];
            const double qs[] = { 0.5098, 0.6013, 0.9000, 2.5629 };

            for (int i = 0; i < 4; ++i)
                stages[i].setCoefficients (juce::IIRCoefficients::makeHighPass (44100.0, 3000.0, qs[i]));

            for (int i = 0; i < from + length; ++i)
            {
                auto x = audio.getSample (channel, i);

                for (auto& stage : stages)
                    x = stage.processSingleSampleRaw (x);

                if (i >= from)
                    energy += (double) x * x;
            }
        }

        return energy;
    }

    // A 441 Hz sine patch whose notes start at once (voice attack 0, the grains' own 5 ms
    // ramp): note 24 from the start, then note 31 at noteAt, in blocks of 256 (the
    // synthesiser reads event times from the start of the buffer).
    juce::AudioBuffer<float> playTwoNotes (int numVoices, int noteAt, int numSamples)
    {
        EngineTest::Rig rig (1, numVoices);
        rig.setSample (0, EngineTest::makeSine (2, 44100));
        rig.slotParameters[0]->setPlainValue (19, 0.0, false);
        rig.drainQueues();

        juce::AudioBuffer<float> output (2, numSamples);
        output.clear();

        for (int start = 0; start < numSamples; start += 256)
        {
            juce::MidiBuffer midi;

            if (start == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 24, 0.8f), 0);

            if (noteAt >= start && noteAt < start + 256)
                midi.addEvent (juce::MidiMessage::noteOn (1, 31, 0.8f), noteAt);

            rig.render (output, midi, start, juce::jmin (256, numSamples - start));
        }

        EXPECT_EQ (rig.voice (numVoices - 1).getCurrentlyPlayingNote(), 31);
        return output;
    }
}

TEST (BriskoSynthTest, AStolenVoiceFadesOutWithoutAClick)
{
    // Between grain starts of the first note; the window runs from 10 ms before the second
    // note to 40 ms after it.
    constexpr int noteAt = 13330;
    const auto ordinary = playTwoNotes (2, noteAt, 16384);     // a free voice: the first note plays on
    const auto stolen = playTwoNotes (1, noteAt, 16384);

    const auto ordinaryEnergy = energyAbove3kHz (ordinary, noteAt - 441, 2205);
    const auto stolenEnergy = energyAbove3kHz (stolen, noteAt - 441, 2205);
    ASSERT_GT (ordinaryEnergy, 0.0);

    EXPECT_LT (10.0 * std::log10 (stolenEnergy / ordinaryEnergy), 6.0);
}
