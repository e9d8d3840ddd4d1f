/*
 * Checks the scale table's ids, its stored ratios and the expansion of a ratio list over octaves.
 * The tests look scales up in the shared instance by the hash code of their name, then compare the
 * ratios with values computed here or written out by hand. Nothing modifies the table, so the
 * tests can run in any order.
 */
#include <gtest/gtest.h>

#include "parameters/ScaleTable.h"

#include <cmath>
#include <set>

namespace
{
    std::vector<double> semitones (std::initializer_list<int> steps)
    {
        std::vector<double> ratios;

        for (auto s : steps)
            ratios.push_back (std::pow (2.0, s / 12.0));  // within 1e-11 of the stored ratios

        return ratios;
    }

    void expectRatios (const std::vector<double>& actual, const std::vector<double>& expected)
    {
        // Must pass before the loop indexes both vectors; on a mismatch it leaves this helper, but
        // the calling test carries on.
        ASSERT_EQ (actual.size(), expected.size());

        for (size_t i = 0; i < actual.size(); ++i)
            EXPECT_NEAR (actual[i], expected[i], 1.0e-11) << "ratio " << i;
    }
}

TEST (ScaleTable, IdsAreTheHashCodesOfTheNamesAndDistinct)
{
    const auto& table = ScaleTable::getInstance();
    const auto& names = ScaleTable::getScaleNames();
    ASSERT_EQ (names.size(), 9);
    EXPECT_EQ (table.getScales().size(), 9u);

    std::set<int> ids;

    for (const auto& name : names)
    {
        const auto id = juce::String (name).hashCode();
        EXPECT_EQ (ScaleTable::idForName (name), id);
        EXPECT_NE (table.findRatios (id), nullptr) << name;
        EXPECT_NE (id, 1) << "1 is the menu's \"No pitch lock\"";
        ids.insert (id);
    }

    EXPECT_EQ (ids.size(), 9u);
    EXPECT_EQ (table.findRatios (1), nullptr);
}

TEST (ScaleTable, RatiosOfEveryScale)
{
    std::vector<double> integerRatios { 0.25, 0.5 };

    for (int i = 1; i <= 16; ++i)
        integerRatios.push_back (i);

    const std::pair<const char*, std::vector<double>> scales[] = {
        { "Octaves",        { 0.25, 0.5, 1, 2, 4, 8, 16 } },
        { "Octaves & 5ths", { 1.0, 1.4983070768743 } },
        { "Integer ratios", integerRatios },
        { "Pentatonic",     semitones ({ 0, 3, 5, 7, 10 }) },
        { "Minor",          semitones ({ 0, 2, 3, 5, 7, 8, 10 }) },
        { "Major",          semitones ({ 0, 2, 4, 5, 7, 9, 11 }) },
        { "Dorian",         semitones ({ 0, 2, 3, 5, 7, 9, 10 }) },
        { "Mixolydian",     semitones ({ 0, 2, 4, 5, 7, 9, 10 }) },
        { "Ionian",         semitones ({ 0, 2, 4, 5, 7, 9, 11 }) },
    };

    for (const auto& [name, expected] : scales)
    {
        SCOPED_TRACE (name);
        const auto* ratios = ScaleTable::getInstance().findRatios (juce::String (name).hashCode());
        ASSERT_NE (ratios, nullptr);
        expectRatios (*ratios, expected);
    }

    // Tighter than the 1e-11 used above: 2^(7/12) is 1.49830707687668, about 2.4e-12 away from the
    // stored fifth, so a table filled with computed powers would pass the loop and fail here.
    const auto& major = *ScaleTable::getInstance().findRatios (juce::String ("Major").hashCode());
    EXPECT_NEAR (major[4], 1.4983070768743, 1.0e-13);
    EXPECT_NEAR (major[6], 1.8877486253586, 1.0e-13);
}

TEST (ScaleTable, ScalesAreWalkedInAscendingIdOrder)
{
    int previous = std::numeric_limits<int>::min();
    bool first = true;

    for (const auto& entry : ScaleTable::getInstance().getScales())
    {
        // The first entry has no predecessor, so even the smallest possible int would be a valid
        // first id.
        if (! first)
        {
            EXPECT_GT (entry.first, previous);
        }

        previous = entry.first;
        first = false;
    }
}

TEST (ScaleTable, ExpansionOverOctaves)
{
    const auto fifth = std::pow (2.0, 7.0 / 12.0);
    std::vector<double> expected;

    // Doubling gives seven octaves, 0.25 to 16, hence 14 values. The fifth above 16 is kept
    // although it exceeds 16.
    for (double m = 0.25; m <= 16.0; m *= 2.0)
    {
        expected.push_back (m);
        expected.push_back (m * fifth);
    }

    expectRatios (expandRatiosOverOctaves ({ 1.0, fifth }), expected);

    // Here 2.5 lies more than an octave above 1, and the list comes back unchanged, as does the
    // Octaves scale below.
    EXPECT_EQ (expandRatiosOverOctaves ({ 1.0, 2.5 }), (std::vector<double> { 1.0, 2.5 }));
    EXPECT_TRUE (expandRatiosOverOctaves ({}).empty());

    const auto* octaves = ScaleTable::getInstance().findRatios (juce::String ("Octaves").hashCode());
    ASSERT_NE (octaves, nullptr);
    EXPECT_EQ (expandRatiosOverOctaves (*octaves), *octaves);
}
