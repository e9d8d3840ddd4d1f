#pragma once

#include "modulation/ModRoute.h"

#include <vector>

class Parameter;

/** The ranges that a knob or handle draws for one target: the sum of all its routes and
    the range of the route from the selected modulator. First in fractions of the target's
    range, then (toNormalised) in distances along the knob's normalised scale.

    Public interface:
        ModulationExtent::build (routes, selectedModulator, target, parameter)
        ModulationExtent::forRoute (route, selectedModulator)
        addRoute (route, selectedModulator), toNormalised (parameter)
*/
struct ModulationExtent
{
    float totalLow = 0.0f;
    float totalHigh = 0.0f;
    float selectedLow = 0.0f;
    float selectedHigh = 0.0f;

    /** Every route of the target (bypassed ones too), then toNormalised. */
    static ModulationExtent build (const std::vector<ModRoute>& routes, int selectedModulator, int target,
                                   const Parameter& parameter);

    static ModulationExtent forRoute (const ModRoute& route, int selectedModulator) noexcept;

    void addRoute (const ModRoute& route, int selectedModulator) noexcept;

    /** Each field becomes the knob distance of that fraction from the parameter's current
        position; -1 where that distance is not a number.
    */
    void toNormalised (const Parameter& parameter);
};
