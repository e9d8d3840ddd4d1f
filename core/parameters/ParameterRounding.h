#pragma once

#include <juce_core/juce_core.h>

#include <cmath>

/** A parameter value rounded to the nearest integer, halves to even, with values beyond the
    int range held at its ends and NaN read as 0, so the conversion is always defined.
*/
inline int roundParameterToInt (double value) noexcept
{
    if (std::isnan (value))
        return 0;

    constexpr double limit = 1.0e9;
    return juce::roundToInt (juce::jlimit (-limit, limit, value));
}
