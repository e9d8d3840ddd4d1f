#include <gtest/gtest.h>

#include "engine/EngineTestRig.h"

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

namespace
{
    constexpr double rate = 44100.0;
    constexpr int centreNote = 24;      // slot 0's centre: played at the sample's own speed

    using Setup = std::function<void (EngineTest::Rig&)>;

    // One slot with a one-second stereo sine, one voice.
    struct VoiceRig : EngineTest::Rig
    {
        explicit VoiceRig (const Setup& setup = {}, int numSampleChannels = 2) : Rig (1, 1, rate)
        {
            setSample (0, EngineTest::makeSine (numSampleChannels, 44100, rate));

            if (setup != nullptr)
                setup (*this);

            drainQueues();
        }

        void set (int parameter, double value)    { slotParameters[0]->setPlainValue (parameter, value, false); }

        // The note starts at noteAt and is released at releaseAt (never when negative); the
        // output is rendered in blocks of blockSize.
        juce::AudioBuffer<float> play (int numSamples, int blockSize, int releaseAt = -1, int numOutputChannels = 2,
                                       int noteAt = 0)
        {
            juce::AudioBuffer<float> output (numOutputChannels, numSamples);
            output.clear();

            for (int start = 0; start < numSamples; start += blockSize)
            {
                const int length = juce::jmin (blockSize, numSamples - start);
                juce::MidiBuffer midi;

                if (noteAt >= start && noteAt < start + length)
                    midi.addEvent (juce::MidiMessage::noteOn (1, centreNote, 0.8f), noteAt);

                if (releaseAt >= start && releaseAt < start + length)
                    midi.addEvent (juce::MidiMessage::noteOff (1, centreNote), releaseAt);

                render (output, midi, start, length);
            }

            return output;
        }
    };

    float peak (const juce::AudioBuffer<float>& buffer, int start, int numSamples)
    {
        float result = 0.0f;

        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            result = juce::jmax (result, buffer.getMagnitude (channel, start, numSamples));

        return result;
    }

    void quantiseGrainRate (EngineTest::Rig& rig, double noteValue)
    {
        rig.slotParameters[0]->setPlainValue (2, noteValue, false);
        rig.slotParameters[0]->setQuantized (2, true);
    }
}

//==============================================================================
struct BlockSizeCase
{
    const char* name;
    Setup setup;
};

void PrintTo (const BlockSizeCase& c, std::ostream* os)     { *os << c.name; }

class BriskoVoiceBlockSize : public ::testing::TestWithParam<BlockSizeCase> {};

TEST_P (BriskoVoiceBlockSize, GivesTheSameOutputInBlocksOfAnySize)
{
    constexpr int length = 40000;
    constexpr int releaseAt = 21000;

    // A note's first block starts from silent working buffers, every later one from the
    // 4.5e-7 they are refilled with, so where the first block ends shifts the output by at
    // most that much (through the filter and the envelope) up to the release. A released
    // note ends with the block in which its envelope falls below 1e-4, so after the release
    // its last samples may differ by that.
    constexpr float toleranceBeforeRelease = 1.0e-6f;
    constexpr float toleranceAfterRelease = 1.0e-4f;

    VoiceRig reference (GetParam().setup);
    const auto expected = reference.play (length, 480, releaseAt);
    ASSERT_GT (peak (expected, 0, length), 1.0e-3f);

    // 10000 is longer than the voice's working buffers.
    for (const auto blockSize : { 1, 13, 64, 10000 })
    {
        VoiceRig rig (GetParam().setup);
        const auto output = rig.play (length, blockSize, releaseAt);

        for (int channel = 0; channel < 2; ++channel)
        {
            float before = 0.0f, after = 0.0f;

            for (int i = 0; i < length; ++i)
            {
                auto& largest = i < releaseAt ? before : after;
                largest = juce::jmax (largest, std::abs (output.getSample (channel, i) - expected.getSample (channel, i)));
            }

            EXPECT_LT (before, toleranceBeforeRelease) << "block " << blockSize << ", channel " << channel << ", before the release";
            EXPECT_LT (after, toleranceAfterRelease) << "block " << blockSize << ", channel " << channel << ", after it";
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Patches, BriskoVoiceBlockSize, ::testing::Values (
    BlockSizeCase { "dense", [] (EngineTest::Rig& rig)
    {
        auto& p = *rig.slotParameters[0];
        p.setPlainValue (0, 0.3, false);
        p.setPlainValue (2, 0.011, false);      // 485.1 samples: grains fall inside control blocks
        p.setPlainValue (3, 1.25, false);
        p.setPlainValue (5, 0.3, false);
        p.setPlainValue (6, 3000.0, false);
        p.setPlainValue (7, 0.5, false);
        p.setPlainValue (8, 0.2, false);
        p.setPlainValue (13, 0.4, false);
        p.setPlainValue (16, 0.05, false);
        rig.settings (0).setQuantiseRateChanges (false);

        ModRoute route;
        route.modulator = ModSourceId::lfo1;
        route.target = 0;
        route.quantised = false;
        rig.sound (0).routes.addRoute (route);
    } },
    BlockSizeCase { "startDelay", [] (EngineTest::Rig& rig)
    {
        quantiseGrainRate (rig, 0.125);
        rig.slotParameters[0]->setPlainValue (16, 0.05, false);
        rig.sound (0).setTransport (2.0, 1.3, true);
    } }),
    [] (const auto& info) { return std::string (info.param.name); });

//==============================================================================
TEST (BriskoVoiceTest, EndsItselfWhenItsSoundHasNoAudio)
{
    // At note start: the framework has marked the voice busy before it learns there is no audio.
    {
        VoiceRig rig;
        rig.setSample (0, nullptr);
        rig.synth.startVoice (&rig.voice (0), &rig.sound (0), 1, centreNote, 0.8f);

        EXPECT_FALSE (rig.voice (0).isVoiceActive());
    }

    // During a block: the slot's audio was deleted while the note played.
    {
        VoiceRig rig;
        juce::AudioBuffer<float> output (2, 512);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, centreNote, 0.8f), 0);
        rig.render (output, midi, 0, 512);
        ASSERT_TRUE (rig.voice (0).isVoiceActive());

        rig.setSample (0, nullptr);
        output.clear();
        rig.render (output, {}, 0, 512);

        EXPECT_FALSE (rig.voice (0).isVoiceActive());
        EXPECT_EQ (peak (output, 0, 512), 0.0f);
    }
}

//==============================================================================
struct StartDelayCase
{
    const char* name;
    double barPosition;         // at the output's first sample
    bool transportPlaying;
    bool quantised;
    int noteAt;
    int firstGrainAt;
};

void PrintTo (const StartDelayCase& c, std::ostream* os)    { *os << c.name; }

class BriskoVoiceStartDelay : public ::testing::TestWithParam<StartDelayCase> {};

TEST_P (BriskoVoiceStartDelay, AlignsTheFirstGrainToTheBeatGrid)
{
    const auto& c = GetParam();

    VoiceRig rig ([&c] (EngineTest::Rig& r)
    {
        if (c.quantised)
            quantiseGrainRate (r, 0.25);
        else
            r.slotParameters[0]->setPlainValue (2, 0.25, false);

        r.sound (0).setTransport (2.0, c.barPosition, c.transportPlaying);
    });

    // Blocks of 512: the block in which the delay runs out mixes what follows it.
    const auto output = rig.play (16384, 512, -1, 2, c.noteAt);

    if (c.firstGrainAt > 0)
    {
        EXPECT_EQ (peak (output, 0, c.firstGrainAt), 0.0f);
    }

    const int blockEnd = (c.firstGrainAt / 512 + 1) * 512;
    EXPECT_GT (peak (output, c.firstGrainAt, blockEnd - c.firstGrainAt), 0.0f);
    EXPECT_GT (peak (output, c.firstGrainAt, 16384 - c.firstGrainAt), 1.0e-3f);
}

INSTANTIATE_TEST_SUITE_P (Cases, BriskoVoiceStartDelay, ::testing::Values (
    // frac (1.5 x 0.25 / 0.25) = 0.5: half of a quarter note's 0.5 s at 2 beats per second.
    StartDelayCase { "halfwayThroughTheNote", 1.5, true, true, 0, 11025 },
    StartDelayCase { "onTheGrid", 1.0, true, true, 0, 0 },
    StartDelayCase { "justPastTheGrid", 1.004, true, true, 0, 0 },
    StartDelayCase { "transportStopped", 1.5, false, true, 0, 0 },
    StartDelayCase { "rateNotQuantised", 1.5, true, false, 0, 0 },
    // A note that begins inside a block: the grid lies where the block's bar position puts it,
    // not as far again past the note's start.
    StartDelayCase { "noteInsideTheBlock", 1.5, true, true, 300, 11025 },
    StartDelayCase { "noteOnTheGridInsideTheBlock", 1.0 - 300 * 2.0 / 44100.0, true, true, 300, 300 }),
    [] (const auto& info) { return std::string (info.param.name); });

//==============================================================================
struct IntervalCase
{
    const char* name;
    double grainRate;
    bool quantised;
    int expectedInterval;
};

void PrintTo (const IntervalCase& c, std::ostream* os)      { *os << c.name; }

class BriskoVoiceInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P (BriskoVoiceInterval, SpacesGrainsByTheGrainRate)
{
    const auto& c = GetParam();

    VoiceRig rig ([&c] (EngineTest::Rig& r)
    {
        if (c.quantised)
            quantiseGrainRate (r, c.grainRate);
    });

    // Values a document or a route could leave behind, written past the parameter's checks.
    if (! c.quantised)
        rig.sound (0).parameters[2].value = c.grainRate;

    rig.play (256, 64);
    EXPECT_EQ (rig.voice (0).getGrainInterval(), c.expectedInterval);

    // Past the first control blocks too: a quantised rate is turned into seconds only once.
    rig.play (4096, 512);
    EXPECT_EQ (rig.voice (0).getGrainInterval(), c.expectedInterval);
}

INSTANTIATE_TEST_SUITE_P (Cases, BriskoVoiceInterval, ::testing::Values (
    IntervalCase { "seconds", 0.2, false, 8820 },
    IntervalCase { "shortest", 0.004, false, 176 },
    IntervalCase { "belowOneSample", 1.0e-6, false, 1 },
    IntervalCase { "negative", -0.5, false, 1 },
    IntervalCase { "notANumber", std::nan (""), false, 8820 },
    IntervalCase { "quarterNoteAt120", 0.25, true, 22050 },
    IntervalCase { "sixteenthAt120", 0.0625, true, 5512 }),
    [] (const auto& info) { return std::string (info.param.name); });

TEST (BriskoVoiceTest, SwingAlternatesLongAndShortIntervalsStartingLong)
{
    VoiceRig rig ([] (EngineTest::Rig& r) { r.slotParameters[0]->setPlainValue (13, 0.5, false); });

    // Every grain is posted while the editor-open flag is set; the spawn times give the intervals.
    rig.engineEvents.editorOpen = 1;
    std::vector<int> spawnTimes;
    juce::AudioBuffer<float> output (2, 1);

    for (int i = 0; i < 60000; ++i)
    {
        juce::MidiBuffer midi;

        if (i == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, centreNote, 0.8f), 0);

        rig.render (output, midi, 0, 1);
        GrainEvent event;

        while (rig.engineEvents.grainEvents.pop (event))
            spawnTimes.push_back (i);
    }

    ASSERT_GE (spawnTimes.size(), 4u);
    EXPECT_EQ (spawnTimes[0], 0);
    EXPECT_EQ (spawnTimes[1] - spawnTimes[0], 11025);   // 0.25 s
    EXPECT_EQ (spawnTimes[2] - spawnTimes[1], 6615);    // 0.15 s
    EXPECT_EQ (spawnTimes[3] - spawnTimes[2], 11025);
}

//==============================================================================
struct GridCase
{
    const char* name;
    double sampleRate;
    double beatsPerMinute;
    double noteValue;           // whole notes; 0: an unsynced rate of unsyncedSeconds
    double swing;
    double barPosition;         // beats, where the note starts
    bool quantiseRateChanges;
};

void PrintTo (const GridCase& c, std::ostream* os)          { *os << c.name; }

class BriskoVoiceGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P (BriskoVoiceGrid, KeepsSyncedGrainsOnTheHostsGridForTenMinutes)
{
    const auto& c = GetParam();
    constexpr double unsyncedSeconds = 0.0111;
    constexpr int blockSize = 200;

    EngineTest::Rig rig (1, 1, c.sampleRate);
    rig.setSample (0, EngineTest::makeSine (2, 44100, 44100.0));
    auto& parameters = *rig.slotParameters[0];
    parameters.setPlainValue (0, 0.5, false);
    parameters.setPlainValue (2, c.noteValue > 0.0 ? c.noteValue : unsyncedSeconds, false);
    parameters.setQuantized (2, c.noteValue > 0.0);
    parameters.setPlainValue (13, c.swing, false);

    // Each grain lives longer than a block, so every one is seen at a block's end, and is
    // over before the next starts.
    parameters.setPlainValue (15, 0.001, false);
    parameters.setPlainValue (16, 0.004, false);
    parameters.setPlainValue (17, 0.0, false);
    rig.settings (0).setQuantiseRateChanges (c.quantiseRateChanges);
    rig.drainQueues();

    const double beatsPerSecond = c.beatsPerMinute / 60.0;
    rig.sound (0).setTransport (beatsPerSecond, c.barPosition, true);

    // Where the host's grid puts grain k, in samples from the note's start: the next line of
    // the note value's grid, then one note value apart, every second grain later by half the
    // swing. An unsynced rate keeps its whole-sample intervals.
    const auto gridPosition = [&] (int k)
    {
        if (c.noteValue <= 0.0)
            return k * std::nearbyint (unsyncedSeconds * c.sampleRate);

        const double noteSamples = c.noteValue * 4.0 / beatsPerSecond * c.sampleRate;
        const double beatsToFirstLine = std::ceil (c.barPosition / (c.noteValue * 4.0)) * c.noteValue * 4.0 - c.barPosition;
        const double first = beatsToFirstLine / beatsPerSecond * c.sampleRate;
        return first + (k + (k % 2) * 0.5 * c.swing) * noteSamples;
    };

    // Ten minutes rendered without the filters, which would take most of the time.
    const auto length = (juce::int64) (600.0 * c.sampleRate);
    juce::AudioBuffer<float> output (2, blockSize);
    auto& voice = rig.voice (0);
    rig.synth.startVoice (&voice, &rig.sound (0), 1, centreNote, 0.8f);
    juce::int64 lastOnset = -1;
    int k = 0;
    double largestError = 0.0;

    for (juce::int64 end = blockSize; end <= length; end += blockSize)
    {
        voice.renderSegment (output, 0, blockSize);
        voice.finishSegment (output, true);
        const auto& pool = voice.getGrainPool();

        for (int i = 0; i <= pool.getHighestIndex(); ++i)
        {
            const auto& grain = pool.getGrain (i);
            const auto onset = end - (juce::int64) grain.counter;

            if (grain.isActive() && onset > lastOnset)
            {
                largestError = juce::jmax (largestError, std::abs ((double) onset - gridPosition (k)));
                lastOnset = onset;
                ++k;
            }
        }
    }

    const double averageSeconds = c.noteValue > 0.0 ? c.noteValue * 4.0 / beatsPerSecond : gridPosition (1) / c.sampleRate;
    ASSERT_TRUE (voice.isVoiceActive());
    EXPECT_GE (k, (int) (600.0 / averageSeconds) - 1);
    // Every grain on the whole sample nearest its grid line.
    EXPECT_LE (largestError, 0.5 + 1.0e-6) << k << " grains";
}

INSTANTIATE_TEST_SUITE_P (Cases, BriskoVoiceGrid, ::testing::Values (
    GridCase { "sixteenthAt96", 44100.0, 96.0, 1.0 / 16.0, 0.0, 0.0, true },
    GridCase { "sixtyFourthAt96", 44100.0, 96.0, 1.0 / 64.0, 0.0, 0.0, true },
    GridCase { "sixteenthAt110", 44100.0, 110.0, 1.0 / 16.0, 0.0, 0.0, true },
    GridCase { "swungEighthsAt48k", 48000.0, 133.0, 1.0 / 8.0, 0.45, 0.0, true },
    GridCase { "sixteenthsFromABarPositionAt96k", 96000.0, 127.0, 1.0 / 16.0, 0.0, 0.3, true },
    GridCase { "rateChangesAnyTime", 44100.0, 110.0, 1.0 / 32.0, 0.2, 0.1, false },
    GridCase { "unsynced", 44100.0, 110.0, 0.0, 0.0, 0.0, true }),
    [] (const auto& info) { return std::string (info.param.name); });

//==============================================================================
TEST (BriskoVoiceTest, MixesIntoOneChannelAsLeftPlusHalfRight)
{
    VoiceRig stereo ([] (EngineTest::Rig& r) { r.slotParameters[0]->setPlainValue (5, 0.4, false); });
    VoiceRig mono ([] (EngineTest::Rig& r) { r.slotParameters[0]->setPlainValue (5, 0.4, false); });

    const auto wide = stereo.play (8192, 512);
    const auto narrow = mono.play (8192, 512, -1, 1);

    ASSERT_GT (peak (narrow, 0, 8192), 1.0e-3f);

    for (int i = 0; i < 8192; ++i)
        ASSERT_NEAR (narrow.getSample (0, i), wide.getSample (0, i) + 0.5f * wide.getSample (1, i), 1.0e-6f) << i;
}

TEST (BriskoVoiceTest, AMutedSlotRunsButAddsNothing)
{
    VoiceRig rig ([] (EngineTest::Rig& r) { r.settings (0).setMuted (true); });
    rig.engineEvents.editorOpen = 1;

    const auto output = rig.play (8192, 512);

    EXPECT_EQ (peak (output, 0, 8192), 0.0f);
    EXPECT_TRUE (rig.voice (0).isVoiceActive());

    GrainEvent event;
    ASSERT_TRUE (rig.engineEvents.grainEvents.pop (event));
    EXPECT_EQ (event.slot, 0);
    EXPECT_EQ (event.sampleRate, rate);
}

TEST (BriskoVoiceTest, PlaysAtTheFallbackRateBeforeTheSynthesiserHasOne)
{
    // A voice added before the first prepareToPlay has a rate of 0.
    VoiceRig rig;
    auto* fresh = new BriskoVoice (rig.engineEvents, &rig.wavetables);
    rig.synth.clearVoices();
    rig.synth.setCurrentPlaybackSampleRate (0.0);
    rig.synth.addVoice (fresh);
    ASSERT_EQ (fresh->getSampleRate(), 0.0);

    rig.synth.startVoice (fresh, &rig.sound (0), 1, centreNote, 0.8f);
    juce::AudioBuffer<float> output (2, 4096);
    output.clear();
    fresh->renderNextBlock (output, 0, 4096);

    EXPECT_TRUE (EngineTest::isFiniteBuffer (output));
    EXPECT_GT (peak (output, 0, 4096), 1.0e-3f);
    EXPECT_EQ (fresh->getGrainInterval(), 8820);
    EXPECT_DOUBLE_EQ (fresh->getPitchRatio(), 1.0);
}

TEST (BriskoVoiceTest, TracksKeysAgainstTheCentreNoteAndTheTuning)
{
    struct Case { int note; int semitones; int cents; bool tracks; double sampleRate; double expected; };

    for (const auto& c : { Case { centreNote, 0, 0, true, rate, 1.0 },
                           Case { centreNote + 12, 0, 0, true, rate, 2.0 },
                           Case { centreNote, -12, 0, true, rate, 0.5 },
                           Case { centreNote, 0, 1200, true, rate, 2.0 },
                           Case { centreNote + 7, 5, 0, false, rate, 1.0 },
                           Case { centreNote, 0, 0, true, 22050.0, 0.5 } })
    {
        VoiceRig rig;
        rig.settings (0).setNoteRangeMax (127);
        rig.setSample (0, EngineTest::makeSine (2, 1000, c.sampleRate));
        rig.settings (0).setSemitonesTune (c.semitones);
        rig.settings (0).setCentsTune (c.cents);
        rig.settings (0).setPitchTracksKeys (c.tracks);
        rig.synth.noteOn (1, c.note, 0.8f);

        EXPECT_NEAR (rig.voice (0).getPitchRatio(), c.expected, 1.0e-6) << c.note << " " << c.semitones << " " << c.cents;
    }
}

//==============================================================================
TEST (BriskoVoiceTest, AVoicesFirstNoteSoundsLikeItsLaterNotes)
{
    // A 4410 Hz sine and an immediate attack: a filter gliding up from its lowest cutoff
    // would hold the first tens of milliseconds back.
    VoiceRig rig ([] (EngineTest::Rig& r)
    {
        r.setSample (0, EngineTest::makeSine (2, 44100, rate, 4410.0));
        r.slotParameters[0]->setPlainValue (19, 0.0, false);    // voice attack
        r.slotParameters[0]->setPlainValue (21, 0.01, false);   // voice release
    });

    // Each note is released after 50 ms and has ended well before the next starts.
    constexpr int releaseAt = 2205;
    const auto first = rig.play (8192, 512, releaseAt);
    ASSERT_FALSE (rig.voice (0).isVoiceActive());
    const auto second = rig.play (8192, 512, releaseAt);

    // Level and resonance both: in every 5 ms up to the release.
    for (int channel = 0; channel < 2; ++channel)
    {
        for (int start = 0; start + 220 <= releaseAt; start += 220)
        {
            const auto firstLevel = first.getRMSLevel (channel, start, 220);
            const auto secondLevel = second.getRMSLevel (channel, start, 220);
            ASSERT_GT (secondLevel, 0.01f);
            EXPECT_NEAR (juce::Decibels::gainToDecibels (firstLevel / secondLevel), 0.0f, 0.5f) << channel << " at " << start;
        }
    }
}

TEST (BriskoVoiceTest, EveryNoteStartsItsLfosFromTheSoundsPhaseSettings)
{
    VoiceRig rig ([] (EngineTest::Rig& r) { r.slotParameters[0]->setPlainValue (36, 0.25, false); });   // LFO 1 phase
    auto& voice = rig.voice (0);
    const auto startPhase = [&voice] { return voice.getModulators().getLfo (0).getPhase(); };

    // The voice's very first note, before any block has copied the sound's settings.
    rig.synth.noteOn (1, centreNote, 0.8f);
    EXPECT_DOUBLE_EQ (startPhase(), 0.25);
    voice.finishNote();

    // Changed while no note plays: the next note starts from the new phase.
    rig.set (36, 0.5);
    rig.drainQueues();
    rig.synth.noteOn (1, centreNote, 0.8f);
    EXPECT_DOUBLE_EQ (startPhase(), 0.5);
    voice.finishNote();

    // Random phase: every note somewhere else, none at the start phase.
    rig.set (39, 1.0);
    rig.drainQueues();
    std::vector<double> phases;

    for (int note = 0; note < 3; ++note)
    {
        rig.synth.noteOn (1, centreNote, 0.8f);
        phases.push_back (startPhase());
        voice.finishNote();
    }

    EXPECT_NE (phases[0], 0.5);
    EXPECT_NE (phases[0], phases[1]);
    EXPECT_NE (phases[1], phases[2]);
}
