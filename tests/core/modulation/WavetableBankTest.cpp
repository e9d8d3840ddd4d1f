/*
 * Checks WavetableBank by rebuilding its waveforms as plain sums of sines and comparing the tables
 * with them sample by sample, then by reading the tables at awkward phases and increments.
 * Expected tables come from directSum, which weights each harmonic with harmonicAmplitude, and
 * peakOf supplies their scale; expected reads come from interpolate on a table the test picks
 * itself. Tests that only read share one constant bank, while those that change the control rate
 * or the samples build their own, so no test depends on another having run.
 */
#include <gtest/gtest.h>

#include "modulation/WavetableBank.h"

#include <cmath>

namespace
{
    // The value is 689.0625. Dividing by it turns a frequency into the increment that read takes:
    // 30.0 / controlRate is about 0.0435.
    constexpr double controlRate = 44100.0 / 64.0;
    // Each entry is half the one before, rounded down (919 to 459, 57 to 28), while the top
    // frequency doubles from table to table.
    constexpr int harmonicCounts[] = { 919, 459, 229, 114, 57, 28, 14, 7, 3, 1 };

    // The waveforms written out as sums of sines, independent of the FFT: the triangle's odd
    // harmonics alternate in sign, the sawtooth has every harmonic at 1/j.
    double harmonicAmplitude (int series, int j)
    {
        if (series == WavetableBank::sawtoothSeries)
            return 1.0 / j;

        if (j % 2 == 0)
            return 0.0;

        // The terms run +1, -1/9, +1/25. A quarter of the way through the cycle the sines of the
        // odd harmonics alternate in the same way, so all terms add up to the peak there.
        return (j % 4 == 1 ? 1.0 : -1.0) / ((double) j * j);
    }

    std::vector<double> directSum (int series, int numHarmonics, int length)
    {
        std::vector<double> cycle ((size_t) length, 0.0);

        for (int j = 1; j <= numHarmonics; ++j)
        {
            const auto a = harmonicAmplitude (series, j);

            if (a == 0.0)
                continue;

            // Reducing j * n modulo the length keeps the angle within one turn, so high harmonics
            // lose no precision in the sine. Subtracting makes the sawtooth rise and puts the
            // triangle's minimum before its maximum. The factor 2 cancels later, because the scale
            // divides by the peak of the same sum.
            for (int n = 0; n < length; ++n)
                cycle[(size_t) n] -= 2.0 * a * std::sin (2.0 * juce::MathConstants<double>::pi
                                                          * (double) ((long long) j * n % length) / length);
        }

        return cycle;
    }

    double peakOf (const std::vector<double>& cycle)
    {
        double peak = 0.0;

        for (auto v : cycle)
            peak = std::max (peak, std::abs (v));

        return peak;
    }

    // Needs a phase of at least 0 and below 1, since only the second index wraps. Phase 0.1234 in
    // 2048 samples gives position 252.7232: sample 252 plus 0.7232 of the step to sample 253.
    float interpolate (const WavetableEntry& table, double phase)
    {
        const auto pos = phase * table.length;
        const auto k = (int) pos;
        const auto next = (k + 1) % table.length;
        return table.samples[(size_t) k] + (table.samples[(size_t) next] - table.samples[(size_t) k]) * (float) (pos - k);
    }

    class WavetableBankTest : public ::testing::Test
    {
    protected:
        // Built on the first call and then shared. It is const, so a test that calls a setter has
        // to construct a bank of its own.
        static const WavetableBank& bank()
        {
            static const WavetableBank shared (controlRate, 0.25);
            return shared;
        }
    };
}

TEST_F (WavetableBankTest, BandLimitedTablesMatchTheirHarmonicSums)
{
    for (auto series : { WavetableBank::triangleSeries, WavetableBank::sawtoothSeries })
    {
        SCOPED_TRACE (series);
        const auto* tables = bank().getTables (series);
        ASSERT_NE (tables, nullptr);
        // Fatal on a mismatch, because the loop below uses the table index to look up
        // harmonicCounts.
        ASSERT_EQ (tables->size(), std::size (harmonicCounts));

        double scale = 0.0;

        for (size_t k = 0; k < tables->size(); ++k)
        {
            SCOPED_TRACE (k);
            const auto& table = (*tables)[k];
            ASSERT_EQ (table.length, 2048);
            ASSERT_EQ (table.samples.size(), 2048u);
            EXPECT_NEAR (table.topFrequency, 0.5 / controlRate * std::pow (2.0, (double) k), 1.0e-12);

            const auto cycle = directSum (series, harmonicCounts[k], table.length);

            // The loop must start at table 0, which sets the scale for the rest of its series. Its
            // peak maps to (0.999 + 1) / 2 = 0.9995 and its trough to 0.0005.
            if (k == 0)
                scale = 0.999 / peakOf (cycle);   // later tables keep the first one's scale

            double worst = 0.0;

            for (size_t n = 0; n < cycle.size(); ++n)
                worst = std::max (worst, std::abs (table.samples[n] - (scale * cycle[n] + 1.0) * 0.5));

            EXPECT_LT (worst, 2.0e-6);
        }
    }
}

TEST_F (WavetableBankTest, ShapesOfTheCycles)
{
    const auto& sine = bank().getTables (WavetableBank::sineSeries)->front();
    ASSERT_EQ (sine.length, 4096);
    EXPECT_EQ (sine.topFrequency, 1.0);

    for (int i = 0; i < sine.length; i += 64)
        EXPECT_NEAR (sine.samples[(size_t) i], (std::sin (2.0 * juce::MathConstants<double>::pi * i / 4096.0) + 1.0) * 0.5, 1.0e-6);

    const auto& triangle = bank().getTables (WavetableBank::triangleSeries)->front();
    // Sample 0 is the midpoint 0.5 because every sine in the sum is zero there.
    EXPECT_NEAR (triangle.samples[0], 0.5f, 1.0e-6);
    EXPECT_NEAR (triangle.samples[512], 0.0005f, 1.0e-4);      // minimum a quarter in
    EXPECT_NEAR (triangle.samples[1536], 0.9995f, 1.0e-4);     // maximum three quarters in

    const auto& saw = bank().getTables (WavetableBank::sawtoothSeries)->front();
    EXPECT_NEAR (saw.samples[0], 0.5f, 1.0e-6);                // rises from near 0 to near 1
    EXPECT_LT (saw.samples[8], 0.1f);
    EXPECT_LT (saw.samples[512], 0.4f);
    EXPECT_NEAR (saw.samples[1024], 0.5f, 1.0e-6);
    EXPECT_GT (saw.samples[1536], 0.6f);
    EXPECT_GT (saw.samples[2040], 0.9f);

    // Valid series numbers are 0 to 2; a number on either side gives a null pointer, not an empty
    // list.
    EXPECT_EQ (bank().getTables (3), nullptr);
    EXPECT_EQ (bank().getTables (-1), nullptr);
}

TEST_F (WavetableBankTest, ReadsAtTheEndsOfTheCycle)
{
    for (auto series : { WavetableBank::sineSeries, WavetableBank::triangleSeries, WavetableBank::sawtoothSeries })
    {
        SCOPED_TRACE (series);
        const auto& tables = *bank().getTables (series);
        const auto& first = tables.front();
        const auto last = first.samples.back();
        const auto start = first.samples.front();

        // Exact equality holds because a phase of 1.0 wraps to 0.0, where nothing is interpolated.
        EXPECT_EQ (WavetableBank::read (tables, 0.0, 0.0), start);
        EXPECT_EQ (WavetableBank::read (tables, 1.0, 0.0), start);

        // Just below 1 the read lies between the last sample and the first.
        for (auto phase : { std::nextafter (1.0, 0.0), 1.0 - 1.0e-9, (double) std::nextafter (1.0f, 0.0f) })
        {
            // The double just below 1 gives a position in the last interval, so the second sample
            // must be index 0, not one past the end. The small margin allows for float rounding in
            // the interpolation.
            const auto value = WavetableBank::read (tables, phase, 0.0);
            EXPECT_GE (value, std::min (last, start) - 1.0e-7f) << phase;
            EXPECT_LE (value, std::max (last, start) + 1.0e-7f) << phase;
        }

        // Whole cycles drop out in both directions: 1.25 reads as 0.25 and -0.25 as 0.75. A NaN
        // phase reads the start of the cycle.
        EXPECT_FLOAT_EQ (WavetableBank::read (tables, 1.25, 0.0), WavetableBank::read (tables, 0.25, 0.0));
        EXPECT_FLOAT_EQ (WavetableBank::read (tables, -0.25, 0.0), WavetableBank::read (tables, 0.75, 0.0));
        EXPECT_EQ (WavetableBank::read (tables, std::nan (""), 0.0), start);
    }

    // With no tables there is nothing to choose from, and the read gives 0.
    EXPECT_EQ (WavetableBank::read ({}, 0.5, 0.0), 0.0f);
}

TEST_F (WavetableBankTest, TableChoiceFollowsTheIncrement)
{
    const auto& saw = *bank().getTables (WavetableBank::sawtoothSeries);
    const double phase = 0.1234;

    struct Case { double increment; size_t table; };
    // The first table whose top frequency reaches the increment is expected. For 30.0 /
    // controlRate, table 5 ends at 16 / 689.0625 and table 6 at 32 / 689.0625, so table 6 is read.
    // Table 9 ends at about 0.37, which covers 0.3 but not 0.5.
    const Case cases[] = {
        { 0.25 / controlRate, 0 },      // 919 harmonics
        { 30.0 / controlRate, 6 },      // 14 harmonics
        { 0.3, 9 },
        { 0.5, 9 },                     // above every table: the last one
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.increment);
        EXPECT_FLOAT_EQ (WavetableBank::read (saw, phase, c.increment), interpolate (saw[c.table], phase));
    }

    // The sine has one table for every rate.
    const auto& sine = *bank().getTables (WavetableBank::sineSeries);
    EXPECT_FLOAT_EQ (WavetableBank::read (sine, phase, 5.0), interpolate (sine[0], phase));
}

TEST_F (WavetableBankTest, ControlRateChangesButTablesStay)
{
    WavetableBank local (controlRate, 0.25);
    local.setControlRate (750.0);
    EXPECT_EQ (local.getControlRate(), 750.0);
    // The top frequency still belongs to the rate at construction, about 0.000726; a rebuild at
    // 750 would have given about 0.000667.
    EXPECT_NEAR (local.getTables (WavetableBank::sawtoothSeries)->front().topFrequency, 0.5 / controlRate, 1.0e-15);

    // Zero, negative, NaN and infinite rates are ignored, and the last good rate stays.
    for (auto bad : { 0.0, -48000.0 / 64.0, std::nan (""), HUGE_VAL })
    {
        local.setControlRate (bad);
        EXPECT_EQ (local.getControlRate(), 750.0);
    }
}

TEST_F (WavetableBankTest, DegenerateConstructionStillBuildsEverySeries)
{
    // A zero rate falls back to 44100 / 64, and a NaN second argument still yields all ten tables
    // per series.
    const WavetableBank fallback (0.0, std::nan (""));
    EXPECT_EQ (fallback.getControlRate(), controlRate);

    for (auto series : { WavetableBank::triangleSeries, WavetableBank::sawtoothSeries })
        EXPECT_EQ (fallback.getTables (series)->size(), std::size (harmonicCounts));
}

TEST_F (WavetableBankTest, ScaleAndOffsetMapsEverySample)
{
    WavetableBank local (controlRate, 0.25);
    // This must be a copy: the call below changes the samples in place, and a reference would
    // compare them with themselves.
    const auto before = local.getTables (WavetableBank::triangleSeries)->back().samples;

    // The offset is added before the scale multiplies, so 0 to 1 becomes -1 to 1: a sample of 0.75
    // ends at 0.5.
    local.scaleAndOffset (WavetableBank::triangleSeries, -0.5f, 2.0f);
    const auto& after = local.getTables (WavetableBank::triangleSeries)->back().samples;

    for (size_t i = 0; i < before.size(); i += 97)
        EXPECT_FLOAT_EQ (after[i], (before[i] - 0.5f) * 2.0f);

    // No such series: no table changes.
    std::vector<WavetableBank::Series> unchanged;

    // Pushed in numerical order, because the check below indexes the snapshots by series number.
    // They are taken after the first mapping, so they hold the triangle as already changed.
    for (auto series : { WavetableBank::sineSeries, WavetableBank::triangleSeries, WavetableBank::sawtoothSeries })
        unchanged.push_back (*local.getTables (series));

    for (auto series : { -1, 3, 7 })
        local.scaleAndOffset (series, 1.0f, 3.0f);

    for (int series = 0; series < 3; ++series)
    {
        const auto& tables = *local.getTables (series);
        ASSERT_EQ (tables.size(), unchanged[(size_t) series].size());

        for (size_t t = 0; t < tables.size(); ++t)
            EXPECT_EQ (tables[t].samples, unchanged[(size_t) series][t].samples) << "series " << series << ", table " << t;
    }
}
