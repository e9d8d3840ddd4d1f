#include "engine/Grain.h"

#include <cmath>

namespace
{
    double roundAwayFromZero (double x) noexcept
    {
        return x > 0.0 ? std::ceil (x) : std::floor (x);
    }
}

void Grain::fitToSample (int numSourceSamples) noexcept
{
    const auto span = roundAwayFromZero ((double) getTotalLength() * increment);
    const auto end = roundAwayFromZero (position + span);
    const auto lastEnd = (double) numSourceSamples - 2.0;
    double over;

    if (end >= lastEnd)
        over = end - lastEnd + 6.0;
    else if (end >= 0.0)
        return;
    else
        over = end - 6.0;

    // A grain that does not move cannot be shortened into the source; a backward grain
    // whose end lies past the source would be lengthened by a factor above 1.
    const auto ratio = span != 0.0 ? juce::jmin (1.0, (span - over) / span) : 0.0;

    if (! (ratio >= 0.01))
    {
        makeInactive();
        return;
    }

    attackLength = juce::jmax (1u, (juce::uint32) std::floor (attackLength * ratio));
    releaseLength = juce::jmax (1u, (juce::uint32) std::floor (releaseLength * ratio));
    sustainLength = (juce::uint32) std::floor (sustainLength * ratio);
}
