/*
 * Checks the set that holds a voice's modulation sources, and how settings travel from a sound's
 * set to a voice's set. Parameters arrive by number on the sound, the voice copies them at each
 * control block and then advances, and the results are read back by source id. Note state such as
 * velocity, controllers and running phases belongs to the voice and must survive the copy. Other
 * tests follow grains, the note from start to stop, out-of-range input, and the parameter ranges
 * that sort numbers into groups.
 */
#include <gtest/gtest.h>

#include "parameters/ModulatorParameterGroups.h"
#include "modulation/ModulatorSet.h"

#include <cmath>
#include <functional>

namespace
{
    constexpr double controlRate = 44100.0 / 64.0;

    class ModulatorSetTest : public ::testing::Test
    {
    protected:
        ModulatorSetTest() : bank (controlRate, 0.25), sound (&bank), voice (&bank, &queues) {}

        // What a voice does at every control block.
        void controlBlock()
        {
            // Copying first lets a changed setting take part in this block's advance and not in
            // the next one.
            voice.copySettingsFrom (sound);
            voice.advance();
        }

        // The bank and the queues come before the sets that are given their addresses, so they
        // outlive them.
        WavetableBank bank;
        EngineEventQueues queues;
        ModulatorSet sound;
        ModulatorSet voice;
    };
}

TEST_F (ModulatorSetTest, EverySourceIdReadsItsSource)
{
    // Parameters 78 to 81 are the four macros, which get 0.1 to 0.4. Different values let a mix-up
    // between sources show.
    for (int macro = 0; macro < 4; ++macro)
        sound.setModulatorParameter (78 + macro, 0.1 * (macro + 1));

    const float stepValues[] = { 0.11f, 0.22f, 0.33f, 0.44f };

    for (int s = 0; s < 4; ++s)
        sound.setSequencerStep (s, 0, { stepValues[s], 0.0f, false });

    sound.setModulatorParameter (24, 0.0);     // Env 1 attack 0: full after one tick
    // An amount of 50 percent and a speed of 1 make the looper move, so its offset is above 0 when
    // it is checked below.
    sound.setModulatorParameter (83, 50.0);
    sound.setModulatorParameter (82, 1.0);

    voice.setController (1, 127);
    voice.setController (64, 32);
    voice.setController (127, 64);
    voice.setVelocity (0.8f);
    voice.setKey (64);
    voice.setPitchWheel (0.25f);

    // The settings must be in the voice before the note starts, or the note would begin with the
    // defaults.
    voice.copySettingsFrom (sound);
    voice.noteOn();
    controlBlock();

    std::vector<float> gains (16);
    // Writing samples is what moves the voice envelope, and sixteen of them lift it above 0 for
    // the checks on id 2000.
    voice.writeAmpEnvelope (gains.data(), 16);

    // The expected values are functions so that they are read at the time of the check, after the
    // voice has advanced.
    struct Case { int id; std::function<float()> expected; };

    const Case cases[] = {
        { 0,    [&] { return voice.getLfo (0).getOutput(); } },
        { 1,    [&] { return voice.getLfo (1).getOutput(); } },
        { 2,    [&] { return voice.getEnvelope1().getOutput(); } },
        { 3,    [&] { return voice.getEnvelope2().getOutput(); } },
        { 6,    [&] { return 0.11f; } },
        { 7,    [&] { return 0.22f; } },
        { 8,    [&] { return 0.0f; } },              // the position-lock handle
        { 9,    [&] { return 0.1f; } },
        { 12,   [&] { return 0.4f; } },
        { 13,   [&] { return 0.8f; } },
        { 14,   [&] { return 64.0f / 127.0f; } },
        { 15,   [&] { return 0.25f; } },
        { 16,   [&] { return 1.0f; } },              // mod wheel, controller 1
        { 17,   [&] { return 1.0f; } },              // controller 1 again
        { 80,   [&] { return 32.0f / 127.0f; } },    // controller 64
        { 143,  [&] { return 64.0f / 127.0f; } },    // controller 127
        { 144,  [&] { return 0.0f; } },
        { 1999, [&] { return 0.0f; } },
        { 2000, [&] { return voice.getVoiceEnvelope().getOutput(); } },
        { 2001, [&] { return voice.getLooper().getOffset(); } },
        { 2002, [&] { return 0.33f; } },
        { 2003, [&] { return 0.44f; } },
        { 9999, [&] { return 1.0f; } },
        { -1,   [&] { return 0.0f; } },
        { 2004, [&] { return 0.0f; } },
        { 5000, [&] { return 0.0f; } },
    };

    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (voice.getModulatorOutput (c.id), c.expected()) << "id " << c.id;

    // The table compares outputs with getters, which would also agree if both were 0. These lines
    // make sure that the sources really ran.
    EXPECT_GT (voice.getModulatorOutput (ModSourceId::env1), 0.5f);
    EXPECT_GT (voice.getModulatorOutput (ModSourceId::voiceEnvelope), 0.0f);
    EXPECT_GT (voice.getModulatorOutput (ModSourceId::looper), 0.0f);

    for (auto id : { ModSourceId::rnd1, ModSourceId::rnd2 })
    {
        const auto v = voice.getModulatorOutput (id);
        EXPECT_GE (v, 0.0f);
        EXPECT_LT (v, 1.0f);
    }

    // Controller n has the id 16 + n, so controllers 1 to 127 fill 17 to 143. Id 16 is the mod
    // wheel and not controller 0.
    EXPECT_FALSE (isControllerSource (16));
    EXPECT_TRUE (isControllerSource (17));
    EXPECT_TRUE (isControllerSource (143));
    EXPECT_FALSE (isControllerSource (144));
}

TEST_F (ModulatorSetTest, ParametersReachTheirFields)
{
    struct Case { int parameter; double value; std::function<bool()> holds; };

    // The cases run in order on one set, so some build on the state before them: shape 3 is set
    // first, and 7.0 must then bring back 0 and neither keep 3 nor stop at 4. Shapes are cut to
    // whole numbers, while switches, counts and modes round half to even, so 2.5 gives 2 and 3.5
    // gives 4. Counts are then held in range: 0.2 becomes 1 for a random source, and 99 becomes 32
    // steps. The same attack time gives different rates, as the voice envelope runs per sample and
    // Env 2 per block of 64.
    const Case cases[] = {
        { 34, 3.9, [&] { return sound.getLfo (0).getShape() == 3; } },     // truncated
        { 40, 4.0, [&] { return sound.getLfo (1).getShape() == 4; } },
        { 34, 7.0, [&] { return sound.getLfo (0).getShape() == 0; } },     // no such shape
        { 34, -0.5, [&] { return sound.getLfo (0).getShape() == 0; } },
        { 35, 5.0, [&] { return sound.getLfo (0).getRate() == 5.0; } },
        { 44, 0.5, [&] { return ! sound.getLfo (1).isSynced(); } },        // halves to even
        { 44, 1.5, [&] { return sound.getLfo (1).isSynced(); } },
        { 50, 2.5, [&] { return sound.getRandomSource (0).getFrequency() == 2; } },
        { 56, 0.2, [&] { return sound.getRandomSource (1).getFrequency() == 1; } },
        { 56, 3.5, [&] { return sound.getRandomSource (1).getFrequency() == 4; } },
        { 58, 0.0, [&] { return sound.getSequencer (0).getNumSteps() == 1; } },
        { 73, 99.0, [&] { return sound.getSequencer (3).getNumSteps() == 32; } },
        { 68, 6.0, [&] { return sound.getSequencer (2).getNumSteps() == 6; } },
        { 22, 0.3, [&] { return sound.getVoiceEnvelope().getSustainLevel() == 0.3f; } },
        { 29, 2.0, [&] { return sound.getEnvelope2().getAttackRate() == 2.0f * 44100.0f / 64.0f; } },
        { 19, 1.0, [&] { return sound.getVoiceEnvelope().getAttackRate() == 44100.0f; } },
        { 81, 0.7, [&] { return sound.getMacro (3) == 0.7f; } },
        { 83, 50.0, [&] { return sound.getLooper().getAmount() == 0.5f; } },
        { 84, 2.5, [&] { return sound.getLooper().getMode() == 2; } },
    };

    for (const auto& c : cases)
    {
        sound.setModulatorParameter (c.parameter, c.value);
        EXPECT_TRUE (c.holds()) << "parameter " << c.parameter << " = " << c.value;
    }
}

TEST_F (ModulatorSetTest, NotANumberAndOtherNumbersChangeNothing)
{
    sound.setModulatorParameter (35, 3.0);
    sound.setModulatorParameter (58, 8.0);
    sound.setModulatorParameter (83, 20.0);

    for (auto parameter : { 19, 22, 34, 35, 36, 37, 38, 46, 47, 50, 58, 61, 62, 78, 82, 83, 84 })
    {
        sound.setModulatorParameter (parameter, std::nan (""));
        // Infinity is dropped and not limited: the step count must still be 8 afterwards, not 32.
        sound.setModulatorParameter (parameter, HUGE_VAL);
    }

    // These numbers lie outside 19 to 84, the range that belongs to the modulators.
    for (auto parameter : { -1, 0, 18, 85, 1000 })
        sound.setModulatorParameter (parameter, 0.5);

    EXPECT_EQ (sound.getLfo (0).getRate(), 3.0);
    EXPECT_EQ (sound.getSequencer (0).getNumSteps(), 8);
    EXPECT_EQ (sound.getLooper().getAmount(), 0.2f);
    EXPECT_EQ (sound.getMacro (0), 0.0f);
    EXPECT_FLOAT_EQ (sound.getVoiceEnvelope().getSustainLevel(), 0.5f);
}

TEST_F (ModulatorSetTest, SequencerStepsOutsideTheSetAreIgnored)
{
    int stamps[4];

    for (int s = 0; s < 4; ++s)
        stamps[s] = sound.getSequencer (s).getChangeStamp();

    // Sequencers are numbered 0 to 3 and steps 0 to 31. An unchanged stamp shows that a refused
    // step did not count as a change.
    sound.setSequencerStep (4, 0, { 0.5f, 0.1f, false });
    sound.setSequencerStep (-1, 0, { 0.5f, 0.1f, false });
    sound.setSequencerStep (0, 32, { 0.5f, 0.1f, false });

    for (int s = 0; s < 4; ++s)
        EXPECT_EQ (sound.getSequencer (s).getChangeStamp(), stamps[s]);

    // The last valid sequencer and step, to show that the limits do not cut off one too many.
    sound.setSequencerStep (3, 31, { 0.5f, 0.1f, true });
    EXPECT_NE (sound.getSequencer (3).getChangeStamp(), stamps[3]);
    EXPECT_TRUE (sound.getSequencer (3).getStep (31).isRndRange);
}

TEST_F (ModulatorSetTest, SampleRateSetsAudioAndControlRates)
{
    // The voice envelope runs at the audio rate, the other sources at one tick per 64 samples:
    // 48000 / 64 = 750.
    sound.setSampleRate (48000.0);
    EXPECT_EQ (sound.getVoiceEnvelope().getSampleRate(), 48000.0f);
    EXPECT_EQ (sound.getEnvelope1().getSampleRate(), 750.0f);
    EXPECT_EQ (sound.getEnvelope2().getSampleRate(), 750.0f);
    EXPECT_EQ (sound.getSequencer (2).getControlRate(), 750.0);
    EXPECT_EQ (sound.getLooper().getControlRate(), 750.0f);

    sound.setSampleRate (0.0);
    sound.setSampleRate (std::nan (""));
    EXPECT_EQ (sound.getVoiceEnvelope().getSampleRate(), 48000.0f);

    // The voice takes its rates through the settings copy.
    voice.copySettingsFrom (sound);
    EXPECT_EQ (voice.getVoiceEnvelope().getSampleRate(), 48000.0f);
    EXPECT_EQ (voice.getSequencer (0).getControlRate(), 750.0);
    EXPECT_EQ (voice.getLooper().getControlRate(), 750.0f);
}

TEST_F (ModulatorSetTest, SettingsCopyLeavesTheNoteAlone)
{
    sound.setModulatorParameter (35, 4.0);
    sound.setModulatorParameter (38, 1.0);
    sound.setModulatorParameter (59, 0.0);
    sound.setModulatorParameter (62, 1.0);
    sound.setModulatorParameter (60, 1.0);
    sound.setModulatorParameter (80, 0.6);
    sound.setSequencerStep (0, 1, { 0.75f, 0.0f, false });

    // Set on the voice itself and absent from the sound, so a copy that overwrote everything would
    // lose them.
    voice.setVelocity (0.3f);
    voice.setController (7, 100);
    controlBlock();

    EXPECT_EQ (voice.getLfo (0).getRate(), 4.0);
    EXPECT_TRUE (voice.getLfo (0).isSynced());
    EXPECT_EQ (voice.getSequencer (0).getStep (1).hi, 0.75f);
    EXPECT_EQ (voice.getMacro (2), 0.6f);
    EXPECT_EQ (voice.getModulatorOutput (ModSourceId::velocity), 0.3f);
    // The first controller id stands for controller 1, so controller 7 is six further on.
    EXPECT_EQ (voice.getModulatorOutput (ModSourceId::firstController + 6), 100.0f / 127.0f);

    // Tempo-synced steps of one beat at 4 beats per second: one step per 0.25 s.
    voice.setTempo (4.0);
    voice.noteOn();

    // A step of 0.25 s lasts 172.3 blocks at 689 blocks per second. 173 blocks therefore pass one
    // step boundary, and the second is far off.
    for (int block = 0; block < 173; ++block)
        controlBlock();

    EXPECT_EQ (voice.getSequencer (0).getCurrentStep(), 1);
    EXPECT_EQ (voice.getModulatorOutput (ModSourceId::seq1), 0.75f);
}

TEST_F (ModulatorSetTest, EveryChangeOfTheSettingsReachesTheVoiceAtItsNextCopy)
{
    sound.setModulatorParameter (35, 4.0);
    controlBlock();
    // Stops here if the first copy failed, since the checks below are about later copies.
    ASSERT_EQ (voice.getLfo (0).getRate(), 4.0);

    // A later change of the same set, a step alone, and another sound's set.
    sound.setModulatorParameter (35, 6.0);
    controlBlock();
    EXPECT_EQ (voice.getLfo (0).getRate(), 6.0);

    // A step changes through its own call and not through a parameter number, so it has to mark
    // the settings as changed as well.
    sound.setSequencerStep (0, 2, { 0.5f, 0.0f, false });
    controlBlock();
    EXPECT_EQ (voice.getSequencer (0).getStep (2).hi, 0.5f);

    ModulatorSet other (&bank);
    other.setModulatorParameter (35, 2.0);
    voice.copySettingsFrom (other);
    EXPECT_EQ (voice.getLfo (0).getRate(), 2.0);

    // The sound has not changed since its last copy, yet it must be copied again because another
    // set came in between. Remembering just a change count, without the set it came from, could
    // miss this.
    voice.copySettingsFrom (sound);
    EXPECT_EQ (voice.getLfo (0).getRate(), 6.0);

    // The voice's own change of rate is undone by the next copy, as before.
    sound.setSampleRate (48000.0);
    controlBlock();
    // Here too the sound stays the same between two copies; the voice's own change has to be
    // enough to bring the sound's rate back.
    voice.setSampleRate (96000.0);
    controlBlock();
    EXPECT_EQ (voice.getVoiceEnvelope().getSampleRate(), 48000.0f);
}

TEST_F (ModulatorSetTest, GrainsDriveRandomSourcesAndGrainSequencers)
{
    sound.setModulatorParameter (61, 2.0);     // Seq 1, two grains per step
    sound.setModulatorParameter (50, 3.0);     // Rnd 1 renewed every third grain
    sound.setModulatorParameter (47, 0.9);
    sound.setModulatorParameter (49, 0.0);
    voice.copySettingsFrom (sound);
    voice.noteOn();

    std::vector<float> values;

    for (int grain = 0; grain < 6; ++grain)
    {
        // Grains move these sources here and no control block runs, so a change of value can come
        // from the grain count alone.
        voice.advancePerGrain();
        values.push_back (voice.getModulatorOutput (ModSourceId::rnd1));
    }

    // Six grains at two per step make three moves, from step 0 to step 3.
    EXPECT_EQ (voice.getSequencer (0).getCurrentStep(), 3);
    // Renewed at the first grain, then at every third.
    EXPECT_EQ (values[0], values[1]);
    EXPECT_EQ (values[1], values[2]);
    // The fourth grain is the first to draw a new value after the one drawn at the start.
    EXPECT_NE (values[2], values[3]);
    EXPECT_EQ (values[3], values[4]);
    EXPECT_EQ (values[4], values[5]);
}

TEST_F (ModulatorSetTest, NoteLifecycle)
{
    sound.setModulatorParameter (19, 0.0);
    sound.setModulatorParameter (36, 0.25);
    voice.copySettingsFrom (sound);
    voice.setPitchWheel (0.9f);
    voice.setVelocity (1.0f);
    voice.noteOn();

    EXPECT_EQ (voice.getLfo (0).getPhase(), 0.25);
    // Even with an attack of 0 the note begins in the attack stage, since the stage changes when
    // the envelope is stepped.
    EXPECT_EQ (voice.getVoiceEnvelope().getStage(), Envelope::attackStage);

    std::vector<float> gains (64);
    voice.writeAmpEnvelope (gains.data(), 64);
    EXPECT_GT (gains[63], 0.0f);

    // Releasing moves the three envelopes on together, while stopping below ends them without a
    // release.
    voice.releaseAll();
    EXPECT_EQ (voice.getVoiceEnvelope().getStage(), Envelope::releaseStage);
    EXPECT_EQ (voice.getEnvelope1().getStage(), Envelope::releaseStage);
    EXPECT_EQ (voice.getEnvelope2().getStage(), Envelope::releaseStage);

    voice.stopAll();
    EXPECT_EQ (voice.getVoiceEnvelope().getStage(), Envelope::idleStage);
    EXPECT_EQ (voice.getModulatorOutput (ModSourceId::voiceEnvelope), 0.0f);
    // Stopping also returns the pitch wheel from 0.9 to its centre, so the next note does not
    // start bent.
    EXPECT_EQ (voice.getModulatorOutput (ModSourceId::pitchWheel), 0.5f);

    // Nothing is expected of the result; the call just has to return when there is no buffer.
    voice.writeAmpEnvelope (nullptr, 64);
}

TEST_F (ModulatorSetTest, MidiValuesAreHeldInRange)
{
    voice.setController (128, 50);
    voice.setController (-1, 50);
    // A value above 127 is limited and not refused, so 300 reads as 127 / 127 = 1. The same holds
    // for the key below.
    voice.setController (2, 300);
    EXPECT_EQ (voice.getModulatorOutput (ModSourceId::firstController + 1), 1.0f);

    voice.setKey (200);
    EXPECT_EQ (voice.getModulatorOutput (ModSourceId::key), 1.0f);

    // On a voice that has had no note, NaN must leave the velocity at 0 and the wheel at its
    // centre.
    voice.setVelocity (std::nanf (""));
    voice.setPitchWheel (std::nanf (""));
    EXPECT_EQ (voice.getModulatorOutput (ModSourceId::velocity), 0.0f);
    EXPECT_EQ (voice.getModulatorOutput (ModSourceId::pitchWheel), 0.5f);
}

TEST (ModulatorParameterGroups, RangesAreInclusive)
{
    // Since C++17 noexcept is part of a function's type, so a predicate that lost it would no
    // longer compile in this table.
    struct Case { bool (*predicate) (int) noexcept; int first, last; };

    // Groups overlap on purpose: a number such as 24 is a modulator, an envelope and an Env 1
    // parameter at once. Neighbouring groups meet without a gap, as in 39 and 40 for the two LFOs.
    const Case cases[] = {
        { isDirectParameter, 0, 18 },      { isModulatorParameter, 19, 84 },
        { isEnv1Parameter, 24, 28 },       { isEnv2Parameter, 29, 33 },
        { isEnvelopeParameter, 19, 33 },   { isLfo1Parameter, 34, 39 },
        { isLfo2Parameter, 40, 45 },       { isLfoParameter, 34, 45 },
        { isRnd1Parameter, 46, 51 },       { isRnd2Parameter, 52, 57 },
        { isRandomParameter, 46, 57 },     { isSeq1Parameter, 58, 62 },
        { isSeq2Parameter, 63, 67 },       { isSeq3Parameter, 68, 72 },
        { isSeq4Parameter, 73, 77 },       { isSequencerParameter, 58, 77 },
        { isLooperParameter, 82, 84 },
    };

    // Each predicate is tried on the whole span and one number beyond each end, so a limit that is
    // off by one fails, and so does a stray match elsewhere.
    for (const auto& c : cases)
        for (int n = -1; n <= 85; ++n)
            EXPECT_EQ (c.predicate (n), n >= c.first && n <= c.last) << c.first << "-" << c.last << ": " << n;
}
