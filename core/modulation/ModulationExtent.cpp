/*
 * Works out how far routes can push one target, for drawing. addRoute adds up fractions of the
 * target's range, and toNormalised then replaces them in place with knob distances. Convert once
 * and after the last route: a second call would take distances for fractions. forRoute stops
 * before that step and does not check the route's target.
 */
#include "modulation/ModulationExtent.h"

#include "parameters/Parameter.h"

#include <cmath>

ModulationExtent ModulationExtent::build (const std::vector<ModRoute>& routes, int selectedModulator, int target,
                                          const Parameter& parameter)
{
    ModulationExtent extent;

    for (auto& route : routes)
        if (route.target == target)
            extent.addRoute (route, selectedModulator);

    extent.toNormalised (parameter);
    return extent;
}

ModulationExtent ModulationExtent::forRoute (const ModRoute& route, int selectedModulator) noexcept
{
    ModulationExtent extent;
    extent.addRoute (route, selectedModulator);
    return extent;
}

void ModulationExtent::addRoute (const ModRoute& route, int selectedModulator) noexcept
{
    float low, high;

    if (! route.hasVia())
    {
        // Hi -0.3 gives -0.3 to 0.3 when bipolar, and -0.3 to 0 when unipolar.
        const auto depth = std::abs (route.IntensityHi);
        low = route.bipolar ? -depth : juce::jmin (route.IntensityHi, 0.0f);
        high = route.bipolar ? depth : juce::jmax (route.IntensityHi, 0.0f);
    }
    else if (route.bipolar)
    {
        const auto depth = juce::jmax (std::abs (route.IntensityLo), std::abs (route.IntensityHi));
        low = -depth;
        high = depth;
    }
    else
    {
        low = route.IntensityLo;
        high = route.IntensityHi;
    }

    // Assigned, not summed: if several added routes share the selected modulator, the last one
    // stays.
    if (route.modulator == selectedModulator)
    {
        selectedLow = low;
        selectedHigh = high;
    }

    // Each side takes only its own sign, so a route from 0.1 to 0.5 adds 0 below and 0.5 above.
    totalLow += juce::jmin (low, 0.0f);
    totalHigh += juce::jmax (high, 0.0f);
}

void ModulationExtent::toNormalised (const Parameter& parameter)
{
    for (auto* field : { &selectedLow, &selectedHigh, &totalLow, &totalHigh })
        *field = (float) parameter.getNormalisedOffset (*field);
}
