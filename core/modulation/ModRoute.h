#pragma once

#include "engine/EngineParameter.h"
#include "modulation/ModSourceId.h"

#include <vector>

class ModulatorSet;

/** One modulation route: a source moves one slot parameter by a fraction of its range.

    Public interface:
        ModRoute fields (stored in documents under these names)
        applyRoute (route, parameters, modulators)    one route on a voice's parameter array
        applyRoutes (routes, parameters, modulators)  quantised routes first, then the others,
                                                      each group in list order

    A default route is the one a dropped source makes: IntensityHi 0.2, no via, zoom 1,
    quantised, unipolar, active.
*/
struct ModRoute
{
    static constexpr int numTargets = 85;   // slot parameters 0-84; others are kept but never applied

    float IntensityHi = 0.2f;               // -1..1 of the target's range
    bool bipolar = false;                   // the source's 0..1 is used as -1..1
    int modulator = 0;                      // ModSourceId
    int via = ModSourceId::none;            // scaling source; none for no via
    int target = 0;                         // slot parameter number
    float IntensityLo = 0.0f;               // depth at via 0
    float zoom = 1.0f;                      // the editor's intensity zoom; not read by the engine
    bool quantised = true;                  // the result is snapped to the target's quanta
    bool bypassed = false;

    bool hasVia() const noexcept            { return via != ModSourceId::none; }
    bool hasTargetInRange() const noexcept  { return target >= 0 && target < numTargets; }
    bool isSameRoute (int otherModulator, int otherTarget) const noexcept
    {
        return modulator == otherModulator && target == otherTarget;
    }

    bool operator== (const ModRoute& other) const noexcept;
    bool operator!= (const ModRoute& other) const noexcept  { return ! operator== (other); }
};

/** Adds one route to its target's value: routes add up, each starting from what the previous
    one left, and the result stays inside the target's range. Bypassed routes, targets outside
    0-84 (or outside the array) and results that are not finite change nothing.
*/
void applyRoute (const ModRoute& route, std::vector<EngineParameter>& parameters, ModulatorSet& modulators) noexcept;

void applyRoutes (const std::vector<ModRoute>& routes, std::vector<EngineParameter>& parameters,
                  ModulatorSet& modulators) noexcept;
