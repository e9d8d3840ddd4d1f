/*
 * Builds the note values and their labels for tempo-synced rates. A list from buildTempoSyncValues
 * goes to buildTempoSyncNames, which works back from each number alone whether it is straight,
 * dotted or triplet.
 */
#include "parameters/TempoSyncLists.h"

#include <algorithm>
#include <cmath>

namespace
{
    constexpr double tripletFactor = 0.6666666666666666;
    constexpr double dottedFactor = 1.5;
    constexpr double wholeTolerance = 1.0e-4;

    bool isWhole (double x)
    {
        return std::abs (x - std::trunc (x)) < wholeTolerance;
    }

    juce::String numberText (double x)
    {
        return juce::String (x, 0);
    }
}

std::vector<double> buildTempoSyncValues (double lowest, double highest,
                                          bool straight, bool dotted, bool triplet)
{
    std::vector<double> values;

    // Zero would stay zero when doubled and an infinite bound would never be passed, so either
    // would loop for ever. The negated test also catches NaN.
    if (! (lowest > 0.0) || ! std::isfinite (lowest) || ! std::isfinite (highest))
        return values;

    for (auto a = lowest; a <= highest; a *= 2.0)
    {
        if (triplet)
            values.push_back (a * tripletFactor);

        if (straight)
            values.push_back (a);

        if (dotted)
            values.push_back (a * dottedFactor);
    }

    // Octaves overlap: from 1, the dotted 1.5 is pushed before the next triplet, 1.333.
    std::sort (values.begin(), values.end());
    return values;
}

std::vector<juce::String> buildTempoSyncNames (const std::vector<double>& values, bool perBeatNaming)
{
    std::vector<juce::String> names;
    names.reserve (values.size());

    for (auto v : values)
    {
        juce::String name;

        if (v < 1.0)
        {
            if (! perBeatNaming)
                name << "1/";

            const auto m = 1.0 / v;

            // Triplets go first because their reciprocal is whole too: 1/12 gives m = 12, and 12 x
            // 2/3 = 8 reads "8t", not "12". For 3/16, m = 5.333 and only m x 1.5 = 8 is whole, so
            // "8d".
            if (isWhole (m * tripletFactor))
                name << numberText (m * tripletFactor) << "t";
            else if (isWhole (m))
                name << numberText (m);
            else if (isWhole (m * dottedFactor))
                name << numberText (m * dottedFactor) << "d";
        }
        else
        {
            if (perBeatNaming)
                name << "1/";

            // Dotted goes before whole: 3 is a multiple of both, and reads "2d".
            if (isMultipleOf (v, dottedFactor))
                name << numberText (v / dottedFactor) << "d";
            else if (isMultipleOf (v, 1.0))
                name << numberText (v);
            else if (isMultipleOf (v, tripletFactor))
                name << numberText (v / tripletFactor) << "t";
        }

        names.push_back (name);
    }

    return names;
}

bool isMultipleOf (double a, double b)
{
    return std::fmod (a, b) < wholeTolerance;
}

bool isIntegerRatio (double a, double b)
{
    const auto product = a * b;
    return std::abs (product - std::trunc (product)) < wholeTolerance;
}
