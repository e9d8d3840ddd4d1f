/*
 * Tests how modulation routes are stored, copied and applied. applyRoute() takes the value of a
 * route's source from the ModulatorSet, scales it by depth and parameter range and writes the
 * result back into the parameter list, while applyRoutes() also decides the order. RouteList keeps
 * the routes sorted, edits them by modulator and target or through a selected route, and counts
 * its changes. copyIfChanged() uses that counter to bring a second list up to date without waiting
 * for the lock. ModulationExtent turns the routes of one target into the low and high ends of
 * their reach.
 */
#include <gtest/gtest.h>

#include "modulation/ModulationExtent.h"
#include "modulation/ModulatorSet.h"
#include "parameters/Parameter.h"
#include "modulation/RouteList.h"
#include "modulation/WavetableBank.h"

#include <cmath>
#include <thread>
#include <vector>

namespace
{
    constexpr int sourceA = ModSourceId::macro1;     // outputs set through parameters 78 and 79
    constexpr int sourceB = ModSourceId::macro1 + 1;

    ModRoute route (int modulator, int target, float intensityHi = 0.5f)
    {
        ModRoute r;
        r.modulator = modulator;
        r.target = target;
        r.IntensityHi = intensityHi;
        // Set explicitly, so that routes snap to quanta only in the tests that turn it on.
        r.quantised = false;
        return r;
    }

    std::vector<int> modulatorsInOrder (const RouteList& list)
    {
        std::vector<int> result;
        // Packs a pair into one number, so 402 is modulator 4 on target 2. This stays unambiguous
        // while targets are below 100.
        for (auto& r : list.getAllRoutes())
            result.push_back (r.modulator * 100 + r.target);
        return result;
    }

    class RouteMathsTest : public ::testing::Test
    {
    protected:
        // With 85 parameters the valid targets run from 0 to 84.
        RouteMathsTest() : bank (44100.0 / 64.0, 0.25), modulators (&bank), parameters (85) {}

        void setSources (float a, float b)
        {
            modulators.setModulatorParameter (78, a);
            modulators.setModulatorParameter (79, b);
        }

        // Must stay declared before modulators, which is given its address. Members are built in
        // this order and destroyed in reverse, so the bank outlives the set.
        WavetableBank bank;
        ModulatorSet modulators;
        std::vector<EngineParameter> parameters;
    };
}

//==============================================================================
struct ApplyCase
{
    const char* name;
    double value, min, max;
    std::vector<double> quanta;
    // Snaps the parameter's own value before the route is added, whereas the route's quantised
    // flag below snaps the sum afterwards.
    bool entryQuantised;
    float intensityHi, intensityLo;
    bool withVia, bipolar, quantised, bypassed;
    float source, via;
    double expected;
};

TEST_F (RouteMathsTest, ApplyRouteTable)
{
    const auto nan = std::nanf ("");
    const std::vector<double> pitchQuanta { 0.5, 1.0, 2.0 };

    // The plain rows follow value + source * IntensityHi * (max - min), so 100 + 1 * 0.5 * 1000
    // gives 600. Bipolar maps the source to 2 * source - 1, so 0.25 becomes -0.5 and 0.3 - 0.25
    // gives 0.05. The via rows fit a depth of Lo + source * via * (Hi - Lo), so 0.2 + 0.5 * 1 *
    // 0.8 gives 0.6, and with via at 0 the low depth applies whatever the source is.
    const ApplyCase cases[] = {
        { "full source",        0.3, 0, 1, {}, false, 0.5f, 0, false, false, false, false, 1.0f, 0, 0.8 },
        { "partial source",     0.3, 0, 1, {}, false, 0.5f, 0, false, false, false, false, 0.8f, 0, 0.7 },
        { "bipolar",            0.3, 0, 1, {}, false, 0.5f, 0, false, true,  false, false, 0.25f, 0, 0.05 },
        { "range scales",       100, 0, 1000, {}, false, 0.5f, 0, false, false, false, false, 1.0f, 0, 600 },
        { "negative depth",     0.3, 0, 1, {}, false, -0.5f, 0, false, false, false, false, 1.0f, 0, 0.0 },
        { "clamped at max",     0.9, 0, 1, {}, false, 0.5f, 0, false, false, false, false, 1.0f, 0, 1.0 },
        { "clamped at min",     0.1, 0, 1, {}, false, -1.0f, 0, false, false, false, false, 1.0f, 0, 0.0 },
        { "via at 0",           0.3, 0, 1, {}, false, 1.0f, 0.2f, true, false, false, false, 1.0f, 0.0f, 0.5 },
        { "via, source at 0",   0.3, 0, 1, {}, false, 1.0f, 0.2f, true, false, false, false, 0.0f, 0.0f, 0.5 },
        { "via at 1",           0.0, 0, 1, {}, false, 1.0f, 0.2f, true, false, false, false, 0.5f, 1.0f, 0.6 },
        { "quantised down",     1.0, 0, 2, pitchQuanta, false, 0.2f, 0, false, false, true, false, 1.0f, 0, 1.0 },
        { "quantised tie up",   1.0, 0, 2, pitchQuanta, false, 0.25f, 0, false, false, true, false, 1.0f, 0, 2.0 },
        { "entry snapped first", 0.7, 0, 2, pitchQuanta, true, 0.05f, 0, false, false, false, false, 1.0f, 0, 0.6 },
        { "bypassed",           0.3, 0, 1, {}, false, 0.5f, 0, false, false, false, true, 1.0f, 0, 0.3 },
        { "not a number",       0.3, 0, 1, {}, false, nan, 0, false, false, false, false, 1.0f, 0, 0.3 },
    };

    // For the quanta rows the range is 2. A depth of 0.2 takes 1.0 to 1.4, which snaps to 1; a
    // depth of 0.25 takes it to 1.5, halfway, which snaps up to 2. With the entry itself
    // quantised, 0.7 first becomes 0.5 and then gains 0.1.
    for (auto& c : cases)
    {
        // All cases share this one parameter, so each field a case depends on is written again
        // before the route is applied.
        auto& entry = parameters[6];
        entry.value = c.value;
        entry.min = c.min;
        entry.max = c.max;
        entry.quanta = c.quanta;
        entry.quantized = c.entryQuantised;
        setSources (c.source, c.via);

        auto r = route (sourceA, 6, c.intensityHi);
        r.IntensityLo = c.intensityLo;
        r.via = c.withVia ? sourceB : ModSourceId::none;
        r.bipolar = c.bipolar;
        r.quantised = c.quantised;
        r.bypassed = c.bypassed;

        applyRoute (r, parameters, modulators);
        // Depths are floats and values are doubles, so a depth such as 0.2f leaves a tiny error
        // that an exact comparison would reject.
        EXPECT_NEAR (entry.value, c.expected, 1.0e-6) << c.name;
    }
}

TEST_F (RouteMathsTest, TargetsOutsideTheParametersAreNeverApplied)
{
    for (auto& p : parameters)
        p.value = 0.25;

    setSources (1.0f, 1.0f);

    // These are the first invalid index on either side and one far outside.
    for (auto target : { -1, 85, 1000 })
        applyRoute (route (sourceA, target, 1.0f), parameters, modulators);

    for (auto& p : parameters)
        EXPECT_EQ (p.value, 0.25);

    // A list shorter than the parameters: its last entry is reached, nothing past it is
    // written (the sanitizer build reports a write past the end).
    std::vector<EngineParameter> shortArray (10);

    for (auto& p : shortArray)
        p.value = 0.25;

    // Targets 12 and 84 would be valid in the full list, so the bound has to come from the size of
    // the list passed in. Target 10 is one past the end.
    for (auto target : { 10, 12, 84 })
        applyRoute (route (sourceA, target, 0.5f), shortArray, modulators);

    for (auto& p : shortArray)
        EXPECT_EQ (p.value, 0.25);

    applyRoute (route (sourceA, 9, 0.5f), shortArray, modulators);
    EXPECT_EQ (shortArray[9].value, 0.75);
}

TEST_F (RouteMathsTest, RoutesAddUpQuantisedOnesFirst)
{
    setSources (1.0f, 1.0f);

    // Two routes of +0.5 on 0.9: the first clamps at 1, the second stays there.
    parameters[1].value = 0.9;
    // route() gives a depth of 0.5 when none is named.
    applyRoutes ({ route (sourceA, 1), route (sourceB, 1) }, parameters, modulators);
    EXPECT_DOUBLE_EQ (parameters[1].value, 1.0);

    // Quanta {0, 0.5, 1} at 0.2: the quantised +0.1 runs first (0.3 snaps to 0.5), then the
    // listed-first +0.2 gives 0.7. In list order it would end at 0.5.
    auto& entry = parameters[0];
    entry.value = 0.2;
    entry.quanta = { 0.0, 0.5, 1.0 };
    auto plain = route (sourceA, 0, 0.2f);
    auto snapped = route (sourceB, 0, 0.1f);
    snapped.quantised = true;

    applyRoutes ({ plain, snapped }, parameters, modulators);
    EXPECT_NEAR (entry.value, 0.7, 1.0e-6);
}

//==============================================================================
TEST (RouteList, KeepsRoutesSortedByTargetNewestFirst)
{
    RouteList list;
    EXPECT_EQ (list.getChangeCounter(), 0);

    EXPECT_TRUE (list.addRoute (route (0, 2)));
    EXPECT_TRUE (list.addRoute (route (4, 2)));
    EXPECT_TRUE (list.addRoute (route (1, 5)));
    EXPECT_TRUE (list.addRoute (route (2, 0)));
    EXPECT_TRUE (list.addRoute (route (3, 3)));
    // Within target 2 the later route of modulator 4 stands before that of modulator 0; the plain
    // 2 is modulator 0 on target 2.
    EXPECT_EQ (modulatorsInOrder (list), (std::vector<int> { 200, 402, 2, 303, 105 }));
    EXPECT_EQ (list.getChangeCounter(), 5);

    // A second route for the same pair is refused, but the counter still moves.
    EXPECT_FALSE (list.addRoute (route (4, 2, -0.3f)));
    EXPECT_EQ (list.getChangeCounter(), 6);
    // The refused route had a depth of -0.3, and the stored one must keep its own.
    EXPECT_EQ (list.findRoute (4, 2)->IntensityHi, 0.5f);

    list.removeRoute (4, 2);
    EXPECT_EQ (modulatorsInOrder (list), (std::vector<int> { 200, 2, 303, 105 }));
    EXPECT_EQ (list.getChangeCounter(), 7);

    // Removing a pair that is not there leaves the counter alone, unlike a refused addition.
    list.removeRoute (4, 2);
    EXPECT_EQ (list.getChangeCounter(), 7);

    list.clear();
    EXPECT_TRUE (list.getAllRoutes().empty());
    EXPECT_EQ (list.getChangeCounter(), 8);
}

TEST (RouteList, FieldSettersFindTheirRoute)
{
    RouteList list;
    list.addRoute (route (0, 2));

    // The new value comes first, then the modulator and the target that identify the route.
    list.setVia (5, 0, 2);
    list.setBipolar (true, 0, 2);
    list.setBypassed (true, 0, 2);
    list.setQuantised (true, 0, 2);
    // One addition and four setters make five changes.
    EXPECT_EQ (list.getChangeCounter(), 5);

    const auto r = *list.findRoute (0, 2);
    EXPECT_EQ (r.via, 5);
    EXPECT_TRUE (r.bipolar && r.bypassed && r.quantised);

    // Missing routes: nothing changes.
    list.setVia (5, 1, 2);
    list.setBipolar (true, 0, 3);
    EXPECT_EQ (list.getChangeCounter(), 5);
    EXPECT_FALSE (list.findRoute (1, 2).has_value());
}

TEST (RouteList, CursorSetters)
{
    RouteList list;
    list.addRoute (route (0, 5));

    // Nothing selected: nothing changes.
    list.setIntensityHi (0.1f);
    EXPECT_EQ (list.getChangeCounter(), 1);

    list.selectRoute (0, 5);
    // The high depth is clamped to 1, while the low depth is stored as given, even at -2.5.
    list.setIntensityHi (1.7f);
    list.setIntensityLo (-2.5f);
    EXPECT_EQ (list.getChangeCounter(), 3);
    // Zoom is stored but does not count as a change to the list.
    list.setZoom (4.0f);
    EXPECT_EQ (list.getChangeCounter(), 3);

    auto r = *list.findRoute (0, 5);
    EXPECT_EQ (r.IntensityHi, 1.0f);
    EXPECT_EQ (r.IntensityLo, -2.5f);
    EXPECT_EQ (r.zoom, 4.0f);
    EXPECT_EQ (list.getSelectedRoute(), r);

    // A route inserted before the selected one does not move the cursor to it.
    list.addRoute (route (1, 1));
    // The new route sorts to the front and shifts the selected one, so the edit must follow the
    // pair and not a position in the list.
    list.setIntensityHi (-0.25f);
    EXPECT_EQ (list.findRoute (0, 5)->IntensityHi, -0.25f);
    EXPECT_EQ (list.findRoute (1, 1)->IntensityHi, 0.5f);

    // Not a number is ignored instead of being clamped or stored.
    list.setIntensityHi (std::nanf (""));
    EXPECT_EQ (list.findRoute (0, 5)->IntensityHi, -0.25f);

    // Selecting a pair that does not exist drops the old selection, so the next edit must not fall
    // back to route (0, 5).
    list.selectRoute (7, 7);
    EXPECT_FALSE (list.getSelectedRoute().has_value());
    list.setIntensityHi (0.9f);
    EXPECT_EQ (list.findRoute (0, 5)->IntensityHi, -0.25f);
}

TEST (RouteList, CursorAfterDeletionDoesNothing)
{
    RouteList list;
    list.addRoute (route (0, 5));
    list.addRoute (route (1, 6));
    list.selectRoute (0, 5);
    list.removeRoute (0, 5);

    const auto counter = list.getChangeCounter();
    const auto before = list.getAllRoutes();
    // Route (1, 6) has moved up into the place of the deleted one. A cursor that only remembered a
    // position would now change the wrong route.
    list.setIntensityHi (0.9f);
    list.setIntensityLo (0.9f);
    list.setZoom (0.9f);

    EXPECT_EQ (list.getChangeCounter(), counter);
    EXPECT_EQ (list.getAllRoutes(), before);
    EXPECT_FALSE (list.getSelectedRoute().has_value());

    list.selectRoute (1, 6);
    list.clearSelection();
    // The depth is still the 0.5 from route(), because clearing the selection leaves the setters
    // nothing to edit.
    list.setIntensityHi (0.9f);
    EXPECT_EQ (list.findRoute (1, 6)->IntensityHi, 0.5f);
}

TEST (RouteList, ReadersCopyInListOrder)
{
    RouteList list;
    list.addRoute (route (0, 2));
    list.addRoute (route (4, 2));
    list.addRoute (route (0, 7));

    // Both readers keep the list's own order, so modulator 4, added later, comes first.
    auto ofTarget = list.getRoutesOfTarget (2);
    ASSERT_EQ (ofTarget.size(), 2u);
    EXPECT_EQ (ofTarget[0].modulator, 4);
    EXPECT_EQ (ofTarget[1].modulator, 0);

    auto ofModulator = list.getRoutesOfModulator (0);
    ASSERT_EQ (ofModulator.size(), 2u);
    EXPECT_EQ (ofModulator[0].target, 2);
    EXPECT_EQ (ofModulator[1].target, 7);

    EXPECT_TRUE (list.getRoutesOfModulator (9).empty());
    EXPECT_TRUE (list.getRoutesOfTarget (9).empty());
}

TEST (RouteList, CopyIfChanged)
{
    RouteList sound, voice;
    // Both counters are still 0 here, so equal counters alone must not suppress the first copy.
    EXPECT_TRUE (RouteList::copyIfChanged (sound, voice));     // a new copy always takes the list once
    EXPECT_FALSE (RouteList::copyIfChanged (sound, voice));

    sound.addRoute (route (0, 2));
    EXPECT_TRUE (RouteList::copyIfChanged (sound, voice));
    EXPECT_EQ (voice.getRoutes(), sound.getAllRoutes());
    EXPECT_EQ (voice.getChangeCounter(), sound.getChangeCounter());
    EXPECT_FALSE (RouteList::copyIfChanged (sound, voice));

    // touch() moves the counter without changing a route, which is enough to make the next call
    // copy again.
    sound.touch();
    EXPECT_TRUE (RouteList::copyIfChanged (sound, voice));

    // Another sound whose counter happens to match still replaces the copy.
    RouteList other;
    other.addRoute (route (3, 3));
    // One addition and one touch bring this counter to 2, the same as the voice's, so a comparison
    // of counters alone would miss the change of list.
    other.touch();
    ASSERT_EQ (other.getChangeCounter(), voice.getChangeCounter());
    EXPECT_TRUE (RouteList::copyIfChanged (other, voice));
    EXPECT_EQ (voice.getRoutes(), other.getAllRoutes());

    // While another thread holds the lock, nothing is copied; the next try does it.
    other.addRoute (route (4, 4));
    // held proves that the lock is taken before the copy is tried, and release keeps it taken
    // until the try has returned.
    std::atomic<bool> held { false }, release { false };
    std::thread holder ([&]
    {
        const juce::ScopedLock sl (other.getLock());
        held = true;
        while (! release)
            std::this_thread::yield();
    });

    while (! held)
        std::this_thread::yield();

    // The copy must give up at once. If it waited for the lock, the test would hang, since release
    // is set only after this call returns.
    EXPECT_FALSE (RouteList::copyIfChanged (other, voice));
    release = true;
    // Joining first makes sure the lock is free again before the second try.
    holder.join();
    EXPECT_TRUE (RouteList::copyIfChanged (other, voice));
    EXPECT_EQ (voice.getRoutes().size(), 2u);
}

//==============================================================================
TEST (ModulationExtent, SumsRoutesAndKeepsTheSelectedOne)
{
    auto a = route (0, 3, 0.3f);
    auto b = route (1, 3, -0.2f);
    b.bipolar = true;

    ModulationExtent extent;
    // The second argument is the selected modulator. Route a reaches from 0 to 0.3 and the bipolar
    // b from -0.2 to 0.2, so the totals are -0.2 and 0.5, while the selected pair holds only the
    // reach of a.
    extent.addRoute (a, 0);
    extent.addRoute (b, 0);
    EXPECT_FLOAT_EQ (extent.totalLow, -0.2f);
    EXPECT_FLOAT_EQ (extent.totalHigh, 0.5f);
    EXPECT_FLOAT_EQ (extent.selectedLow, 0.0f);
    EXPECT_FLOAT_EQ (extent.selectedHigh, 0.3f);

    auto withVia = route (2, 3, 0.6f);
    withVia.via = ModSourceId::velocity;
    withVia.IntensityLo = -0.1f;
    // With a via, the depth can lie anywhere between Lo and Hi, so the reach runs from -0.1 to
    // 0.6.
    auto e = ModulationExtent::forRoute (withVia, 2);
    EXPECT_FLOAT_EQ (e.selectedLow, -0.1f);
    EXPECT_FLOAT_EQ (e.selectedHigh, 0.6f);
    EXPECT_FLOAT_EQ (e.totalLow, -0.1f);

    // A bipolar route reaches equally far both ways, and the larger depth, 0.6, sets the distance.
    withVia.bipolar = true;
    e = ModulationExtent::forRoute (withVia, 2);
    EXPECT_FLOAT_EQ (e.selectedLow, -0.6f);
    EXPECT_FLOAT_EQ (e.selectedHigh, 0.6f);

    // On a linear 0-1 parameter at 0.5 the fractions are knob distances as they are; the
    // route of another target is left out.
    Parameter linear ("s1 Amp", {}, 0.5, 0.0, 1.0, 0.5, 0.0, 0.001);
    // Here modulator 0 is the selected one and 3 is the target, so the route with depth 0.9 on
    // target 4 must not add to the totals.
    const auto built = ModulationExtent::build ({ a, b, route (0, 4, 0.9f) }, 0, 3, linear);
    EXPECT_NEAR (built.totalLow, -0.2f, 1.0e-6f);
    EXPECT_NEAR (built.totalHigh, 0.5f, 1.0e-6f);
    EXPECT_NEAR (built.selectedHigh, 0.3f, 1.0e-6f);
}
