#pragma once

#include <juce_core/juce_core.h>

#include "modulation/ModRoute.h"

#include <atomic>
#include <optional>
#include <vector>

/** A sound's modulation routes, kept sorted by target with at most one route per
    (modulator, target) pair; every voice keeps its own copy.

    Public interface:
        Message thread and preset load thread (each call takes the lock):
            addRoute (route) -> added, removeRoute (modulator, target), clear()
            setVia / setBipolar / setBypassed / setQuantised (value, modulator, target)
            selectRoute (modulator, target), clearSelection(), getSelectedRoute()
            setIntensityHi (x), setIntensityLo (x), setZoom (x): on the selected route
            getRoutesOfModulator (id), getRoutesOfTarget (id), findRoute (modulator, target),
            getAllRoutes(): copies
            touch(): the voices copy the list again
            getLock(): held across a whole rebuild (clear, then addRoute for each stored
            route), so a voice never copies half a list
        Audio thread:
            copyIfChanged (sound's list, voice's list): only tries the lock
            getRoutes(): the voice's own copy, read without the lock
        Any thread: getChangeCounter()

    The edit cursor is the (modulator, target) key of the selected route; each cursor setter
    looks the route up under the lock and does nothing when it has gone.
*/
class RouteList
{
public:
    RouteList();

    //==============================================================================
    /** Inserts the route first among the routes of its target, unless the list holds one
        with the same modulator and target already. The counter moves either way.
    */
    bool addRoute (const ModRoute& route);
    void removeRoute (int modulator, int target);
    void clear();

    void setVia (int via, int modulator, int target);
    void setBipolar (bool shouldBeBipolar, int modulator, int target);
    void setBypassed (bool shouldBeBypassed, int modulator, int target);
    void setQuantised (bool shouldBeQuantised, int modulator, int target);

    /** Selects the route for the cursor setters, or nothing when there is no such route. */
    void selectRoute (int modulator, int target);
    void clearSelection();
    std::optional<ModRoute> getSelectedRoute() const;

    /** Clamped to -1..1; values that are not finite are ignored by these three. */
    void setIntensityHi (float x);
    void setIntensityLo (float x);
    void setZoom (float x);

    void touch() noexcept                           { ++changeCounter; }

    //==============================================================================
    std::vector<ModRoute> getRoutesOfModulator (int id) const;
    std::vector<ModRoute> getRoutesOfTarget (int id) const;
    std::optional<ModRoute> findRoute (int modulator, int target) const;
    std::vector<ModRoute> getAllRoutes() const;

    int getChangeCounter() const noexcept           { return changeCounter.load(); }
    const juce::CriticalSection& getLock() const noexcept   { return lock; }

    //==============================================================================
    /** Copies the source's routes into the destination when the source's counter moved since
        the last copy (or the destination last copied another list). Never waits: a busy lock
        leaves the copy to the next call. Returns whether it copied.
    */
    static bool copyIfChanged (const RouteList& source, RouteList& destination) noexcept;

    /** The routes of a voice's copy, which only its own thread touches. */
    const std::vector<ModRoute>& getRoutes() const noexcept     { return routes; }

private:
    struct RouteKey
    {
        int modulator = 0;
        int target = 0;
    };

    ModRoute* findLocked (int modulator, int target) noexcept;
    const ModRoute* findLocked (int modulator, int target) const noexcept;

    template <typename Change>
    void changeRoute (int modulator, int target, Change&& change);

    template <typename Change>
    void changeSelectedRoute (bool moveCounter, Change&& change);

    std::vector<ModRoute> routes;
    std::atomic<int> changeCounter { 0 };
    juce::CriticalSection lock;
    std::optional<RouteKey> cursor;
    const RouteList* copiedFrom = nullptr;

    JUCE_DECLARE_NON_COPYABLE (RouteList)
};
