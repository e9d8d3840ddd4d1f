/*
 * Tests a random modulation source along its two paths. generate() is called directly to check the
 * distribution, the seeding and the clamping of the drawn values. The grain path calls advance()
 * once per grain and then reads with getValue(), which shows when values are renewed, when
 * impulses fall and how several readers share one grain's values. Seeds are fixed wherever exact
 * values or statistics matter, so those results repeat from run to run.
 */
#include <gtest/gtest.h>

#include "modulation/RandomSource.h"

#include <cmath>
#include <set>

namespace
{
    struct Statistics
    {
        // The lowest and highest values start outside the range 0 to 1, so the first draw replaces
        // both.
        double mean = 0.0, deviation = 0.0, lowest = 2.0, highest = -1.0;
    };

    Statistics drawMany (RandomSource& source, int count)
    {
        Statistics s;
        double sum = 0.0, sumOfSquares = 0.0;

        for (int i = 0; i < count; ++i)
        {
            const double v = source.generate();
            sum += v;
            sumOfSquares += v * v;
            s.lowest = std::min (s.lowest, v);
            s.highest = std::max (s.highest, v);
        }

        s.mean = sum / count;
        // The deviation comes from running sums, as the root of the mean square less the squared
        // mean, so no draws have to be stored.
        s.deviation = std::sqrt (sumOfSquares / count - s.mean * s.mean);
        return s;
    }

    // Sets only seed, mean and sigma; frequency, impulse mode and multiple values keep their
    // defaults unless the test sets them.
    RandomSource seeded (float mean, float sigma, juce::int64 seed = 1234)
    {
        RandomSource source;
        source.setSeed (seed);
        source.setMean (mean);
        source.setSigma (sigma);
        return source;
    }
}

TEST (RandomSource, StatisticsWithAFixedSeed)
{
    // The tolerances are several standard errors wide. The uniform deviation is 0.2887, so the
    // mean of 20000 draws strays by about 0.2887 / 141 = 0.002 against an allowed 0.01. In the
    // Gaussian rows both ends of the range lie at least five sigma from the mean, so clamping
    // hardly shifts the figures.
    struct Case { float mean, sigma; double expectedMean, expectedDeviation, tolerance; };

    const Case cases[] = {
        { 0.5f, 0.85f, 0.5,  std::sqrt (1.0 / 12.0), 0.01  },  // above 0.8: uniform
        { 0.1f, 1.0f,  0.5,  std::sqrt (1.0 / 12.0), 0.01  },  // uniform ignores the mean
        { 0.5f, 0.1f,  0.5,  0.1,                    0.005 },
        { 0.3f, 0.05f, 0.3,  0.05,                   0.003 },
        { 0.7f, 0.02f, 0.7,  0.02,                   0.002 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.mean) + " " + juce::String (c.sigma));
        auto source = seeded (c.mean, c.sigma);
        const auto s = drawMany (source, 20000);

        EXPECT_GE (s.lowest, 0.0);
        EXPECT_LT (s.highest, 1.0);
        EXPECT_NEAR (s.mean, c.expectedMean, c.tolerance);
        EXPECT_NEAR (s.deviation, c.expectedDeviation, c.tolerance);
    }
}

TEST (RandomSource, SameSeedSameValuesAndIndependentSourcesDiffer)
{
    auto a = seeded (0.5f, 0.3f, 99);
    auto b = seeded (0.5f, 0.3f, 99);

    for (int i = 0; i < 100; ++i)
        ASSERT_EQ (a.generate(), b.generate());

    // Sources made one after another, as Rnd 1 and Rnd 2 of one voice are, draw apart.
    RandomSource first, second;
    int equal = 0;

    for (int i = 0; i < 64; ++i)
        equal += first.generate() == second.generate() ? 1 : 0;

    // A few chance matches are allowed; two sources on the same sequence would match 64 times.
    EXPECT_LT (equal, 4);
}

TEST (RandomSource, GaussianFarOutsideTheRangeEndsClamped)
{
    struct Case { float mean; float expected; };

    // With sigma 0.05 the range ends 80 sigma below a mean of 5 and begins 60 sigma above a mean
    // of -3, so all draws land on a limit. The upper limit is exactly 1 here, while uniform draws
    // are expected to stay below it.
    for (const auto& c : { Case { 5.0f, 1.0f }, Case { -3.0f, 0.0f } })
    {
        auto source = seeded (c.mean, 0.05f);

        for (int i = 0; i < 100; ++i)
            ASSERT_EQ (source.generate(), c.expected);
    }
}

TEST (RandomSource, HoldModeRenewsEveryFrequencyGrains)
{
    // A sigma above 0.8 gives uniform draws, where neighbouring values practically never match, so
    // a changed value can stand for a renewal.
    auto source = seeded (0.5f, 0.85f);
    source.setImpulse (false);
    source.setMultipleValues (false);
    source.setFrequency (4);

    std::vector<int> changes;
    auto previous = source.getValue();

    for (int grain = 1; grain <= 40; ++grain)
    {
        source.advance();
        const auto value = source.getValue();

        if (value != previous)
            changes.push_back (grain);

        previous = value;
    }

    // Forty grains with a renewal on grains 4, 8 and so on up to 40 make ten changes.
    ASSERT_EQ (changes.size(), 10u);

    for (size_t i = 0; i < changes.size(); ++i)
        EXPECT_EQ (changes[i], 4 * (int) (i + 1));
}

TEST (RandomSource, ImpulseModeGivesOneGrainInFrequency)
{
    auto source = seeded (0.5f, 0.85f);
    source.setImpulse (true);
    source.setFrequency (4);

    int nonZero = 0;

    for (int grain = 0; grain < 400; ++grain)
    {
        source.advance();
        const auto value = source.getValue();

        if (value != 0.0f)
        {
            ++nonZero;
            // Grains count from 0 here, so the impulse on the fourth grain of a group has
            // remainder 3.
            EXPECT_EQ (grain % 4, 3);
        }
    }

    EXPECT_EQ (nonZero, 100);
}

TEST (RandomSource, ImpulseGapsAreDrawnBetweenTwoAndElevenGrains)
{
    auto source = seeded (0.5f, 0.85f);
    source.setImpulse (true);
    // In impulse mode a frequency of 1 does not mean an impulse on each grain; the gaps are random
    // instead.
    source.setFrequency (1);

    std::set<int> gaps;
    int lastImpulse = -1;

    for (int grain = 0; grain < 20000; ++grain)
    {
        source.advance();

        if (source.getValue() != 0.0f)
        {
            // The first impulse has no predecessor, and its distance from the start must not be
            // counted as a gap.
            if (lastImpulse >= 0)
                gaps.insert (grain - lastImpulse);

            lastImpulse = grain;
        }
    }

    ASSERT_FALSE (gaps.empty());
    EXPECT_EQ (*gaps.begin(), 2);
    EXPECT_EQ (*gaps.rbegin(), 11);
    // Ten distinct gaps between 2 and 11 mean that no length in between was missed. An average gap
    // of 6.5 gives about 3000 impulses, enough for each length to turn up.
    EXPECT_EQ (gaps.size(), 10u);
}

TEST (RandomSource, MultipleValuesHandOutOneValuePerReader)
{
    auto source = seeded (0.5f, 0.85f);
    source.setFrequency (1);
    source.advance();

    // Each read moves on to the next value of the same grain, so the order of the readers decides
    // who gets which value.
    const auto first = source.getValue();
    const auto second = source.getValue();
    EXPECT_NE (first, second);

    source.resetReadPosition();     // the next control tick
    EXPECT_EQ (source.getValue(), first);
    EXPECT_EQ (source.getValue(), second);

    // Far more readers than the source keeps values for: each still gets a value in range.
    source.resetReadPosition();

    for (int i = 0; i < RandomSource::maxValues + 50; ++i)
    {
        const auto v = source.getValue();
        ASSERT_GE (v, 0.0f);
        ASSERT_LT (v, 1.0f);
    }

    source.setMultipleValues (false);
    source.advance();
    // With multiple values off, reading does not move on, and all readers of a grain share one
    // value.
    EXPECT_EQ (source.getValue(), source.getValue());
}

TEST (RandomSource, SettingsAndTheirGuards)
{
    RandomSource source;
    // Frequencies below 1 are raised to 1, which also keeps the period at 1 or more.
    source.setFrequency (0);
    EXPECT_EQ (source.getFrequency(), 1);
    source.setFrequency (-5);
    EXPECT_EQ (source.getPeriod(), 1);

    source.setFrequency (3);
    source.advance();
    EXPECT_EQ (source.getGrainCounter(), 1);
    source.resetGrainCounter();
    EXPECT_EQ (source.getGrainCounter(), 0);

    auto copy = seeded (0.2f, 0.1f);
    copy.copySettings (source);
    EXPECT_EQ (copy.getFrequency(), 3);

    // Not-a-number settings are ignored, so the source keeps its defaults, which must draw like
    // mean 0.5 and sigma 0.8. Seeding comes after the earlier advance(), so that both sources
    // start from the same point.
    source.setMean (std::nanf (""));
    source.setSigma (std::nanf (""));
    auto reference = seeded (0.5f, 0.8f, 7);
    source.setSeed (7);

    for (int i = 0; i < 20; ++i)
        ASSERT_EQ (source.generate(), reference.generate());
}
