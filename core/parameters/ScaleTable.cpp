/*
 * Builds a fixed map from a scale name's hash to its frequency ratios, and repeats a ratio list
 * over octaves on request. getInstance constructs the table once, and buildScaleTable pairs
 * getScaleNames with the ratio lists by position, so a scale added to one has to be added at the
 * same place in the other. After construction the map is only read.
 */
#include "parameters/ScaleTable.h"

#include <cmath>

namespace
{
    // A semitone as a fraction of an octave, to twelve places: the stored ratios (and so the
    // pitch-lock quanta saved in existing presets) were built from this value.
    constexpr double semitoneInOctaves = 0.083333333333;

    // A step of s semitones gives 2^(s/12), so 7 gives about 1.498 and 0 gives exactly 1.
    ScaleTable::Ratios equalTempered (std::initializer_list<int> semitones)
    {
        ScaleTable::Ratios ratios;

        for (auto s : semitones)
            ratios.push_back (std::pow (2.0, s * semitoneInOctaves));

        return ratios;
    }

    // Filled while the library loads, before any processor or editor exists.
    [[maybe_unused]] const ScaleTable& tableAtLoad = ScaleTable::getInstance();
}

const ScaleTable& ScaleTable::getInstance()
{
    static const ScaleTable table;
    return table;
}

ScaleTable::ScaleTable()
{
    buildScaleTable();
}

void ScaleTable::buildScaleTable()
{
    ScaleTable::Ratios integerRatios { 0.25, 0.5 };

    for (int i = 1; i <= 16; ++i)
        integerRatios.push_back ((double) i);

    const std::vector<Ratios> ratioLists {
        expandRatiosOverOctaves ({ 1.0 }),
        equalTempered ({ 0, 7 }),
        integerRatios,
        equalTempered ({ 0, 3, 5, 7, 10 }),
        equalTempered ({ 0, 2, 3, 5, 7, 8, 10 }),
        equalTempered ({ 0, 2, 4, 5, 7, 9, 11 }),
        equalTempered ({ 0, 2, 3, 5, 7, 9, 10 }),
        equalTempered ({ 0, 2, 4, 5, 7, 9, 10 }),
        equalTempered ({ 0, 2, 4, 5, 7, 9, 11 })
    };

    const auto& names = getScaleNames();
    jassert ((size_t) names.size() == ratioLists.size());

    // The map orders the scales by hash value, so the menu order survives only in getScaleNames.
    for (int i = 0; i < names.size(); ++i)
        scales[idForName (names[i])] = ratioLists[(size_t) i];
}

const ScaleTable::Ratios* ScaleTable::findRatios (int scaleId) const noexcept
{
    const auto found = scales.find (scaleId);
    return found != scales.end() ? &found->second : nullptr;
}

const juce::StringArray& ScaleTable::getScaleNames()
{
    static const juce::StringArray names { "Octaves", "Octaves & 5ths", "Integer ratios", "Pentatonic",
                                           "Minor", "Major", "Dorian", "Mixolydian", "Ionian" };
    return names;
}

std::vector<double> expandRatiosOverOctaves (const std::vector<double>& ratios)
{
    // The integer list ends at 16 and would come back as it stands; the pentatonic one ends near
    // 1.78 and is expanded.
    if (ratios.empty() || ratios.back() > 2.0)
        return ratios;

    std::vector<double> expanded;
    expanded.reserve (ratios.size() * 7);

    // Doubling from 0.25 stops after 16, which gives the seven octaves reserved above.
    for (auto multiplier = 0.25; multiplier < 17.0; multiplier *= 2.0)
        for (auto ratio : ratios)
            expanded.push_back (ratio * multiplier);

    return expanded;
}
