/*
 * Checks an envelope's stage lengths against exact formulas by counting the steps it takes. A test
 * sets times in seconds, starts a note, and lets stepsInStage run the envelope until its stage
 * changes, so a wrong curve or rate shows up as a wrong count. Other tests cover velocity scaling,
 * refused values, copying settings in mid-note, writing gains in blocks and stopping. A
 * parameterised suite at the end repeats the timing checks at audio rates and at rates 64 times
 * lower.
 */
#include <gtest/gtest.h>

#include "modulation/Envelope.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace
{
    // Steps until the stage changes away from the current one.
    int stepsInStage (Envelope& envelope, int limit = 1000000)
    {
        const auto stage = envelope.getStage();
        int steps = 0;

        // The step that leaves the stage is counted too, so the result is at least 1. In a stage
        // that does not end by itself, such as the sustain, the limit turns an endless loop into a
        // wrong count that fails the test.
        while (envelope.getStage() == stage && steps < limit)
        {
            envelope.step();
            ++steps;
        }

        return steps;
    }

    class EnvelopeTest : public ::testing::Test
    {
    protected:
        // At 1000 steps per second the three times become 200, 300 and 400 steps. Sensitivity 0
        // keeps the velocity out of the output. The sustain level is left at its default, which
        // NotANumberChangesNothing expects to be 0.5.
        EnvelopeTest()
        {
            envelope.setSampleRate (1000.0);
            envelope.setAttackTime (0.2);
            envelope.setDecayTime (0.3);
            envelope.setReleaseTime (0.4);
            envelope.setVelocitySensitivity (0.0);
        }

        Envelope envelope;
    };
}

TEST_F (EnvelopeTest, AttackFollowsItsClosedForm)
{
    // The rate is a number of steps held as a float, which matters below: i / n would be 0 for
    // each i under 200 if n were an integer.
    const auto n = envelope.getAttackRate();
    ASSERT_FLOAT_EQ (n, 200.0f);

    envelope.noteOn (1.0f);

    // From 0 the attack heads for 9 and reaches 1 after attackRate steps.
    for (int i = 1; i < 200; ++i)
    {
        envelope.step();
        // Halfway, at i = 100, the formula gives 9 x (1 - sqrt (8 / 9)) = 0.515, so the curve is
        // bent slightly upwards from a straight line.
        ASSERT_NEAR (envelope.getLevel(), 9.0 * (1.0 - std::pow (8.0 / 9.0, i / n)), 1.0e-4) << i;
    }

    // After 199 steps one should be left, and rounding may add another. An attack that ended too
    // early also fails here, because the helper would then count the decay, about 165 steps.
    EXPECT_LE (std::abs (stepsInStage (envelope) - 1), 1);
    EXPECT_EQ (envelope.getStage(), Envelope::decayStage);
    // Compared exactly: the level has to land on 1 and not keep the small overshoot of the last
    // step.
    EXPECT_EQ (envelope.getLevel(), 1.0f);
}

TEST_F (EnvelopeTest, DecayLengthForEverySustainLevel)
{
    for (auto sustain : { 0.0, 0.25, 0.5, 0.9, 1.0 })
    {
        SCOPED_TRACE (sustain);
        Envelope e;
        e.setSampleRate (1000.0);
        e.setAttackTime (0.0);
        e.setDecayTime (0.3);
        e.setSustainLevel (sustain);
        e.noteOn (1.0f);
        e.step();
        ASSERT_EQ (e.getStage(), Envelope::decayStage);

        // The decay heads for sustain - 2, so the distance shrinks from 3 - sustain to 2. For 0.5
        // that is 300 x ln (1.25) / ln (1.5) = 165 steps, for 0 the full 300. At sustain 1 the
        // formula gives 0, but one step is still needed to leave the stage.
        const auto expected = sustain >= 1.0 ? 1.0 : 300.0 * std::log ((3.0 - sustain) / 2.0) / std::log (1.5);
        EXPECT_LE (std::abs (stepsInStage (e) - expected), 1.0);
        EXPECT_EQ (e.getStage(), Envelope::sustainStage);
        EXPECT_FLOAT_EQ (e.getLevel(), (float) sustain);
    }
}

TEST_F (EnvelopeTest, ReleaseLengthFromAnyLevel)
{
    // The three cases release from about 1, 0.105 and 0.312: an attack of 0 reaches the top in one
    // step, while 20 and 60 steps stop partway up an attack of 200.
    for (int attackSteps : { 0, 20, 60 })
    {
        SCOPED_TRACE (attackSteps);
        Envelope e;
        e.setSampleRate (1000.0);
        e.setAttackTime (attackSteps == 0 ? 0.0 : 0.2);
        e.setReleaseTime (0.4);
        e.noteOn (1.0f);

        for (int i = 0; i < std::max (attackSteps, 1); ++i)
            e.step();

        const double from = e.getLevel();
        e.release();

        // The release heads for -2, so its length depends on the starting level: 400 steps from 1,
        // but about 51 from 0.105.
        const auto expected = 400.0 * std::log ((from + 2.0) / 2.0) / std::log (1.5);
        EXPECT_LE (std::abs (stepsInStage (e) - expected), 1.0) << "from " << from;
        EXPECT_EQ (e.getStage(), Envelope::idleStage);
        EXPECT_EQ (e.getLevel(), 0.0f);
        EXPECT_EQ (e.getOutput(), 0.0f);
    }
}

TEST_F (EnvelopeTest, VelocitySensitivityScalesTheOutput)
{
    // The scales follow 1 - sensitivity x (1 - velocity). With both at 0.5 that is 1 - 0.5 x 0.5 =
    // 0.75, and at sensitivity 0 even a velocity of 0 gives the full output.
    struct Case { double sensitivity; float velocity; float scale; };

    const Case cases[] = {
        { 0.0, 0.2f, 1.0f },
        { 0.0, 0.0f, 1.0f },
        { 1.0, 0.0f, 0.0f },
        { 1.0, 0.5f, 0.5f },
        { 0.5, 0.5f, 0.75f },
    };

    for (const auto& c : cases)
    {
        Envelope e;
        e.setAttackTime (0.0);
        e.setVelocitySensitivity (c.sensitivity);
        e.noteOn (c.velocity);
        e.step();
        EXPECT_FLOAT_EQ (e.getOutput(), c.scale * e.getLevel()) << c.sensitivity << " " << c.velocity;
    }
}

TEST_F (EnvelopeTest, SampleRateChangeKeepsTheTimes)
{
    Envelope e;
    // A new envelope starts at 44100 Hz with 0.1 s of attack and 1 s of release. Its rates must be
    // worked out again from those seconds when the sample rate changes.
    EXPECT_FLOAT_EQ (e.getAttackRate(), 4410.0f);
    EXPECT_FLOAT_EQ (e.getReleaseRate(), 44100.0f);

    e.setSampleRate (48000.0);
    EXPECT_FLOAT_EQ (e.getAttackRate(), 4800.0f);
    EXPECT_NEAR (e.getDecayRate(), 0.3f * 48000.0f, 0.01f);
    EXPECT_FLOAT_EQ (e.getReleaseRate(), 48000.0f);

    // Zero, negative, NaN and infinite rates are refused, and the last good rate stays in force.
    for (auto bad : { 0.0, -1.0, std::nan (""), HUGE_VAL })
    {
        e.setSampleRate (bad);
        EXPECT_EQ (e.getSampleRate(), 48000.0f);
    }

    e.noteOn (1.0f);
    EXPECT_NEAR (stepsInStage (e), 4800, 1);
}

TEST_F (EnvelopeTest, NotANumberChangesNothing)
{
    const auto nan = std::nan ("");
    envelope.setAttackTime (nan);
    envelope.setDecayTime (nan);
    envelope.setReleaseTime (nan);
    envelope.setSustainLevel (nan);
    envelope.setVelocitySensitivity (nan);

    EXPECT_FLOAT_EQ (envelope.getAttackRate(), 200.0f);
    EXPECT_FLOAT_EQ (envelope.getDecayRate(), 300.0f);
    EXPECT_FLOAT_EQ (envelope.getReleaseRate(), 400.0f);
    EXPECT_FLOAT_EQ (envelope.getSustainLevel(), 0.5f);

    envelope.noteOn (1.0f);

    // A thousand steps run through the attack and the decay into the sustain, so a NaN kept in one
    // of those settings would reach the output.
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE (std::isfinite (envelope.step()));
}

TEST_F (EnvelopeTest, CopySettingsKeepsTheRunningState)
{
    envelope.noteOn (0.7f);

    for (int i = 0; i < 10; ++i)
        envelope.step();

    const auto stage = envelope.getStage();
    const auto level = envelope.getLevel();
    const auto output = envelope.getOutput();

    Envelope source;
    source.setSampleRate (2000.0);
    source.setAttackTime (1.0);
    source.setSustainLevel (0.8);

    // Copied in mid-attack, the new times and rate must take effect without a jump in the level,
    // the output or the stage.
    envelope.copySettings (source);
    EXPECT_EQ (envelope.getStage(), stage);
    EXPECT_EQ (envelope.getLevel(), level);
    EXPECT_EQ (envelope.getOutput(), output);
    EXPECT_EQ (envelope.getSampleRate(), 2000.0f);
    EXPECT_EQ (envelope.getAttackRate(), 2000.0f);
    EXPECT_EQ (envelope.getSustainLevel(), 0.8f);
}

TEST_F (EnvelopeTest, WrittenGainsAreTheStepsSampleBySample)
{
    // The reference gets the same settings and note, so stepping it singly gives the values the
    // block write must match exactly.
    Envelope reference;
    reference.copySettings (envelope);
    reference.noteOn (1.0f);
    envelope.noteOn (1.0f);

    // Through the attack and the decay into the sustain, which holds its gain.
    std::vector<float> gains (1000, -1.0f);
    envelope.writeGains (gains.data(), (int) gains.size());
    EXPECT_EQ (envelope.getStage(), Envelope::sustainStage);

    for (size_t i = 0; i < gains.size(); ++i)
        ASSERT_EQ (gains[i], reference.step()) << i;

    std::vector<float> more (8, -1.0f);
    envelope.writeGains (more.data(), 8);
    // After a block, the current output is the last gain written. The -1 fill exposes samples left
    // unwritten.
    EXPECT_EQ (more[7], envelope.getOutput());
}

TEST_F (EnvelopeTest, StopSilencesAtOnce)
{
    envelope.noteOn (1.0f);

    for (int i = 0; i < 50; ++i)
        envelope.step();

    envelope.stop();
    EXPECT_EQ (envelope.getStage(), Envelope::idleStage);
    EXPECT_EQ (envelope.getLevel(), 0.0f);
    EXPECT_EQ (envelope.getOutput(), 0.0f);
    EXPECT_EQ (envelope.step(), 0.0f);
}

//==============================================================================
struct SegmentTimeCase
{
    double sampleRate;
    int samplesPerStep;     // 1: the voice envelope; 64: Env 1 and Env 2
    bool rateFirst;         // the rate set before the times, or the times at 44.1 kHz first
};

// GoogleTest finds this function by argument lookup, so it has to stay in the namespace of
// SegmentTimeCase.
void PrintTo (const SegmentTimeCase& c, std::ostream* os)
{
    *os << c.sampleRate << " Hz, " << c.samplesPerStep << " samples a step" << (c.rateFirst ? "" : ", rate changed later");
}

class EnvelopeSegmentTimes : public ::testing::TestWithParam<SegmentTimeCase> {};

TEST_P (EnvelopeSegmentTimes, HoldWithinOnePercentOrOneStep)
{
    const auto& c = GetParam();
    const double stepsPerSecond = c.sampleRate / c.samplesPerStep;

    for (double seconds : { 0.001, 0.01, 0.05, 0.2, 0.6, 1.0, 2.5, 5.0, 7.3, 10.0 })
    {
        SCOPED_TRACE (seconds);
        const double fullSteps = seconds * stepsPerSecond;

        struct Segment { const char* name; double sustain; double fraction; };

        // From 1 the decay to sustain s takes ln ((3 - s) / 2) / ln (1.5) of its time.
        for (const auto& segment : { Segment { "attack", 0.5, 1.0 },
                                     Segment { "decay to 0", 0.0, 1.0 },
                                     Segment { "decay to 0.5", 0.5, std::log (1.25) / std::log (1.5) },
                                     Segment { "release", 0.5, 1.0 } })
        {
            SCOPED_TRACE (segment.name);
            // Wrapped in a String so that == below compares the text and not the pointers.
            const juce::String name (segment.name);
            Envelope e;

            if (c.rateFirst)
                e.setSampleRate (stepsPerSecond);

            e.setAttackTime (name == "attack" ? seconds : 0.0);
            e.setDecayTime (seconds);
            e.setReleaseTime (seconds);
            e.setSustainLevel (segment.sustain);

            // The times were set at the default 44.1 kHz here, so they hold only if the change of
            // rate rescales them.
            if (! c.rateFirst)
                e.setSampleRate (stepsPerSecond);

            e.noteOn (1.0f);

            if (name != "attack")
                e.step();                       // an attack of 0 reaches 1 in one step

            if (name == "release")
                e.release();

            const auto expected = fullSteps * segment.fraction;
            // One step is the floor of the tolerance because short times cannot be met more
            // closely: 0.001 s at 44100 / 64 steps per second is 0.69 steps, yet a stage takes at
            // least one. The limit lies well above the longest case, 10 s at 96 kHz, or 960000
            // steps.
            EXPECT_NEAR (stepsInStage (e, 2000000), expected, std::max (0.01 * expected, 1.0));
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Envelope, EnvelopeSegmentTimes, ::testing::Values (
    SegmentTimeCase { 44100.0, 1, true },  SegmentTimeCase { 48000.0, 1, true },  SegmentTimeCase { 96000.0, 1, true },
    SegmentTimeCase { 44100.0, 64, true }, SegmentTimeCase { 48000.0, 64, true }, SegmentTimeCase { 96000.0, 64, true },
    SegmentTimeCase { 48000.0, 1, false }, SegmentTimeCase { 96000.0, 1, false }, SegmentTimeCase { 96000.0, 64, false }));
