/*
 * Checks a low-frequency oscillator that reads its waveforms from a shared wavetable bank and
 * moves its phase once per control tick. The fixture binds one oscillator to a bank, and its
 * helpers either read a shape at a chosen phase or count phase wraps to measure a frequency. The
 * bank also supplies the control rate, so oscillators bound to it follow a change of rate without
 * being told. Settings and running phase are kept apart: copying settings must not disturb the
 * phase, and a start phase takes effect at resetPhase.
 */
#include <gtest/gtest.h>

#include "modulation/Lfo.h"

#include <cmath>

namespace
{
    constexpr double controlRate = 44100.0 / 64.0;

    class LfoTest : public ::testing::Test
    {
    protected:
        LfoTest() : bank (controlRate, 0.25), lfo (&bank)
        {
            // The tempo is in beats per second, so 2.0 is 120 beats per minute.
            lfo.setTempo (2.0);
        }

        // Sets all that the result depends on, so calls may come in any order. The phase must be
        // reset after the start phase is set and the random phase switched off. The tick returns
        // the value at the current phase before moving on.
        float valueAt (int shape, double phase, double pulseWidth = 0.5)
        {
            lfo.setShape (shape);
            lfo.setPulseWidth (pulseWidth);
            lfo.setStartPhase (phase);
            lfo.setRandomizePhase (false);
            lfo.resetPhase();
            return lfo.tick();
        }

        // Cycles per second over a run of ticks, counted by phase wraps.
        double measuredFrequency (Lfo& subject, int ticks)
        {
            int wraps = 0;
            auto previous = subject.getPhase();

            for (int i = 0; i < ticks; ++i)
            {
                subject.tick();

                // The phase rises within a cycle, so a drop marks one wrap. This needs an
                // increment well below one cycle per tick.
                if (subject.getPhase() < previous)
                    ++wraps;

                previous = subject.getPhase();
            }

            // Divides by the bank's present control rate, so the rate must not change during a
            // run. Over 100 s, one wrap more or less shifts the result by 0.01 Hz, inside the 0.02
            // the tests allow.
            return wraps / (ticks / bank.getControlRate());
        }

        // Declared before the oscillator that holds its address, so it is built first and
        // destroyed last.
        WavetableBank bank;
        Lfo lfo;
    };
}

TEST_F (LfoTest, IncrementFollowsRateSyncAndTempo)
{
    lfo.setRate (1.0);
    EXPECT_DOUBLE_EQ (lfo.getPhaseIncrement(), 1.0 / controlRate);

    lfo.setSync (true);
    EXPECT_DOUBLE_EQ (lfo.getPhaseIncrement(), 2.0 / controlRate);  // one cycle per beat at 2 beats/s
    // Switching sync on a second time must not multiply by the tempo again.
    lfo.setSync (true);
    EXPECT_DOUBLE_EQ (lfo.getPhaseIncrement(), 2.0 / controlRate);

    lfo.setSync (false);
    EXPECT_DOUBLE_EQ (lfo.getPhaseIncrement(), 1.0 / controlRate);
    EXPECT_DOUBLE_EQ (lfo.getRate(), 1.0);

    lfo.setRate (std::nan (""));
    EXPECT_DOUBLE_EQ (lfo.getRate(), 1.0);

    // A tempo of 0 is refused, so the synced increment still uses the earlier 2 beats per second.
    lfo.setTempo (0.0);
    lfo.setSync (true);
    EXPECT_DOUBLE_EQ (lfo.getPhaseIncrement(), 2.0 / controlRate);

    // With no bank there is neither a control rate nor a table, and the oscillator stands still
    // and silent.
    Lfo unbound;
    EXPECT_EQ (unbound.getPhaseIncrement(), 0.0);
    EXPECT_EQ (unbound.tick(), 0.0f);
}

TEST_F (LfoTest, FrequencyStaysAfterTheSampleRateChanges)
{
    lfo.setRate (1.0);
    EXPECT_NEAR (measuredFrequency (lfo, 68906), 1.0, 0.02);

    // A voice's LFO copies its settings from the sound's every block; both read one bank.
    Lfo voiceLfo (&bank);
    voiceLfo.copySettings (lfo);

    // Neither oscillator is touched here; both must pick up the new rate from the bank.
    bank.setControlRate (48000.0 / 64.0);
    EXPECT_NEAR (measuredFrequency (lfo, 75000), 1.0, 0.02);
    EXPECT_NEAR (measuredFrequency (voiceLfo, 75000), 1.0, 0.02);

    lfo.setRate (7.0);
    voiceLfo.copySettings (lfo);
    EXPECT_NEAR (measuredFrequency (voiceLfo, 75000), 7.0, 0.02);
}

TEST_F (LfoTest, ShapesAtKnownPhases)
{
    lfo.setRate (0.25);   // the first, richest table

    // The sawtooth tables are normalised to their overshoot, so the straight part of the saw
    // spans a little less than 0..1: g is its slope relative to an ideal saw.
    const auto g = (valueAt (Lfo::sawtoothShape, 0.25) - 0.5f) / 0.25f;
    EXPECT_NEAR (g, 0.85f, 0.02f);

    // The ideal saw falls as 1 - phase, with 0.5 at the jump itself. The ideal pulse is the saw at
    // phase + width minus the saw at phase: at 0.9 with width 0.2 that is 0.9 - 0.1 = 0.8.
    struct Case { int shape; double phase; double pulseWidth; float ideal; float tolerance; };

    const Case cases[] = {
        { Lfo::sineShape,     0.0,  0.5, 0.5f,  1.0e-6f },
        { Lfo::sineShape,     0.25, 0.5, 1.0f,  1.0e-6f },
        { Lfo::triangleShape, 0.0,  0.5, 0.5f,  1.0e-4f },
        { Lfo::triangleShape, 0.25, 0.5, 0.0f,  2.0e-3f },
        { Lfo::triangleShape, 0.75, 0.5, 1.0f,  2.0e-3f },
        { Lfo::sawtoothShape, 0.0,  0.5, 0.5f,  1.0e-6f },
        { Lfo::sawtoothShape, 0.01, 0.5, 0.99f, 0.01f   },  // falls from near 1
        { Lfo::sawtoothShape, 0.5,  0.5, 0.5f,  1.0e-6f },
        { Lfo::sawtoothShape, 0.9,  0.5, 0.1f,  0.01f   },
        { Lfo::pulseShape,    0.25, 0.5, -0.5f, 0.01f   },
        { Lfo::pulseShape,    0.75, 0.5, 0.5f,  0.01f   },
        { Lfo::pulseShape,    0.0,  1.0, 0.0f,  1.0e-6f },  // the second read wraps to 0
        { Lfo::pulseShape,    0.5,  0.2, -0.2f, 0.01f   },
        { Lfo::pulseShape,    0.9,  0.2, 0.8f,  0.01f   },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.shape) + " at " + juce::String (c.phase));

        auto expected = c.ideal;

        // The saw shrinks around its middle, so with g = 0.85 an ideal 0.1 becomes 0.5 - 0.85 x
        // 0.4 = 0.16. In the pulse the two offsets of 0.5 cancel, which leaves a plain factor.
        if (c.shape == Lfo::sawtoothShape)
            expected = 0.5f + g * (c.ideal - 0.5f);
        else if (c.shape == Lfo::pulseShape)
            expected = g * c.ideal;

        EXPECT_NEAR (valueAt (c.shape, c.phase, c.pulseWidth), expected, c.tolerance);
    }
}

TEST_F (LfoTest, PhaseOfOneReadsLikePhaseZero)
{
    for (auto shape : { Lfo::sineShape, Lfo::triangleShape, Lfo::sawtoothShape, Lfo::pulseShape })
        EXPECT_EQ (valueAt (shape, 1.0, 0.5), valueAt (shape, 0.0, 0.5)) << shape;

    EXPECT_EQ (valueAt (Lfo::pulseShape, 0.5, 0.5), valueAt (Lfo::pulseShape, 0.5, 1.5));
}

TEST_F (LfoTest, ShapesOutsideTheRangeReadAsSine)
{
    // Valid shapes run from 0 to 4, so these lie just below, just above and far above the range.
    for (auto shape : { -1, 5, 99 })
    {
        lfo.setShape (shape);
        EXPECT_EQ (lfo.getShape(), Lfo::sineShape);
    }
}

TEST_F (LfoTest, RandomStepStartsAtZeroAndChangesOncePerCycle)
{
    lfo.setShape (Lfo::randomStepShape);
    // The increment is exactly 1/8, which adds up without rounding, so wraps fall on multiples of
    // eight.
    lfo.setRate (controlRate / 8.0);   // eight ticks per cycle
    lfo.resetPhase();

    EXPECT_EQ (lfo.tick(), 0.0f);

    int changes = 0;
    auto previous = 0.0f;

    for (int i = 1; i < 100; ++i)
    {
        const auto value = lfo.tick();

        if (value != previous)
        {
            ++changes;
            EXPECT_EQ (i % 8, 0) << "changed away from a wrap at tick " << i;
        }

        EXPECT_GE (value, 0.0f);
        EXPECT_LE (value, 1.0f);
        previous = value;
    }

    // Ticks 8 to 96 hold 12 wraps. Two may pass unnoticed, since a new random value can equal the
    // old one.
    EXPECT_GE (changes, 10);
}

TEST_F (LfoTest, StartPhaseAndRandomPhase)
{
    lfo.setStartPhase (0.25);
    lfo.resetPhase();
    EXPECT_EQ (lfo.getPhase(), 0.25);
    EXPECT_EQ (lfo.getOutput(), 0.0f);

    lfo.setRandomizePhase (true);
    bool anyDifferent = false;

    for (int i = 0; i < 8; ++i)
    {
        lfo.resetPhase();
        EXPECT_GE (lfo.getPhase(), 0.0);
        EXPECT_LT (lfo.getPhase(), 1.0);
        // One differing draw is enough, because a random phase may happen to be 0.25.
        anyDifferent = anyDifferent || lfo.getPhase() != 0.25;
    }

    EXPECT_TRUE (anyDifferent);
}

TEST_F (LfoTest, CopySettingsKeepsTheRunningPhase)
{
    Lfo source (&bank);
    source.setShape (Lfo::pulseShape);
    source.setRate (3.0);
    source.setSync (true);
    source.setPulseWidth (0.3);
    source.setStartPhase (0.6);
    source.setRandomizePhase (true);

    lfo.setStartPhase (0.1);
    lfo.resetPhase();
    lfo.tick();
    const auto phase = lfo.getPhase();

    lfo.setTempo (4.0);
    lfo.copySettings (source);

    EXPECT_EQ (lfo.getShape(), Lfo::pulseShape);
    EXPECT_TRUE (lfo.isSynced());
    EXPECT_EQ (lfo.getRate(), 3.0);
    // The tempo is not among the copied settings: the source's rate of 3 is multiplied by the 4
    // beats per second set here.
    EXPECT_DOUBLE_EQ (lfo.getPhaseIncrement(), 3.0 * 4.0 / controlRate);   // this LFO's tempo
    EXPECT_EQ (lfo.getPhase(), phase);
}
