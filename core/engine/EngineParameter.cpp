/*
 * Rounds a value to the closest entry of an ascending list, comparing only the two entries a
 * binary search finds around it.
 */
#include "engine/EngineParameter.h"

#include <algorithm>
#include <cmath>

double EngineParameter::snap (double x) const noexcept
{
    if (quanta.empty())
        return x;

    auto upper = std::lower_bound (quanta.begin(), quanta.end(), x);

    if (upper == quanta.end())
        return quanta.back();

    // At the first entry both neighbours are the same one, so nothing before the list is read.
    auto lower = upper == quanta.begin() ? upper : upper - 1;
    return std::abs (x - *lower) < std::abs (x - *upper) ? *lower : *upper;
}
