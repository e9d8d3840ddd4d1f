// Every drag in the editor, made through several values as the mouse makes it. A drag that
// edits host parameters is heard by the host as one gesture per parameter, begun before its
// first value and ended after its last, with every value inside it (the processor drops an
// end that nothing began, so only the order of the log shows a missing begin). Drags that edit
// what is no host parameter (sequencer steps, route intensities) tell the host nothing.

#include "rig/EditorRig.h"
#include "rig/HostLog.h"

#include "controllers/ControllerSet.h"
#include "filter/FilterControl.h"
#include "matrix/MatrixModItem.h"
#include "matrix/ModMatrixTab.h"
#include "modulation/RouteList.h"
#include "position/PositionTab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
    // Not the first slot: the host index of every parameter depends on the slot shown.
    constexpr int shownSlot = 2;

    // The parameters of a slot lie in one block, so parameter 3 of slot 2 has the index 2 *
    // numParametersPerSlot + 3.
    constexpr int hostIndex (int parameter) noexcept   { return shownSlot * HostInterface::numParametersPerSlot + parameter; }

    /** A press, moves with the button held and a release, delivered as the framework delivers
        them: to the component, then to the mouse listeners that hear it.
    */
    struct Drag
    {
        // The drag owns neither the component nor the listeners, so the editor they belong to must
        // stay open until perform() is done.
        juce::Component* component = nullptr;
        std::vector<juce::MouseListener*> listeners;
        // This point and those of the path are in the pressed component's own coordinates, which
        // is why onDisplay() converts what it is given.
        juce::Point<float> from;
        std::vector<juce::Point<float>> through;

        // The callback runs after the component and its listeners have all had the move, so it
        // sees the state that the move led to. The path must hold at least one point, since the
        // release takes its last one.
        void perform (const std::function<void()>& afterEachMove = {}) const
        {
            const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);

            // A component is itself a MouseListener, so one pointer to member serves for it and
            // for the listeners, and the virtual call reaches the handler of the actual class.
            const auto deliver = [this] (void (juce::MouseListener::*handler) (const juce::MouseEvent&),
                                         const juce::MouseEvent& e)
            {
                (component->*handler) (e);

                for (auto* listener : listeners)
                    (listener->*handler) (e);
            };

            deliver (&juce::MouseListener::mouseDown, mouseEventOn (*component, from, left));

            for (auto point : through)
            {
                deliver (&juce::MouseListener::mouseDrag, mouseEventOn (*component, point, left, 1, true));

                if (afterEachMove)
                    afterEachMove();
            }

            // The release comes where the last move ended, so it brings no new position and the
            // last value belongs to a move.
            deliver (&juce::MouseListener::mouseUp, mouseEventOn (*component, through.back(), left, 1, true));
        }
    };

    /** Knobs and number boxes follow the mouse's height from where they were pressed: from the
        middle, down past the press and up past it, so that some moves change any value.
    */
    Drag upAndDown (juce::Component& c)
    {
        const auto middle = c.getLocalBounds().getCentre().toFloat();
        Drag drag { &c, {}, middle, {} };

        // Nine points, 15 pixels apart, from 60 below the middle to 60 above it, as y grows
        // downwards. A value already at one end of its range ignores half of them but still
        // changes on the other half.
        for (int step = 4; step >= -4; --step)
            drag.through.push_back (middle + juce::Point<float> (0.0f, 15.0f * (float) step));

        return drag;
    }

    /** Linear sliders take the value under the mouse: from one end to the other. */
    Drag across (juce::Component& c)
    {
        Drag drag { &c, {}, {}, {} };

        // The points lie at 10, 30, 50, 70 and 90 % of the width: five places, more than the three
        // different values the tests ask for, and none on the very edge.
        for (int step = 1; step <= 9; step += 2)
            drag.through.push_back ({ 0.1f * (float) step * (float) c.getWidth(), 0.5f * (float) c.getHeight() });

        // The press is on the first point, so the first move repeats its position and the other
        // four go on from there.
        drag.from = drag.through.front();
        return drag;
    }

    // The upright counterpart of across(). It starts at 90 % of the height, near the bottom, and
    // ends at 10 %, near the top.
    Drag downToUp (juce::Component& c)
    {
        Drag drag { &c, {}, {}, {} };

        for (int step = 9; step >= 1; step -= 2)
            drag.through.push_back ({ 0.5f * (float) c.getWidth(), 0.1f * (float) step * (float) c.getHeight() });

        drag.from = drag.through.front();
        return drag;
    }

    /** A drag on a display, from a point of it through points given in its own coordinates,
        heard by the display's controllers; the component pressed may be a child of it.
    */
    Drag onDisplay (juce::Component& pressed, juce::Component& display, std::vector<juce::MouseListener*> listeners,
                    juce::Point<float> from, std::vector<juce::Point<float>> through)
    {
        // Both components must be in the same window for the conversion to mean anything. When the
        // display itself is pressed, the points come out unchanged.
        Drag drag { &pressed, std::move (listeners), pressed.getLocalPoint (&display, from), {} };

        for (auto point : through)
            drag.through.push_back (pressed.getLocalPoint (&display, point));

        return drag;
    }

    /** The editor on the slot shown, which has audio and a route of its own. */
    struct DragRig
    {
        // The members are set up before this body runs, so the controllers are fetched while no
        // editor is open. The sample, the route and the current slot are all in place before the
        // editor opens, so it finds them there from the start.
        DragRig()
        {
            auto& processor = rig.processor();
            processor.sampleTable.setPath (shownSlot, rig.getSampleFile().getFullPathName());
            processor.refreshSlots (shownSlot, shownSlot);

            // The test of the route's intensity looks this route up again by its source and
            // target, lfo1 and 3, so a change to either must be made there too.
            ModRoute route;
            route.modulator = ModSourceId::lfo1;
            route.target = 3;
            route.IntensityHi = 0.3f;
            processor.getRouteList (shownSlot)->addRoute (route);

            processor.setCurrentSlot (shownSlot);
            window = &rig.openEditor();
            // The drags are built from fractions of the components' bounds, so the window needs
            // its size before any of them is prepared.
            window->setSize (MainPlugWindow::defaultWidth, MainPlugWindow::defaultHeight);
            rig.drain();
        }

        ModulationView& modulators() const      { return window->getSlotTabs().getModulationView(); }
        PositionTab& positionTab() const        { return window->getSlotTabs().getPositionTab(); }

        // A triggered click is delivered as a message and not at once, so the page has changed
        // only after the messages are pumped. Build a drag after this call, not before it.
        void showModulatorsPage (int page)
        {
            modulators().getHandle (page)->triggerClick();
            EditorRig::pumpMessages();
            rig.drain();
        }

        // The click arrives as a message here too, so the tab's contents are ready to be dragged
        // only once this returns.
        void showTab (int tab)
        {
            window->getSlotTabs().getTab (tab).triggerClick();
            EditorRig::pumpMessages();
            rig.drain();
        }

        // Declared before the controllers, which are fetched from its processor when the members
        // are initialised in this order.
        EditorRig rig;
        MainPlugWindow* window = nullptr;
        ControllerSet& controllers { *ControllerSet::of (rig.processor()) };
    };

    /** The host index a call of the log names ("b12", "v12=0.50", "e12"). */
    int indexOf (const juce::String& call)
    {
        // "v12=0.50" loses its first letter and everything from the "=" on, which leaves 12. "b12"
        // has no "=", so the whole rest is kept and gives 12 as well.
        return call.substring (1).upToFirstOccurrenceOf ("=", false, false).getIntValue();
    }

    /** Each index's calls are one gesture, its begin first and its end last, with at least
        that many different values between; nothing else was heard.
    */
    ::testing::AssertionResult isOneGestureEach (const juce::StringArray& calls, const std::vector<int>& indices,
                                                 int leastValues)
    {
        const auto heard = "heard: " + calls.joinIntoString (" ");

        // Strays are looked for first, so a drag that also touches a neighbouring parameter fails
        // even if the expected gestures are perfect.
        for (auto& call : calls)
            if (std::find (indices.begin(), indices.end(), indexOf (call)) == indices.end())
                return ::testing::AssertionFailure() << "a call for another parameter; " << heard;

        // Each index is judged by its own calls alone, so the gestures of two parameters may
        // overlap: "b6 b7 v6=0.20 v7=0.30 e6 e7" keeps the order asked of both.
        for (auto index : indices)
        {
            juce::StringArray own, values;

            for (auto& call : calls)
                if (indexOf (call) == index)
                    own.add (call);

            // Values are compared as the text of the log, so a value sent twice counts once, and
            // so do two that print alike.
            for (auto& call : own)
                if (call.startsWith ("v"))
                    values.addIfNotAlreadyThere (call);

            // A parameter that was never heard fails here. So does a lone begin, because the same
            // call would have to be the end as well.
            if (own.isEmpty() || own[0] != "b" + juce::String (index) || own[own.size() - 1] != "e" + juce::String (index))
                return ::testing::AssertionFailure() << index << " is not begun before its values and ended after them; " << heard;

            // Two gestures in a row, such as "b6 v6=0.20 e6 b6 v6=0.30 e6", pass the check of the
            // two ends. The "e6" and "b6" in the middle give them away here.
            for (int i = 1; i < own.size() - 1; ++i)
                if (! own[i].startsWith ("v"))
                    return ::testing::AssertionFailure() << index << " has more than one gesture; " << heard;

            if (values.size() < leastValues)
                return ::testing::AssertionFailure() << index << " has " << values.size() << " values, not "
                                                     << leastValues << "; " << heard;
        }

        return ::testing::AssertionSuccess();
    }

    // Rows of another type are passed over. The result is nullptr when no row shows a route with
    // this source and target.
    MatrixModItem* findRow (ModMatrixViewport& list, int source, int target)
    {
        auto& content = list.getContent();

        for (int i = 0; i < content.getNumRows(); ++i)
            if (auto* row = dynamic_cast<MatrixModItem*> (content.getRow (i)); row != nullptr && row->isRoute (source, target))
                return row;

        return nullptr;
    }
}

// Each case has a rig of its own, so no drag starts from values that another one left. The order
// within a case matters: the page is shown and the drag built first, then the log is attached,
// then the drag is made, so the log covers the drag alone.
TEST (DragGestures, EachDragOfAHostParameterIsOneGestureAroundAllItsValues)
{
    struct Case
    {
        const char* what;
        // Shows the page or tab the control is on, if it needs one, and returns the drag without
        // making it.
        std::function<Drag (DragRig&)> prepare;
        // The host indices that must be heard, each as one gesture. A call for an index that is
        // not listed fails the case.
        std::vector<int> heard;
    };

    // The returned function keeps only the pointer to the name, which is enough because the names
    // are string literals. The name must be that of a knob in the row, as the result is used
    // unchecked.
    const auto knobOfRow = [] (const char* name)
    {
        return [name] (DragRig& d) { return upAndDown (d.window->getMainKnobs().findKnobByName (name)->getSlider()); };
    };

    // Works out where the view draws the part from the times and the level it holds, so the press
    // hits it whatever the default envelope is.
    const auto envelopeGraph = [] (DragRig& d, bool sustainPoint)
    {
        d.showModulatorsPage (2);
        auto& view = d.modulators().getEnvelopeView();
        const auto graph = view.getGraphBounds().toFloat();
        const auto attackX = graph.getX() + view.widthOf (view.getAttackTime());
        // The point lies one decay width to the right of the attack corner, but at least 2 pixels
        // inside the graph's right edge. Its height follows the level from the top: 0.25 in a
        // graph 100 high is 75 down.
        const auto sustain = juce::Point<float> (juce::jmin (graph.getRight() - 2.0f, attackX + view.widthOf (view.getDecayTime())),
                                                 graph.getY() + (1.0f - view.getSustainLevel()) * graph.getHeight());
        const auto from = sustainPoint ? sustain : juce::Point<float> (attackX, graph.getY());
        // Makes sure the press lands on the intended part. Otherwise a miss would only show later,
        // as a puzzling call for another parameter.
        EXPECT_EQ (view.pickPartAt (from), sustainPoint ? AmpEnvView::sustainPoint : AmpEnvView::attackCorner);

        std::vector<juce::Point<float>> through;

        // The sustain point moves only in height, by up to 0.3 of the graph either way, and the
        // corner only sideways, by up to 24 pixels. So each drag concerns a single parameter.
        for (int step = -3; step <= 3; ++step)
            through.push_back (from + (sustainPoint ? juce::Point<float> (0.0f, 0.1f * (float) step * graph.getHeight())
                                                    : juce::Point<float> (8.0f * (float) step, 0.0f)));

        // Both envelope controllers hear the drag, yet the log must hold a single gesture of a
        // single parameter.
        return onDisplay (view, view, { d.controllers.ampEnvController.get(), d.controllers.grainEnvController.get() },
                          from, through);
    };

    // The expected numbers count within the block of the shown slot, and hostIndex() turns them
    // into host indices. The gain in the slot list belongs to slot 5 instead, so its index is
    // written out from that slot's block.
    const Case cases[] = {
        { "a knob of the main row", knobOfRow ("Pitch"), { hostIndex (3) } },
        { "another knob of the main row", knobOfRow ("Rate"), { hostIndex (2) } },
        { "the swing slider of the timing popup",
          [] (DragRig& d) { auto& swing = d.window->getMainKnobs().getTimingPopup().getSwingSlider();
                            // The size has to be set first because across() reads it: a width of
                            // 200 puts the points at 20, 60, 100, 140 and 180.
                            swing.setSize (200, 20);    // as the open menu lays it out
                            return across (swing); },
          { hostIndex (13) } },
        { "the gain of another slot's row",
          [] (DragRig& d) { return across (d.window->getSlotList().getRow (5).getGainSlider()); },
          { 5 * HostInterface::numParametersPerSlot + 14 } },
        { "the filter's handle",
          [] (DragRig& d) { auto& filter = d.window->getFilter();
                            const auto w = (float) filter.getWidth(), bottom = (float) filter.getGraphBottom();
                            const auto handleCentre = filter.getHandle().getBounds().getCentre().toFloat();
                            // The handle is pressed but the path is given in the filter's
                            // coordinates. Each point differs from the one before in both x and y,
                            // so that both parameters keep changing.
                            return onDisplay (filter.getHandle(), filter, { d.controllers.filterController.get() }, handleCentre,
                                              { { 0.2f * w, bottom }, { 0.4f * w, 0.8f * bottom }, { 0.6f * w, 0.6f * bottom },
                                                { 0.8f * w, 0.4f * bottom } }); },
          { hostIndex (6), hostIndex (7) } },
        { "the filter's curve",
          [] (DragRig& d) { auto& filter = d.window->getFilter();
                            const auto w = (float) filter.getWidth();
                            const juce::Point<float> onCurve (0.1f * w, filter.getGraphBottom() + 4.0f);
                            EXPECT_EQ (filter.regionAt (onCurve), FilterControl::onCurve);
                            std::vector<juce::Point<float>> through;
                            // The path runs from -0.2 to 0.4 of the width at one height. It begins
                            // outside the display, and the last four points, from 0.1 on, are
                            // inside it.
                            for (int step = -3; step <= 3; ++step)
                                through.push_back (onCurve + juce::Point<float> (0.1f * w * (float) step, 0.0f));
                            return onDisplay (filter, filter, { d.controllers.filterController.get() }, onCurve, through); },
          { hostIndex (6) } },
        { "the filter's resonance area",
          [] (DragRig& d) { auto& filter = d.window->getFilter();
                            const auto h = (float) filter.getHeight();
                            const juce::Point<float> inArea (0.1f * (float) filter.getWidth(), filter.getGraphTop() + 3.0f);
                            EXPECT_EQ (filter.regionAt (inArea), FilterControl::resonanceArea);
                            std::vector<juce::Point<float>> through;
                            // Only the height changes here, by up to 0.3 of the display either
                            // way, so that the drag gives one parameter several values and leaves
                            // the other alone.
                            for (int step = -3; step <= 3; ++step)
                                through.push_back (inArea + juce::Point<float> (0.0f, 0.1f * h * (float) step));
                            return onDisplay (filter, filter, { d.controllers.filterController.get() }, inArea, through); },
          { hostIndex (7) } },
        { "the filter's stereo slider", [] (DragRig& d) { return across (d.window->getFilter().getStereoSlider()); }, { hostIndex (8) } },
        { "the crosshair's pad",
          [] (DragRig& d) { auto& xy = d.window->getWaveform().getXyControls();
                            const auto w = (float) xy.getWidth(), h = (float) xy.getHeight();
                            // Three moves are just enough for the three different values asked of
                            // each parameter, so every one of them has to change both x and y.
                            return onDisplay (xy, xy, { d.controllers.waveformDisplayController.get() }, { 0.1f * w, 0.9f * h },
                                              { { 0.3f * w, 0.7f * h }, { 0.5f * w, 0.5f * h }, { 0.7f * w, 0.3f * h } }); },
          { hostIndex (0), hostIndex (1) } },
        { "the crosshair's Position handle",
          [] (DragRig& d) { auto& xy = d.window->getWaveform().getXyControls();
                            const auto w = (float) xy.getWidth(), y = (float) xy.getHeight() - 20.0f;
                            // The height stays the same throughout, so a call for the other
                            // parameter of the crosshair would be a stray and fail the case.
                            return onDisplay (xy.getXHandle(), xy, { d.controllers.waveformDisplayController.get() },
                                              xy.getXHandle().getBounds().getCentre().toFloat(),
                                              { { 0.2f * w, y }, { 0.4f * w, y }, { 0.6f * w, y } }); },
          { hostIndex (0) } },
        { "the crosshair's Amp handle",
          [] (DragRig& d) { auto& xy = d.window->getWaveform().getXyControls();
                            const auto h = (float) xy.getHeight();
                            // The counterpart of the other handle's drag: x stays at 5 and only
                            // the height changes.
                            return onDisplay (xy.getYHandle(), xy, { d.controllers.waveformDisplayController.get() },
                                              xy.getYHandle().getBounds().getCentre().toFloat(),
                                              { { 5.0f, 0.8f * h }, { 5.0f, 0.5f * h }, { 5.0f, 0.2f * h } }); },
          { hostIndex (1) } },
        { "an envelope's corner on its graph", [envelopeGraph] (DragRig& d) { return envelopeGraph (d, false); }, { hostIndex (24) } },
        { "an envelope's sustain level on its graph", [envelopeGraph] (DragRig& d) { return envelopeGraph (d, true); }, { hostIndex (27) } },
        { "an envelope's slider",
          [] (DragRig& d) { d.showModulatorsPage (2);
                            // The same envelope view serves this page and page 0, so the page
                            // shown decides which envelope a slider edits: 26 is expected here, 17
                            // for the slider on page 0.
                            return downToUp (*d.modulators().getEnvelopeView().findSlider ("R")); },
          { hostIndex (26) } },
        { "a slider of the grain envelope",
          [] (DragRig& d) { d.showModulatorsPage (0);
                            return downToUp (*d.modulators().getEnvelopeView().findSlider ("S")); },
          { hostIndex (17) } },
        { "a knob of the LFO page",
          [] (DragRig& d) { d.showModulatorsPage (5);
                            return upAndDown (d.modulators().getLfoView().getRateKnob().getSlider()); },
          { hostIndex (41) } },
        { "a knob of the random page",
          [] (DragRig& d) { d.showModulatorsPage (7);
                            return upAndDown (d.modulators().getRndView().getMeanKnob().getSlider()); },
          { hostIndex (52) } },
        { "a macro knob",
          [] (DragRig& d) { d.showModulatorsPage (12);
                            return upAndDown (d.modulators().getMidiMacroView().getMacroKnob (2).getSlider()); },
          { hostIndex (80) } },
        { "the looper's amount box",
          [] (DragRig& d) { d.showTab (2);
                            return upAndDown (d.positionTab().getLooperView().getAmountBox()); },
          { hostIndex (83) } },
        { "the pitch link's knob",
          [] (DragRig& d) { d.showTab (2);
                            return upAndDown (d.positionTab().getPitchLengthLink().getPitchKnob().getSlider()); },
          { hostIndex (10) } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        DragRig d;
        const auto drag = c.prepare (d);
        // A control that has not been laid out has empty bounds, and points taken as fractions of
        // them would all fall together. Stopping here names that cause instead of a lack of
        // values.
        ASSERT_FALSE (drag.component->getBounds().isEmpty());

        // Attached after the drag is prepared, so nothing the host was told while the page was
        // being shown counts as part of the gesture.
        HostLog log (d.rig.processor());
        drag.perform();

        EXPECT_TRUE (isOneGestureEach (log.calls, c.heard, 3));

        for (auto index : c.heard)
        {
            // The macros silence the warning for getParameter(), which JUCE marks as deprecated.
            // The comparison fails if the model moved on after the last value the host heard.
            JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
            EXPECT_FLOAT_EQ (d.rig.processor().getParameter (index), log.lastValues[index]) << "the last value heard is the model's";
            JUCE_END_IGNORE_WARNINGS_GCC_LIKE
            EXPECT_FALSE (d.rig.processor().isParameterGestureOpen (index));
        }
    }
}

// With no log to judge by, the model itself is read after each move, which proves that the silence
// towards the host does not come from a drag that did nothing.
TEST (DragGestures, DragsOfWhatIsNoHostParameterTellTheHostNothing)
{
    struct Case
    {
        const char* what;
        std::function<Drag (DragRig&)> prepare;
        // Reads the value back from the processor each time it is called, and must name the same
        // step or route as the slider that is dragged.
        std::function<double (DragRig&)> model;
    };

    const Case cases[] = {
        { "a sequencer step",
          [] (DragRig& d) { d.showModulatorsPage (9);
                            return downToUp (d.modulators().getSeqView().getStepSlider (4)); },
          [] (DragRig& d) { return (double) d.rig.processor().getSlotParameters (shownSlot)->getStep (1, 4).hi; } },
        { "a route's intensity",
          [] (DragRig& d) { d.showTab (1);
                            // Finds the row of the route that the rig added before it opened the
                            // editor.
                            auto* row = findRow (d.window->getSlotTabs().getModMatrixTab().getList(), ModSourceId::lfo1, 3);
                            EXPECT_NE (row, nullptr);
                            return across (row->getIntensitySlider()); },
          [] (DragRig& d) { return (double) d.rig.processor().getRouteList (shownSlot)->findRoute (ModSourceId::lfo1, 3)->IntensityHi; } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        DragRig d;
        const auto drag = c.prepare (d);
        ASSERT_FALSE (drag.component->getBounds().isEmpty());
        // The cast throws if the component is not a slider, so a case added here must press the
        // slider itself and not a part around it.
        auto& slider = dynamic_cast<juce::Slider&> (*drag.component);

        HostLog log (d.rig.processor());
        std::vector<double> followed;

        drag.perform ([&]
        {
            EXPECT_NEAR (c.model (d), slider.getValue(), 1e-6) << "the model follows each move";
            followed.push_back (c.model (d));
        });

        // std::unique only drops equal neighbours, so the values are sorted first: 0.2, 0.4, 0.2
        // becomes 0.2, 0.2, 0.4 and counts as two.
        std::sort (followed.begin(), followed.end());
        EXPECT_GE (std::distance (followed.begin(), std::unique (followed.begin(), followed.end())), 3);
        // Not even a begin or an end may be heard, and the calls are printed if there were some.
        EXPECT_TRUE (log.calls.isEmpty()) << log.calls.joinIntoString (" ");
    }
}
