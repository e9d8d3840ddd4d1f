/*
 * Checks a looper whose offset moves by a small amount at each control tick and wraps inside a
 * range from 0 to its amount. makeLooper builds one from speed, amount and mode, and the tests
 * then advance it and compare the offset with hand-worked rates. They cover wrapping in both
 * directions, the four modes, settings that give no movement, and refused values.
 */
#include <gtest/gtest.h>

#include "modulation/Looper.h"

#include <cmath>
#include <utility>

namespace
{
    constexpr float controlRate = 44100.0f / 64.0f;

    // The amount goes in as a percentage and is read back as a fraction, so 50.0 becomes 0.5. The
    // mode is passed as a double like the other parameters.
    Looper makeLooper (double speed, double amountPercent, double mode)
    {
        Looper looper;
        looper.setControlRate (controlRate);
        looper.setParameter (Looper::speedParameter, speed);
        looper.setParameter (Looper::amountParameter, amountPercent);
        looper.setParameter (Looper::modeParameter, mode);
        return looper;
    }

    // The ticks at which the offset jumps back (a wrap).
    std::vector<int> wraps (Looper& looper, int ticks)
    {
        std::vector<int> result;
        auto previous = looper.getOffset();

        for (int t = 1; t <= ticks; ++t)
        {
            const auto offset = looper.advance();

            // A normal tick at speed 1 moves by 1/689 of the amount and a wrap by nearly all of
            // it, so a quarter separates the two clearly.
            if (std::abs (offset - previous) > 0.25f * looper.getAmount())
                result.push_back (t);

            previous = offset;
        }

        return result;
    }
}

TEST (Looper, SpeedCyclesThroughTheAmountPerSecond)
{
    auto looper = makeLooper (1.0, 50.0, 0.0);
    EXPECT_FLOAT_EQ (looper.getAmount(), 0.5f);

    // speed / control rate x amount per tick: one pass over the amount per second.
    EXPECT_NEAR (looper.advance(), 0.5f / controlRate, 1.0e-7f);

    // 3000 ticks are about 4.35 passes. The tick already taken above brings the first jump one
    // tick forward, which the tolerance of 2 absorbs.
    const auto jumps = wraps (looper, 3000);
    ASSERT_GE (jumps.size(), 2u);
    EXPECT_NEAR (jumps[0], controlRate, 2.0f);
    EXPECT_NEAR (jumps[1] - jumps[0], controlRate, 2.0f);

    auto falling = makeLooper (-1.0, 50.0, 0.0);
    EXPECT_FLOAT_EQ (falling.advance(), 0.5f);      // below 0 at once: back to the amount
    EXPECT_LT (falling.advance(), 0.5f);
}

TEST (Looper, IncrementByMode)
{
    struct Case { double mode; float tempo; double sampleLength; double sampleRate; float expectedPerSecond; };

    // In modes 2 and 3 the amount does not enter the rate; the speed is divided by the sample's
    // length in seconds, 441000 / 44100 = 10.
    const Case cases[] = {
        { 0.0, 2.0f, 0.0,      0.0,     0.5f * 0.4f },          // speed x amount
        { 1.0, 3.0f, 0.0,      0.0,     3.0f * 0.5f * 0.4f },   // per beat
        { 2.0, 2.0f, 441000.0, 44100.0, 0.5f / 10.0f },         // a fraction of a 10 s sample
        { 3.0, 2.0f, 441000.0, 44100.0, 0.5f * 2.0f / 10.0f },
        { 2.0, 2.0f, 0.0,      44100.0, 0.0f },                  // no sample: no movement
        { 5.0, 2.0f, 0.0,      0.0,     0.0f },
        { 2.5, 2.0f, 441000.0, 44100.0, 0.5f / 10.0f },         // 2.5 rounds to 2
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.mode);
        auto looper = makeLooper (0.5, 40.0, c.mode);
        looper.setTempo (c.tempo);
        looper.setSample (c.sampleLength, c.sampleRate);

        for (int t = 0; t < 100; ++t)
            looper.advance();

        // The fastest case covers 0.6 x 100 / 689 = 0.087, well under the amount of 0.4, so no
        // wrap disturbs the straight line.
        EXPECT_NEAR (looper.getOffset(), c.expectedPerSecond * 100.0f / controlRate, 1.0e-5f);
    }
}

TEST (Looper, NoAmountOrNoSpeedGivesNoOffset)
{
    // A speed of 0.00001 has to count as 0. Its tiny movement, about 7e-9 per tick, would
    // otherwise fail the exact comparison.
    for (auto [speed, amount] : { std::pair { 1.0, 0.0 }, std::pair { 0.0, 50.0 }, std::pair { 0.00001, 50.0 } })
    {
        auto looper = makeLooper (speed, amount, 0.0);

        for (int t = 0; t < 10; ++t)
            EXPECT_EQ (looper.advance(), 0.0f);
    }
}

TEST (Looper, BadValuesAreIgnored)
{
    // The good values set here must survive. Infinity is refused and not limited to a maximum, and
    // parameter 81 does not belong to the looper.
    auto looper = makeLooper (1.0, 50.0, 0.0);
    looper.setParameter (Looper::speedParameter, std::nan (""));
    looper.setParameter (Looper::amountParameter, HUGE_VAL);
    looper.setParameter (Looper::modeParameter, std::nan (""));
    looper.setParameter (81, 3.0);
    looper.setControlRate (0.0f);
    looper.setTempo (std::nanf (""));

    EXPECT_EQ (looper.getSpeed(), 1.0f);
    EXPECT_EQ (looper.getAmount(), 0.5f);
    EXPECT_EQ (looper.getMode(), Looper::perSecond);
    EXPECT_EQ (looper.getControlRate(), controlRate);
    EXPECT_TRUE (std::isfinite (looper.advance()));
}
