#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** Note values in beats for tempo-synced rates: for a = lowest, doubling while a <= highest,
    the triplet (2/3 a), straight (a) and dotted (1.5 a) values that are asked for, sorted
    ascending. A lowest value that is not positive, or a bound that is not finite, gives an empty list.
*/
std::vector<double> buildTempoSyncValues (double lowest, double highest,
                                          bool straight, bool dotted, bool triplet);

/** Display names for a list of note values, one per value in the same order.
    With per-beat naming off a value below one beat reads "1/8", "1/8t", "1/8d" and a value of
    a beat or more reads "2", "2t", "1d"; per-beat naming (LFO rates, counted in cycles per beat)
    swaps the "1/" prefix to the other side, so 1/8 reads "8" and 2 reads "1/2".
*/
std::vector<juce::String> buildTempoSyncNames (const std::vector<double>& values, bool perBeatNaming);

/** True when fmod (a, b) < 1e-4; a negative remainder counts as a multiple. */
bool isMultipleOf (double a, double b);

/** True when a x b lies within 1e-4 above its truncation. */
bool isIntegerRatio (double a, double b);
