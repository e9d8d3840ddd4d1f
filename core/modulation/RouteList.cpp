/*
 * Keeps the list of modulation routes behind a lock, with modulator and target together as a
 * route's key. Edits look the route up by that key, or by the one stored in cursor, and raise
 * changeCounter when voices need to see them. copyIfChanged compares the counters to pass the
 * whole list to another RouteList without waiting for the lock. The other readers return copies,
 * so nothing points into the vector once the lock is released.
 */
#include "modulation/RouteList.h"

#include <algorithm>
#include <cmath>

namespace
{
    // Enough for every route a patch usually has, so a voice's copy rarely allocates.
    constexpr size_t reservedRoutes = 64;
}

RouteList::RouteList()
{
    routes.reserve (reservedRoutes);
}

//==============================================================================
ModRoute* RouteList::findLocked (int modulator, int target) noexcept
{
    // The caller must hold the lock for as long as it uses the returned pointer; an insert or
    // erase can make it dangle.
    for (auto& route : routes)
        if (route.isSameRoute (modulator, target))
            return &route;

    return nullptr;
}

const ModRoute* RouteList::findLocked (int modulator, int target) const noexcept
{
    return const_cast<RouteList*> (this)->findLocked (modulator, target);
}

bool RouteList::addRoute (const ModRoute& route)
{
    const juce::ScopedLock sl (lock);
    const auto isNew = findLocked (route.modulator, route.target) == nullptr;

    if (isNew)
    {
        // Inserting before the first equal or higher target keeps the list in ascending target
        // order, with the newest route first within a target. Adding target 5 to 3, 5, 8 puts it
        // at index 1. applyRoutes follows this order, so it affects the result where the clamp or
        // snapping acts.
        auto position = std::find_if (routes.begin(), routes.end(),
                                      [&] (const ModRoute& r) { return r.target >= route.target; });
        routes.insert (position, route);
    }

    // Also raised when the route already existed and nothing was inserted, which costs one
    // needless copy.
    ++changeCounter;
    return isNew;
}

void RouteList::removeRoute (int modulator, int target)
{
    const juce::ScopedLock sl (lock);

    auto position = std::find_if (routes.begin(), routes.end(),
                                  [&] (const ModRoute& r) { return r.isSameRoute (modulator, target); });

    // The cursor is left alone: a selected route that is removed reads as no selection, and adding
    // the same pair again makes it selected again.
    if (position != routes.end())
    {
        routes.erase (position);
        ++changeCounter;
    }
}

void RouteList::clear()
{
    const juce::ScopedLock sl (lock);
    routes.clear();
    ++changeCounter;
}

//==============================================================================
template <typename Change>
void RouteList::changeRoute (int modulator, int target, Change&& change)
{
    // The lock covers both the search and the change, so the route cannot move or vanish between
    // them. An unknown pair leaves the counter alone.
    const juce::ScopedLock sl (lock);

    if (auto* route = findLocked (modulator, target))
    {
        change (*route);
        ++changeCounter;
    }
}

void RouteList::setVia (int via, int modulator, int target)
{
    changeRoute (modulator, target, [via] (ModRoute& r) { r.via = via; });
}

void RouteList::setBipolar (bool shouldBeBipolar, int modulator, int target)
{
    changeRoute (modulator, target, [shouldBeBipolar] (ModRoute& r) { r.bipolar = shouldBeBipolar; });
}

void RouteList::setBypassed (bool shouldBeBypassed, int modulator, int target)
{
    changeRoute (modulator, target, [shouldBeBypassed] (ModRoute& r) { r.bypassed = shouldBeBypassed; });
}

void RouteList::setQuantised (bool shouldBeQuantised, int modulator, int target)
{
    changeRoute (modulator, target, [shouldBeQuantised] (ModRoute& r) { r.quantised = shouldBeQuantised; });
}

//==============================================================================
void RouteList::selectRoute (int modulator, int target)
{
    const juce::ScopedLock sl (lock);

    // Selecting a pair that is not in the list clears the earlier selection, so later edits cannot
    // land on the old route.
    if (findLocked (modulator, target) != nullptr)
        cursor = RouteKey { modulator, target };
    else
        cursor.reset();
}

void RouteList::clearSelection()
{
    const juce::ScopedLock sl (lock);
    cursor.reset();
}

std::optional<ModRoute> RouteList::getSelectedRoute() const
{
    const juce::ScopedLock sl (lock);

    if (cursor.has_value())
        if (auto* route = findLocked (cursor->modulator, cursor->target))
            return *route;

    return {};
}

// The cursor is a key, not a position: a route removed since it was selected is looked up
// afresh and, when gone, nothing changes.
template <typename Change>
void RouteList::changeSelectedRoute (bool moveCounter, Change&& change)
{
    const juce::ScopedLock sl (lock);

    if (! cursor.has_value())
        return;

    if (auto* route = findLocked (cursor->modulator, cursor->target))
    {
        change (*route);

        if (moveCounter)
            ++changeCounter;
    }
}

void RouteList::setIntensityHi (float x)
{
    // NaN has no place in the limits and is dropped, while an infinity is clamped to -1 or 1.
    if (std::isnan (x))
        return;

    const auto clamped = juce::jlimit (-1.0f, 1.0f, x);
    changeSelectedRoute (true, [clamped] (ModRoute& r) { r.IntensityHi = clamped; });
}

void RouteList::setIntensityLo (float x)
{
    // Unlike IntensityHi this is not clamped, so infinities have to be refused here.
    if (std::isfinite (x))
        changeSelectedRoute (true, [x] (ModRoute& r) { r.IntensityLo = x; });
}

void RouteList::setZoom (float x)
{
    // The voices do not read the zoom: the counter stays.
    if (std::isfinite (x))
        changeSelectedRoute (false, [x] (ModRoute& r) { r.zoom = x; });
}

//==============================================================================
std::vector<ModRoute> RouteList::getRoutesOfModulator (int id) const
{
    const juce::ScopedLock sl (lock);
    std::vector<ModRoute> result;

    for (auto& route : routes)
        if (route.modulator == id)
            result.push_back (route);

    return result;
}

std::vector<ModRoute> RouteList::getRoutesOfTarget (int id) const
{
    const juce::ScopedLock sl (lock);
    std::vector<ModRoute> result;

    for (auto& route : routes)
        if (route.target == id)
            result.push_back (route);

    return result;
}

std::optional<ModRoute> RouteList::findRoute (int modulator, int target) const
{
    const juce::ScopedLock sl (lock);

    if (auto* route = findLocked (modulator, target))
        return *route;

    return {};
}

std::vector<ModRoute> RouteList::getAllRoutes() const
{
    const juce::ScopedLock sl (lock);
    return routes;
}

//==============================================================================
bool RouteList::copyIfChanged (const RouteList& source, RouteList& destination) noexcept
{
    // Only tries the lock, so a caller on the audio thread does not wait for an edit. On failure
    // the destination keeps its old routes, and a later call finds the counters still different.
    const juce::ScopedTryLock sl (source.lock);
    const auto sourceCounter = source.changeCounter.load();
    const auto destinationCounter = destination.changeCounter.load();

    // Equal counters prove nothing between different lists: two lists with three edits each both
    // stand at 3. Hence the check that the last copy came from this same source.
    if (! sl.isLocked() || (sourceCounter == destinationCounter && destination.copiedFrom == &source))
        return false;

    // The destination's own lock is not taken, so no other thread may use it during the call. The
    // assignment reuses the vector's storage and allocates only when the source has more routes
    // than fit.
    destination.routes = source.routes;
    destination.changeCounter = sourceCounter;
    destination.copiedFrom = &source;
    return true;
}
