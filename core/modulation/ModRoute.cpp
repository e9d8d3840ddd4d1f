/*
 * Turns modulation routes into changes of parameter values. applyRoutes passes over the list twice
 * and hands each route to applyRoute, which reads the sources from the ModulatorSet, scales them
 * to the target's range and writes the clamped sum back, so the next route starts from it.
 */
#include "modulation/ModRoute.h"

#include "modulation/ModulatorSet.h"

#include <cmath>

bool ModRoute::operator== (const ModRoute& other) const noexcept
{
    return IntensityHi == other.IntensityHi && bipolar == other.bipolar && modulator == other.modulator
        && via == other.via && target == other.target && IntensityLo == other.IntensityLo
        && zoom == other.zoom && quantised == other.quantised && bypassed == other.bypassed;
}

void applyRoute (const ModRoute& route, std::vector<EngineParameter>& parameters, ModulatorSet& modulators) noexcept
{
    // The range test comes before the cast, which would turn a negative target into a huge index.
    // Leaving here also reads no source, so a bypassed route uses up no random value.
    if (route.bypassed || ! route.hasTargetInRange() || (size_t) route.target >= parameters.size())
        return;

    auto& entry = parameters[(size_t) route.target];
    const auto range = entry.max - entry.min;
    auto m = (double) modulators.getModulatorOutput (route.modulator);

    if (route.bipolar)
        m = 2.0 * m - 1.0;

    // With Hi 0.5, Lo 0.1 and both sources at 0.5 this gives 0.4 * 0.5 * 0.5 + 0.1 = 0.2 of the
    // range.
    if (route.hasVia())
        m = (double) (route.IntensityHi - route.IntensityLo) * modulators.getModulatorOutput (route.via) * m
              + route.IntensityLo;
    else
        m *= route.IntensityHi;

    auto v = entry.get() + m * range;

    // NaN from a broken route or document: the route does nothing rather than poison the value.
    if (std::isnan (v))
        return;

    if (v < entry.min)
        v = entry.min;
    else if (v > entry.max)
        v = entry.max;

    if (route.quantised)
        v = entry.snap (v);

    entry.value = v;
}

void applyRoutes (const std::vector<ModRoute>& routes, std::vector<EngineParameter>& parameters,
                  ModulatorSet& modulators) noexcept
{
    // Snapping acts on the whole value, so a quantised route applied later would round away the
    // fine offsets of the others.
    for (auto& route : routes)
        if (route.quantised)
            applyRoute (route, parameters, modulators);

    for (auto& route : routes)
        if (! route.quantised)
            applyRoute (route, parameters, modulators);
}
