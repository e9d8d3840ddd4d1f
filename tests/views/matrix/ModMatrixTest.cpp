// The Mod Matrix tab and the matrix popup on the real window: routes listed by target, each
// row edit changing its own route alone, deletes, and rows that follow the model.

#include "rig/EditorRig.h"
#include "rig/PressAndDrag.h"

#include "matrix/MatrixModItem.h"
#include "matrix/ModMatrixTab.h"
#include "modulation/RouteList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace
{
    // Sets only the high end of the intensity. The low end, via, zoom and the switches keep the
    // defaults of ModRoute, so a test that needs another value sets it on the result.
    ModRoute makeRoute (int modulator, int target, float intensity)
    {
        ModRoute r;
        r.modulator = modulator;
        r.target = target;
        r.IntensityHi = intensity;
        return r;
    }

    /** The list as a person reads it: "Header:" lines and the source of each row. */
    juce::StringArray listed (ModMatrixViewport& list)
    {
        juce::StringArray lines;
        auto& content = list.getContent();

        for (int i = 0; i < content.getNumRows(); ++i)
        {
            auto* row = content.getRow (i);

            // Route rows and headers share one list, and the cast tells them apart: whatever is
            // not a MatrixModItem counts as a header. The popup's list gives no header lines, so
            // its result holds sources only.
            if (auto* item = dynamic_cast<MatrixModItem*> (row))
                lines.add (item->getSourceLabel().getText());
            else
                lines.add (row->getName() + ":");
        }

        return lines;
    }

    // A route is known by its source and target together, since one source can feed several
    // targets. The result is null when no row shows the pair. The row belongs to the list and dies
    // when the list is built again, so look it up anew after such a change.
    MatrixModItem* findRow (ModMatrixViewport& list, int source, int target)
    {
        auto& content = list.getContent();

        for (int i = 0; i < content.getNumRows(); ++i)
            if (auto* item = dynamic_cast<MatrixModItem*> (content.getRow (i)); item != nullptr && item->isRoute (source, target))
                return item;

        return nullptr;
    }

    /** What a preset load or a slot change ends in: the processor's change message, delivered. */
    void refresh (EditorRig& rig)
    {
        // A JUCE change message is asynchronous. Dispatching it at once means the views have
        // reacted by the time this returns, and the caller can check them on its next line.
        rig.processor().sendChangeMessage();
        rig.processor().dispatchPendingMessages();
    }

    // The tests edit and read the routes through list 0 alone, the one the opened window shows.
    RouteList& routesOf (EditorRig& rig)    { return *rig.processor().getRouteList (0); }

    using Watched = std::vector<juce::Component::SafePointer<juce::Component>>;

    /** Every row of the list, headers included. */
    Watched watchRows (ModMatrixViewport& list)
    {
        // Safe pointers turn null when their component is deleted. A plain pointer could match a
        // new row that happened to be allocated at the old row's address, and a rebuild would go
        // unnoticed.
        Watched rows;

        for (int i = 0; i < list.getContent().getNumRows(); ++i)
            rows.emplace_back (list.getContent().getRow (i));

        return rows;
    }

    /** The list holds exactly the watched rows, in their order: none was built again. */
    bool hasTheSameRows (ModMatrixViewport& list, const Watched& rows)
    {
        // The sizes have to agree first, because the loop below uses an index into the watched
        // rows to ask the list for a row.
        if ((size_t) list.getContent().getNumRows() != rows.size())
            return false;

        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == nullptr || list.getContent().getRow ((int) i) != rows[i].getComponent())
                return false;

        return true;
    }

    /** Each widget of the row shows the route's value. */
    void expectRowShows (MatrixModItem& row, const ModRoute& route)
    {
        // With a via the intensity is a range from IntensityLo to IntensityHi, so the slider has
        // two thumbs. JUCE keeps the two-thumb values apart from the single value, which is why
        // each branch reads its own getters.
        auto& slider = row.getIntensitySlider();
        EXPECT_EQ (slider.isTwoValue(), route.hasVia());

        if (route.hasVia())
        {
            EXPECT_NEAR (slider.getMinValue(), route.IntensityLo, 1e-6);
            EXPECT_NEAR (slider.getMaxValue(), route.IntensityHi, 1e-6);
        }
        else
        {
            EXPECT_NEAR (slider.getValue(), route.IntensityHi, 1e-6);
        }

        // The item ids of the combo are the source ids themselves, so they compare directly with
        // the route's via.
        EXPECT_EQ (row.getViaCombo().getSelectedId(), route.via);
        EXPECT_EQ (row.getBypassButton().getToggleState(), route.bypassed);
        EXPECT_EQ (row.getBipolarButton().getToggleState(), route.bipolar);
        // The box shows the limited zoom while the route may hold anything: a stored 50 is
        // compared as 9.99.
        EXPECT_NEAR (row.getZoomBox().getValue(), MatrixModItem::limitZoom (route.zoom), 1e-6);

        // Null for a target that cannot lock, such as Cutoff, and then there is nothing to
        // compare.
        if (auto* lock = row.getLockButton())
        {
            EXPECT_EQ (lock->getToggleState(), route.quantised);
        }
    }

    /** Every route row of the list shows its route as the model holds it, and the rows are
        those of the routes given, in their order.
    */
    void expectRowsShow (ModMatrixViewport& list, const std::vector<ModRoute>& routes)
    {
        // Collects the model's routes in the order of the rows. The comparison at the end then
        // catches a missing row, a doubled row and a wrong order, which checking the rows one by
        // one would not.
        std::vector<ModRoute> shown;

        for (int i = 0; i < list.getContent().getNumRows(); ++i)
        {
            auto* item = dynamic_cast<MatrixModItem*> (list.getContent().getRow (i));

            if (item == nullptr)
                continue;

            const auto route = std::find_if (routes.begin(), routes.end(), [item] (const ModRoute& r)
                                             { return r.isSameRoute (item->getSource(), item->getTarget()); });

            if (route == routes.end())
            {
                // Records the failure without leaving the function, so the remaining rows are
                // still checked.
                ADD_FAILURE() << "a row of a route that is gone: " << item->getSource() << " to " << item->getTarget();
                continue;
            }

            expectRowShows (*item, *route);
            shown.push_back (*route);
        }

        EXPECT_EQ (shown, routes);
    }
}

// The expected lists hold three routes that the test does not add, because a new rig already has
// them: LFO1 to Position (0), Env1 to Pitch (3) and Macro 1 to Cutoff (6). Headers follow the
// target number, not the order of adding: LFO1 to Cutoff is added first, yet Position comes first.
TEST (ModMatrixTab, ListsEveryRouteUnderAHeaderPerTarget)
{
    EditorRig rig;
    auto& routes = routesOf (rig);
    routes.addRoute (makeRoute (ModSourceId::lfo1, 6, 0.1f));       // one source, two targets
    routes.addRoute (makeRoute (ModSourceId::lfo2, 0, 0.4f));       // two routes, one target
    routes.addRoute (makeRoute (ModSourceId::rnd1, 8, 0.2f));       // a target without a toggle
    routes.addRoute (makeRoute (20, 16, 0.2f));                     // controller 4

    auto& window = rig.openEditor();
    auto& tab = window.getSlotTabs().getModMatrixTab();

    EXPECT_EQ (listed (tab.getList()), juce::StringArray ({ "Position:", "LFO2", "LFO1", "Pitch:", "Env1",
                                                            "Cutoff:", "LFO1", "Macro 1",
                                                            "Filter stereo offset:", "Rnd1",
                                                            "Grain release:", "CC 4" }));

    // Each filter change lists the toggled targets only: the stereo offset has no toggle.
    auto& filter = tab.getTargetSelect();
    // JUCE delivers triggerClick through the message loop, so nothing has changed until the
    // messages are pumped. The same holds for each triggerClick in these tests.
    filter.getAllButton().triggerClick();
    EditorRig::pumpMessages();
    EXPECT_FALSE (listed (tab.getList()).contains ("Rnd1"));
    // Grain release does have a toggle, so its route stays. This shows that the row of Rnd1 went
    // because of its target and not because the list was emptied.
    EXPECT_TRUE (listed (tab.getList()).contains ("CC 4"));

    // Removes the header along with both of its rows. LFO1 stays under Position, so the filter
    // works on the target and not on the source.
    filter.getToggle (6).triggerClick();    // Cutoff off
    EditorRig::pumpMessages();
    EXPECT_EQ (listed (tab.getList()), juce::StringArray ({ "Position:", "LFO2", "LFO1", "Pitch:", "Env1",
                                                            "Grain release:", "CC 4" }));

    filter.getNoneButton().triggerClick();
    EditorRig::pumpMessages();
    EXPECT_TRUE (listed (tab.getList()).isEmpty());
    // The content of an empty list keeps a height of 6 and does not shrink to 0.
    EXPECT_EQ (tab.getList().getContent().getHeight(), 6);
}

// Target 2 is Rate, which gets one route from each LFO. The Macro 1 route to Cutoff is one the rig
// starts with, so its 0.5 below is a stored default that no line of this test sets.
TEST (ModMatrixTab, RowsShowTheirSourceTargetAndStoredValues)
{
    EditorRig rig;
    auto& routes = routesOf (rig);
    routes.addRoute (makeRoute (ModSourceId::lfo2, 2, 0.1f));
    routes.addRoute (makeRoute (ModSourceId::lfo1, 2, 0.1f));

    auto& window = rig.openEditor();
    auto& list = window.getSlotTabs().getModMatrixTab().getList();

    auto* lfo2Rate = findRow (list, ModSourceId::lfo2, 2);
    auto* lfo1Rate = findRow (list, ModSourceId::lfo1, 2);
    auto* macroCutoff = findRow (list, ModSourceId::macro1, 6);
    // All three pointers are used below without another check, so the test has to stop here if one
    // row is missing.
    ASSERT_TRUE (lfo2Rate != nullptr && lfo1Rate != nullptr && macroCutoff != nullptr);

    // A route cannot scale itself: LFO 2 cannot be its own via; LFO 1 is never in the list.
    EXPECT_FALSE (lfo2Rate->getViaCombo().isItemEnabled (ModSourceId::lfo2));
    // Goes over the items by position, since the ids need not be consecutive, and turns each
    // position into its id for the query.
    for (int i = 0; i < lfo1Rate->getViaCombo().getNumItems(); ++i)
        EXPECT_TRUE (lfo1Rate->getViaCombo().isItemEnabled (lfo1Rate->getViaCombo().getItemId (i)));

    // Only Position, Rate and Pitch can lock to quanta; the Rate slider runs the other way.
    EXPECT_NE (lfo2Rate->getLockButton(), nullptr);
    EXPECT_EQ (macroCutoff->getLockButton(), nullptr);
    EXPECT_TRUE (lfo2Rate->getIntensitySlider().isInverted());
    EXPECT_FALSE (macroCutoff->getIntensitySlider().isInverted());

    EXPECT_DOUBLE_EQ (macroCutoff->getIntensitySlider().getValue(), 0.5f);
    EXPECT_EQ (macroCutoff->getIntensitySlider().getMaximum(), 1.0);
    EXPECT_EQ (macroCutoff->getViaCombo().getSelectedId(), ModSourceId::none);
}

// Each case edits the row of LFO1 to Position and makes the same change to a copy of the routes.
// Comparing the whole lists shows both that the edit arrived and that nothing else moved. LFO2 to
// Position is there as a neighbour on the same target, which an edit sent to the wrong row would
// hit.
TEST (ModMatrixTab, EachRowEditChangesItsOwnRouteAlone)
{
    struct Case
    {
        const char* what;
        std::function<void (MatrixModItem&)> edit;
        std::function<void (ModRoute&)> expected;
    };

    // The expected values differ from what the route starts with, or a case would prove nothing.
    // The lock case expects false because this route starts out quantised, while bypass and
    // bipolar start off and are switched on.
    const Case cases[] = {
        { "via", [] (MatrixModItem& row) { row.getViaCombo().setSelectedId (ModSourceId::velocity, juce::sendNotificationSync); },
          [] (ModRoute& r) { r.via = ModSourceId::velocity; } },
        { "bypass", [] (MatrixModItem& row) { row.getBypassButton().triggerClick(); },
          [] (ModRoute& r) { r.bypassed = true; } },
        { "lock", [] (MatrixModItem& row) { row.getLockButton()->triggerClick(); },
          [] (ModRoute& r) { r.quantised = false; } },
        { "bipolar", [] (MatrixModItem& row) { row.getBipolarButton().triggerClick(); },
          [] (ModRoute& r) { r.bipolar = true; } },
        { "intensity", [] (MatrixModItem& row) { row.getIntensitySlider().setValue (-0.7, juce::sendNotificationSync); },
          [] (ModRoute& r) { r.IntensityHi = -0.7f; } },
        { "zoom typed outside a drag is kept", [] (MatrixModItem& row) { row.getZoomBox().setValue (4.0, juce::sendNotificationSync); },
          [] (ModRoute& r) { r.zoom = 4.0f; } },
        { "both ends with a via, the low end below the old high one",
          [] (MatrixModItem& row) { row.getViaCombo().setSelectedId (ModSourceId::modWheel, juce::sendNotificationSync);
                                    // The via has to be set first and synchronously: it gives the
                                    // slider its second thumb, and setMinAndMaxValues is meant
                                    // only for a slider with two.
                                    row.getIntensitySlider().setMinAndMaxValues (0.5, 0.9, juce::sendNotificationSync); },
          [] (ModRoute& r) { r.via = ModSourceId::modWheel; r.IntensityLo = 0.5f; r.IntensityHi = 0.9f; } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A new rig for every case, so that one edit is never mixed with the one before it.
        EditorRig rig;
        routesOf (rig).addRoute (makeRoute (ModSourceId::lfo2, 0, 0.6f));
        auto& window = rig.openEditor();

        // Plain auto makes this a copy of its own, so changing it below leaves the model alone.
        auto before = routesOf (rig).getAllRoutes();
        auto* row = findRow (window.getSlotTabs().getModMatrixTab().getList(), ModSourceId::lfo1, 0);
        ASSERT_NE (row, nullptr);

        c.edit (*row);
        EditorRig::pumpMessages();

        for (auto& route : before)
            if (route.isSameRoute (ModSourceId::lfo1, 0))
                c.expected (route);

        EXPECT_EQ (routesOf (rig).getAllRoutes(), before);
    }
}

// Follows one route through three states. It starts with the ends -0.25 and 0.6, loses its via and
// shows 0.6 alone, is edited to 0.1, then gets a via again and must show -0.25 and 0.1. The low
// end has to survive in the route while the slider has no place for it.
TEST (ModMatrixTab, ChoosingAViaShowsTheRoutesBothEnds)
{
    EditorRig rig;
    auto r = makeRoute (ModSourceId::lfo2, 0, 0.6f);
    r.IntensityLo = -0.25f;
    r.via = ModSourceId::velocity;
    routesOf (rig).addRoute (r);
    auto& window = rig.openEditor();
    auto& list = window.getSlotTabs().getModMatrixTab().getList();

    auto* row = findRow (list, ModSourceId::lfo2, 0);
    ASSERT_NE (row, nullptr);
    auto& slider = row->getIntensitySlider();
    EXPECT_TRUE (slider.isTwoValue());
    EXPECT_DOUBLE_EQ (slider.getMinValue(), -0.25f);
    // 0.6f is about 0.60000002 as a double, which this comparison tells from 0.6. The slider must
    // hold the stored float as it is, without rounding it to a step.
    EXPECT_DOUBLE_EQ (slider.getMaxValue(), 0.6f);

    // No via: one value, and the next edit writes only the high end.
    row->getViaCombo().setSelectedId (ModSourceId::none, juce::sendNotificationSync);
    EXPECT_FALSE (slider.isTwoValue());
    EXPECT_DOUBLE_EQ (slider.getValue(), 0.6f);
    // Writes IntensityHi alone. If it also wrote the low end, the -0.25 expected further down
    // would be lost.
    slider.setValue (0.1, juce::sendNotificationSync);

    // A via again: the slider shows the route's own ends, not whatever it held.
    row->getViaCombo().setSelectedId (ModSourceId::key, juce::sendNotificationSync);
    EXPECT_TRUE (slider.isTwoValue());
    EXPECT_DOUBLE_EQ (slider.getMinValue(), -0.25f);
    EXPECT_DOUBLE_EQ (slider.getMaxValue(), 0.1f);

    const auto stored = routesOf (rig).findRoute (ModSourceId::lfo2, 0);
    ASSERT_TRUE (stored.has_value());
    EXPECT_EQ (stored->via, ModSourceId::key);
    EXPECT_FLOAT_EQ (stored->IntensityLo, -0.25f);
    EXPECT_FLOAT_EQ (stored->IntensityHi, 0.1f);
}

// LFO1 feeds both Position and Cutoff here, so a delete that looked at the source alone would take
// both routes.
TEST (ModMatrixTab, DeletingARouteRemovesThatRowOnly)
{
    EditorRig rig;
    routesOf (rig).addRoute (makeRoute (ModSourceId::lfo1, 6, 0.1f));
    auto& window = rig.openEditor();
    auto& list = window.getSlotTabs().getModMatrixTab().getList();

    auto* row = findRow (list, ModSourceId::lfo1, 0);
    ASSERT_NE (row, nullptr);
    row->getDeleteButton().triggerClick();
    EditorRig::pumpMessages();

    // The row is gone after the pump, so the checks use the model and a new lookup instead of the
    // old pointer.
    EXPECT_FALSE (routesOf (rig).findRoute (ModSourceId::lfo1, 0).has_value());
    EXPECT_TRUE (routesOf (rig).findRoute (ModSourceId::lfo1, 6).has_value());
    EXPECT_EQ (findRow (list, ModSourceId::lfo1, 0), nullptr);
    EXPECT_NE (findRow (list, ModSourceId::lfo1, 6), nullptr);
    // The Position header goes too, since LFO1 was its only route.
    EXPECT_EQ (listed (list), juce::StringArray ({ "Pitch:", "Env1", "Cutoff:", "LFO1", "Macro 1" }));
}

TEST (ModMatrixTab, ALoadWithTheTabOpenShowsTheNewRoutes)
{
    EditorRig rig;
    auto& window = rig.openEditor();
    auto& list = window.getSlotTabs().getModMatrixTab().getList();
    // Makes the viewport too short for three headers and three rows. It needs something to scroll,
    // or JUCE would pull the position of 30 set below back to 0.
    list.setSize (list.getWidth(), 60);

    auto replaceRoutes = [&] (std::initializer_list<ModRoute> newRoutes)
    {
        auto& routes = routesOf (rig);
        // Holds the lock over the clear and all the adds, so no other thread that takes it can see
        // a half filled list. A JUCE lock can be taken again by the same thread, so a call inside
        // may lock as well.
        const juce::ScopedLock sl (routes.getLock());
        routes.clear();

        for (auto& r : newRoutes)
            routes.addRoute (r);
    };

    // Same sources and targets, other intensities: the rows must show the new values.
    replaceRoutes ({ makeRoute (ModSourceId::lfo1, 0, -0.9f), makeRoute (ModSourceId::env1, 3, 0.4f),
                     makeRoute (ModSourceId::macro1, 6, 0.05f) });
    list.setViewPosition (0, 30);
    refresh (rig);

    ASSERT_NE (findRow (list, ModSourceId::lfo1, 0), nullptr);
    EXPECT_DOUBLE_EQ (findRow (list, ModSourceId::lfo1, 0)->getIntensitySlider().getValue(), -0.9f);
    // A load with the same sources and targets must leave the list scrolled where the user had it.
    EXPECT_EQ (list.getViewPositionY(), 30);

    // Now no source and target pair matches the old ones, so every old row and header has to go.
    replaceRoutes ({ makeRoute (ModSourceId::rnd2, 5, 0.3f) });
    refresh (rig);
    EXPECT_EQ (listed (list), juce::StringArray ({ "Pan:", "Rnd2" }));
}

TEST (ModMatrixTab, HostileStoredZoomsAndIntensitiesShowLimitedAndStayStored)
{
    const auto nan = std::numeric_limits<float>::quiet_NaN();

    // Here reach is the end of the slider's range, which runs from -reach to reach. It is 1 /
    // zoom, or the size of the shown intensity if that is larger. At zoom 9.99 the range would end
    // near 0.1: a value of 0.05 fits, while 0.5 widens it to 0.5. A zoom of 0, below 0 or NaN
    // counts as 1, and one of 50 as 9.99. An intensity of 7 shows as 1, and NaN shows as 0.
    struct Case
    {
        float zoom, intensity;
        double shownZoom, shownIntensity, reach;
    };

    const Case cases[] = {
        { 1.0f, 0.2f, 1.0, 0.2, 1.0 },
        { 9.99f, 0.05f, 9.99, 0.05, 1.0 / 9.99 },
        { 9.99f, 0.5f, 9.99, 0.5, 0.5 },          // zooming in never cuts a value off
        { 0.0f, 0.2f, 1.0, 0.2, 1.0 },
        { -3.0f, 0.2f, 1.0, 0.2, 1.0 },
        { nan, 0.2f, 1.0, 0.2, 1.0 },
        { 50.0f, 0.2f, 9.99, 0.2, 0.2 },
        { 1.0f, 7.0f, 1.0, 1.0, 1.0 },
        { 2.0f, nan, 2.0, 0.0, 0.5 },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.zoom) + " " + juce::String (c.intensity));
        EditorRig rig;
        auto r = makeRoute (ModSourceId::rnd1, 1, c.intensity);
        r.zoom = c.zoom;
        routesOf (rig).addRoute (r);

        auto& window = rig.openEditor();
        auto* row = findRow (window.getSlotTabs().getModMatrixTab().getList(), ModSourceId::rnd1, 1);
        ASSERT_NE (row, nullptr);

        EXPECT_NEAR (row->getZoomBox().getValue(), c.shownZoom, 1e-5);
        EXPECT_NEAR (row->getIntensitySlider().getValue(), c.shownIntensity, 1e-6);
        EXPECT_NEAR (row->getIntensitySlider().getMaximum(), c.reach, 1e-6);
        EXPECT_NEAR (row->getIntensitySlider().getMinimum(), -c.reach, 1e-6);

        // Showing a limited value must not write it back: opening the editor alone would then
        // change the stored sound.
        const auto stored = routesOf (rig).findRoute (ModSourceId::rnd1, 1);
        ASSERT_TRUE (stored.has_value());
        // NaN is not equal to itself, so a NaN that was kept needs the isnan test on both sides.
        EXPECT_TRUE (stored->zoom == c.zoom || (std::isnan (stored->zoom) && std::isnan (c.zoom)));
        EXPECT_TRUE (stored->IntensityHi == c.intensity || (std::isnan (stored->IntensityHi) && std::isnan (c.intensity)));
    }
}

// Rebuilding the list during an edit would delete the very widget the mouse is on. These edits
// change a route's values but not which routes exist, so both lists must keep their row objects
// and only refresh what they show.
TEST (ModMatrixRows, AnEditThatKeepsTheRoutesUpdatesTheRowsInPlace)
{
    struct Case
    {
        const char* what;
        std::function<void (MatrixModItem&)> edit;
    };

    const Case cases[] = {
        { "an intensity drag",
          [] (MatrixModItem& row) { auto& slider = row.getIntensitySlider();
                                    const auto start = slider.getLocalBounds().getCentre().toFloat();
                                    // Presses in the middle of the slider and drags in two steps,
                                    // 10 and then 25 pixels to the right of the start, so the row
                                    // is updated while the button is still down.
                                    pressDragRelease (slider, { &row }, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                                                      { start, start + juce::Point<float> (10.0f, 0.0f),
                                                        start + juce::Point<float> (25.0f, 0.0f) }); } },
        { "a wheel notch",
          [] (MatrixModItem& row) { auto& slider = row.getIntensitySlider();
                                    juce::MouseWheelDetails wheel {};
                                    wheel.deltaY = -0.5f;
                                    slider.mouseWheelMove (mouseEventOn (slider, { 5, 5 }, {}), wheel); } },
        { "a bypass click",     [] (MatrixModItem& row) { row.getBypassButton().triggerClick(); } },
        { "a via change",       [] (MatrixModItem& row) { row.getViaCombo().setSelectedId (ModSourceId::velocity, juce::sendNotificationSync); } },
        { "a bipolar click",    [] (MatrixModItem& row) { row.getBipolarButton().triggerClick(); } },
        { "a lock click",       [] (MatrixModItem& row) { row.getLockButton()->triggerClick(); } },
        { "a zoom typed",       [] (MatrixModItem& row) { row.getZoomBox().setValue (4.0, juce::sendNotificationSync); } },
    };

    for (const auto& c : cases)
    {
        // Both lists are open in either round. Only the side on which the edit is made changes,
        // and the other one has to follow.
        for (bool inPopup : { false, true })
        {
            SCOPED_TRACE (juce::String (c.what) + (inPopup ? " in the popup" : " in the tab"));
            EditorRig rig;
            routesOf (rig).addRoute (makeRoute (ModSourceId::lfo2, 0, 0.6f));
            auto& window = rig.openEditor();
            window.showMatrixPopup ({ 300, 200, 60, 60 }, 0);

            auto& tabList = window.getSlotTabs().getModMatrixTab().getList();
            auto& popupList = window.getMatrixPopup().getList();
            // Taken once the popup is open and before the edit. Opening the popup fills its list,
            // so an earlier snapshot would not match.
            const auto tabRows = watchRows (tabList);
            const auto popupRows = watchRows (popupList);
            const auto before = *routesOf (rig).findRoute (ModSourceId::lfo2, 0);

            // If the edit rebuilds the list, this turns null and the check below fails cleanly
            // instead of reading a deleted row.
            juce::Component::SafePointer<MatrixModItem> row (findRow (inPopup ? popupList : tabList, ModSourceId::lfo2, 0));
            ASSERT_NE (row, nullptr);
            // Hover is state that lives in the row object, so a replaced row would come back
            // without it.
            row->mouseEnter (mouseEventOn (*row, { 2, 2 }, {}));

            c.edit (*row);
            EditorRig::pumpMessages();
            refresh (rig);      // and whatever refresh comes next

            const auto edited = *routesOf (rig).findRoute (ModSourceId::lfo2, 0);
            // Without this check an edit that did nothing would pass the test, since the rows
            // would stay the same then too.
            EXPECT_NE (edited, before) << "the edit reached the route";

            EXPECT_TRUE (hasTheSameRows (tabList, tabRows)) << "the tab kept its rows";
            EXPECT_TRUE (hasTheSameRows (popupList, popupRows)) << "the popup kept its rows";
            EXPECT_TRUE (window.isMatrixPopupVisible());
            EXPECT_TRUE (row != nullptr && row->isHovered()) << "the edited row is still there, hovered";

            // Both the tab and the popup show the route as it now is.
            expectRowsShow (tabList, routesOf (rig).getAllRoutes());
            // The tab lists the routes of all targets, the popup only those of target 0, for which
            // it was opened.
            expectRowsShow (popupList, routesOf (rig).getRoutesOfTarget (0));
        }
    }
}

// The counterpart of the test above: when the set of routes changes, rows must be built anew. The
// tab shows every target and is always affected, the popup only if the change concerns its own
// target.
TEST (ModMatrixRows, AddingOrRemovingARouteBuildsTheRowsAgain)
{
    struct Case
    {
        const char* what;
        std::function<void (EditorRig&)> change;
        // True only for the route to target 5, as the popup is open for target 0.
        bool popupKeepsItsRows;
    };

    const Case cases[] = {
        { "a route to the popup's target added",
          [] (EditorRig& rig) { routesOf (rig).addRoute (makeRoute (ModSourceId::rnd1, 0, 0.2f));
                                refresh (rig); },
          false },
        { "a route to the popup's target deleted in the tab",
          [] (EditorRig& rig) { auto& list = rig.window().getSlotTabs().getModMatrixTab().getList();
                                findRow (list, ModSourceId::lfo2, 0)->getDeleteButton().triggerClick();
                                // No refresh here, unlike in the other cases: the delete itself
                                // has to bring the popup up to date as well as the tab.
                                EditorRig::pumpMessages(); },
          false },
        { "a route to another target added",
          [] (EditorRig& rig) { routesOf (rig).addRoute (makeRoute (ModSourceId::rnd1, 5, 0.2f));
                                refresh (rig); },
          true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorRig rig;
        routesOf (rig).addRoute (makeRoute (ModSourceId::lfo2, 0, 0.6f));
        auto& window = rig.openEditor();
        window.showMatrixPopup ({ 300, 200, 60, 60 }, 0);

        auto& tabList = window.getSlotTabs().getModMatrixTab().getList();
        auto& popupList = window.getMatrixPopup().getList();
        const auto tabRows = watchRows (tabList);
        const auto popupRows = watchRows (popupList);

        c.change (rig);

        EXPECT_FALSE (hasTheSameRows (tabList, tabRows));
        // Compares with the case's flag instead of asking for true, so a needless rebuild of the
        // popup fails just as a missing one does.
        EXPECT_EQ (hasTheSameRows (popupList, popupRows), c.popupKeepsItsRows);
        expectRowsShow (tabList, routesOf (rig).getAllRoutes());
        expectRowsShow (popupList, routesOf (rig).getRoutesOfTarget (0));
    }
}

//==============================================================================
TEST (MatrixPopup, ShowsTheTargetsRoutesAndFollowsALoad)
{
    EditorRig rig;
    routesOf (rig).addRoute (makeRoute (ModSourceId::lfo2, 6, 0.3f));
    auto& window = rig.openEditor();
    auto& popup = window.getMatrixPopup();

    window.showMatrixPopup ({ 400, 200, 80, 60 }, 6);
    ASSERT_TRUE (window.isMatrixPopupVisible());
    EXPECT_EQ (popup.getTitle(), "Filter cutoff");
    // No header line here, since every row of the popup has the same target and the title names
    // it.
    EXPECT_EQ (listed (popup.getList()), juce::StringArray ({ "LFO2", "Macro 1" }));
    // Only the part inside the border has to lie in the window; the border itself may reach past
    // the edge.
    EXPECT_TRUE (window.getLocalBounds().contains (popup.getBounds().reduced (MatrixView::border)));

    // An edit in the popup reaches the route.
    auto* row = findRow (popup.getList(), ModSourceId::lfo2, 6);
    ASSERT_NE (row, nullptr);
    row->getIntensitySlider().setValue (0.8, juce::sendNotificationSync);
    // No pump is needed, because the synchronous notification has written the route before
    // setValue returns.
    EXPECT_FLOAT_EQ (routesOf (rig).findRoute (ModSourceId::lfo2, 6)->IntensityHi, 0.8f);

    // A load replaces the routes under the open popup: its rows follow.
    {
        auto& routes = routesOf (rig);
        const juce::ScopedLock sl (routes.getLock());
        // The row found above may be deleted by the refresh that follows, so from here on each row
        // is looked up again.
        routes.clear();
        routes.addRoute (makeRoute (ModSourceId::env2, 6, -0.4f));
    }

    refresh (rig);
    EXPECT_EQ (listed (popup.getList()), juce::StringArray ({ "Env2" }));
    EXPECT_DOUBLE_EQ (findRow (popup.getList(), ModSourceId::env2, 6)->getIntensitySlider().getValue(), -0.4f);

    // Deleting in the popup removes the row there.
    findRow (popup.getList(), ModSourceId::env2, 6)->getDeleteButton().triggerClick();
    EditorRig::pumpMessages();
    // The popup stays usable without any route: its list is simply empty, with no header left
    // behind.
    EXPECT_EQ (popup.getList().getNumRows(), 0);
    EXPECT_TRUE (routesOf (rig).getRoutesOfTarget (6).empty());
}

TEST (MatrixPopup, Pictures)
{
    EditorRig rig;
    routesOf (rig).addRoute (makeRoute (ModSourceId::lfo2, 6, -0.3f));
    // A second kind of row for the picture: with a via it shows a slider with two thumbs, from 0.2
    // to 0.7, and its bipolar button is on.
    auto r = makeRoute (ModSourceId::env2, 6, 0.7f);
    r.via = ModSourceId::velocity;
    r.IntensityLo = 0.2f;
    r.bipolar = true;
    routesOf (rig).addRoute (r);

    auto& window = rig.openEditor();
    window.getSlotTabs().getTab (1).triggerClick();
    EditorRig::pumpMessages();

    // The tab as it first shows, the popup open over it, then the tab with a route bypassed and
    // one zoomed, the popup gone.
    DistinctPictures pictures (rig);
    EXPECT_TRUE (pictures.add ("mod-matrix"));

    auto& filter = window.getFilter();
    EXPECT_TRUE (pictures.add ("matrix-popup", [&]
    {
        // The popup takes its anchor in window coordinates, so the filter's own bounds, which
        // start at 0, 0, are converted first.
        window.showMatrixPopup (window.getLocalArea (&filter, filter.getLocalBounds()), 6);
    }));

    window.getMatrixPopup().setVisible (false);
    auto& list = window.getSlotTabs().getModMatrixTab().getList();
    // This route and the next one are among those a new rig starts with, so both rows exist
    // although the test adds neither.
    findRow (list, ModSourceId::lfo1, 0)->getBypassButton().triggerClick();
    findRow (list, ModSourceId::env1, 3)->getZoomBox().setValue (3.0, juce::sendNotificationSync);
    EditorRig::pumpMessages();
    EXPECT_TRUE (pictures.add ("mod-matrix-edited"));
}
