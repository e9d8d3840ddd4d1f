// The knob row's controller: what each knob event changes in the model, and what the knobs
// show after the model changed.

#include "rig/EditorRig.h"
#include "rig/HostLog.h"
#include "rig/PressAndDrag.h"

#include "controllers/ControllerSet.h"
#include "modulation/RouteList.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
    // The tests call this once the editor is open, and ask again for each rig instead of keeping
    // the reference.
    ParamKnobController& controllerOf (EditorRig& rig)
    {
        return *ControllerSet::of (rig.processor())->paramKnobController;
    }

    const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
    const juce::ModifierKeys right (juce::ModifierKeys::rightButtonModifier);

    // The pitch knob, with slot 2 on show: host index 85 + 3.
    constexpr int shownSlot = 1, pitch = 3, pitchIndex = 88;

    // The text the host log holds for a pitch value: normalised and cut to two decimals. The plain
    // value goes through the parameter's own conversion, so the expected text follows its range.
    juce::String heardValue (const SlotParameters& parameters, double plain)
    {
        return "v" + juce::String (pitchIndex) + "=" + juce::String (parameters.plainToNormalised (pitch, plain), 2);
    }

    // Finds the label by its name, the knob's name followed by \" value\". The result is
    // dereferenced, so the knob must have such a label.
    juce::Label& valueLabelOf (Knob_M& knob)
    {
        return *findChildNamed<juce::Label> (knob, knob.getName() + " value");
    }
}

// Each row performs one event on the pitch knob and states what the host must hear, the ratio
// afterwards, and whether the matrix popup opens.
TEST (ParamKnobController, EachKnobEventChangesTheSlotOnShow)
{
    struct Case
    {
        const char* what;
        std::function<void (Knob_M&, ParamKnobController&)> act;
        // A function and not a fixed list, because the expected values have to be converted by the
        // parameters of the row's own rig.
        std::function<juce::StringArray (const SlotParameters&)> heard;
        // A negative value leaves the check out, as for the drag, which is set by a normalised
        // value and checked through the log.
        double pitchAfter;          // the pitch ratio, which starts at 2
        bool opensMatrixPopup;
    };

    const auto slider = [] (Knob_M& knob) -> juce::Component& { return knob.getSlider(); };
    // Sends only the mouse-up, straight to the controller, with the modifiers and click count of
    // the row. The slider itself sees no press, so any change comes from the controller.
    const auto mouseUp = [slider] (juce::ModifierKeys mods, int clicks)
    {
        return [slider, mods, clicks] (Knob_M& knob, ParamKnobController& c) { c.mouseUp (mouseEventOn (slider (knob), { 5, 5 }, mods, clicks)); };
    };
    // What a single set value must sound like: begin, one value, end.
    const auto gesture = [] (double plain)
    {
        return [plain] (const SlotParameters& p) { return juce::StringArray { "b88", heardValue (p, plain), "e88" }; };
    };
    const auto nothing = [] (const SlotParameters&) { return juce::StringArray(); };

    const Case cases[] = {
        { "a drag is one gesture with its values",
          [] (Knob_M& knob, ParamKnobController& c) { c.sliderDragStarted (&knob.getSlider());
                                                      knob.getSlider().setValue (0.4, juce::sendNotificationSync);
                                                      c.sliderDragEnded (&knob.getSlider()); },
          [] (const SlotParameters&) { return juce::StringArray { "b88", "v88=0.40", "e88" }; },
          -1.0, false },
        { "a typed value is one gesture",
          [] (Knob_M& knob, ParamKnobController&) { valueLabelOf (knob).setText ("4", juce::sendNotificationSync); },
          gesture (4.0), 4.0, false },
        { "typed text without a number changes nothing and shows the value again",
          [] (Knob_M& knob, ParamKnobController&) { valueLabelOf (knob).setText ("abc", juce::sendNotificationSync);
                                                    // Checked inside the action, before messages are
                                                    // pumped: the old text has to be back at once.
                                                    EXPECT_EQ (valueLabelOf (knob).getText(), "2.00x"); },
          nothing, 2.0, false },
        { "Alt-click resets to the default",
          mouseUp (juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier), 1),
          gesture (1.0), 1.0, false },
        { "Ctrl-click resets too, for window managers that take Alt-clicks",
          mouseUp (juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier), 1),
          gesture (1.0), 1.0, false },
        { "a double click resets",
          mouseUp (left, 2), gesture (1.0), 1.0, false },
        { "a plain click changes nothing",
          mouseUp (left, 1), nothing, 2.0, false },
        { "a right click opens the matrix popup for the knob",
          mouseUp (right, 1), nothing, 2.0, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorRig rig;
        auto& processor = rig.processor();
        // The ratio starts at 2 and not at its default of 1, so that a reset can be told from an
        // event that did nothing.
        processor.getSlotParameters (shownSlot)->setPlainValue (pitch, 2.0, false);
        processor.setCurrentSlot (shownSlot);

        auto& window = rig.openEditor();
        rig.drain();
        auto& knob = *window.getMainKnobs().findKnobByName ("Pitch");
        // Created after the drain, so the preparation of the slot and the opening of the editor
        // are not in the log.
        HostLog log (processor);

        c.act (knob, controllerOf (rig));
        EditorRig::pumpMessages();

        const auto& parameters = *processor.getSlotParameters (shownSlot);
        EXPECT_EQ (log.calls, c.heard (parameters));

        if (c.pitchAfter > 0.0)
        {
            EXPECT_NEAR (parameters.getParameterCopy (pitch).getValue(), c.pitchAfter, 1e-6);
        }

        // Slot 0 still has the default ratio; an event sent to the wrong slot would show here.
        EXPECT_EQ (processor.getSlotParameters (0)->getParameterCopy (pitch).getValue(), 1.0) << "only the slot on show";
        EXPECT_EQ (window.isMatrixPopupVisible(), c.opensMatrixPopup);

        if (c.opensMatrixPopup)
        {
            EXPECT_EQ (window.getMatrixPopup().getParameterIndex(), pitch);
        }

        // Runs over host indexes 0 to 679 and not just the pitch, so a gesture left open on
        // another parameter or slot is found too.
        for (int i = 0; i < 680; ++i)
            ASSERT_FALSE (processor.isParameterGestureOpen (i)) << "left open: " << i;
    }
}

// Here the slider gets the mouse as well, unlike in the table above, so the test shows that a
// right drag is not taken as a turn.
TEST (ParamKnobController, ARightPressOpensThePopupWithoutTurningTheKnob)
{
    EditorRig rig;
    auto& processor = rig.processor();
    processor.getSlotParameters (shownSlot)->setPlainValue (pitch, 2.0, false);
    processor.setCurrentSlot (shownSlot);

    auto& window = rig.openEditor();
    rig.drain();
    auto& slider = window.getMainKnobs().findKnobByName ("Pitch")->getSlider();
    // The listeners beside the slider itself, in the order they hear the mouse: the controller
    // first, then the window.
    const std::vector<juce::MouseListener*> listeners { &controllerOf (rig), &window };
    const auto centre = slider.getLocalBounds().getCentre().toFloat();
    const auto& parameters = *processor.getSlotParameters (shownSlot);
    const auto before = parameters.getNormalisedValue (pitch);
    // The slider's own value is kept apart from the parameter's, since a knob could turn on screen
    // without the model following.
    const auto shown = slider.getValue();
    HostLog log (processor);

    // A press that moves before its release, as a hand does.
    pressDragRelease (slider, listeners, right, { centre, centre + juce::Point<float> (0.0f, -20.0f),
                                                  centre + juce::Point<float> (0.0f, -40.0f) });
    EditorRig::pumpMessages();

    // Compared exactly, with no tolerance: the value must not have been written at all.
    EXPECT_EQ (parameters.getNormalisedValue (pitch), before);
    EXPECT_EQ (slider.getValue(), shown);
    EXPECT_TRUE (log.calls.isEmpty()) << log.calls.joinIntoString (" ");
    EXPECT_TRUE (window.isMatrixPopupVisible());
    EXPECT_EQ (window.getMatrixPopup().getParameterIndex(), pitch);

    // The next left drag turns the knob again, in one gesture.
    pressDragRelease (slider, listeners, left, { centre, centre + juce::Point<float> (0.0f, -40.0f) });
    EXPECT_GT (parameters.getNormalisedValue (pitch), before);
    // gestures() leaves out the values, whose number depends on the drag, and keeps the one begin
    // and the one end.
    EXPECT_EQ (log.gestures(), juce::StringArray ({ "b88", "e88" }));
    EXPECT_FALSE (window.isMatrixPopupVisible()) << "a left click elsewhere closes it";
}

// The drag is started but never ended by the test. Closing the editor has to send the end, after
// the last value, or the host would be left with an open gesture.
TEST (ParamKnobController, ADragCutShortByTheClosingEditorIsEnded)
{
    EditorRig rig;
    auto& knob = *rig.openEditor().getMainKnobs().findKnobByName ("Rate");
    HostLog log (rig.processor());

    controllerOf (rig).sliderDragStarted (&knob.getSlider());
    knob.getSlider().setValue (0.3, juce::sendNotificationSync);
    rig.closeEditor();

    EXPECT_EQ (log.calls, juce::StringArray ({ "b2", "v2=0.30", "e2" }));
    EXPECT_FALSE (rig.processor().isParameterGestureOpen (2));
}

// Changes the model in two ways, by the host and by showing another slot, and compares value and
// text of each knob with the slot named in slotShown.
TEST (ParamKnobController, TheKnobsShowTheModel)
{
    struct Case
    {
        const char* what;
        std::function<void (EditorRig&)> change;
        int slotShown;
    };

    const Case cases[] = {
        { "a host's change of the slot on show",
          [] (EditorRig& rig) { JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
                                rig.processor().setParameter (pitch, 0.8f);
                                rig.processor().setParameter (5, 0.1f);
                                // Host index 174 is parameter 4 of slot 2. That slot is not on
                                // show, so the knobs must keep to slot 0.
                                rig.processor().setParameter (2 * 85 + 4, 0.9f);
                                JUCE_END_IGNORE_WARNINGS_GCC_LIKE
                                rig.drain(); },
          0 },
        { "another slot shown",
          [] (EditorRig& rig) { rig.processor().getSlotParameters (2)->setNormalisedValue (2, 0.9);
                                rig.processor().getSlotParameters (2)->setNormalisedValue (17, 0.6);
                                rig.processor().setCurrentSlot (2);
                                // Delivers the message about the new slot first, so that the knobs
                                // already belong to slot 2 when the drain brings its values.
                                rig.processor().dispatchPendingMessages();
                                rig.drain(); },
          2 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorRig rig;
        auto& knobs = rig.openEditor().getMainKnobs();
        rig.drain();

        c.change (rig);

        const auto& parameters = *rig.processor().getSlotParameters (c.slotShown);

        for (const char* name : { "Rate", "Pitch", "Duration", "Reverse", "Pan" })
        {
            auto& knob = *knobs.findKnobByName (name);
            // Taken from the knob, because the parameter behind \"Duration\" depends on the stage
            // selected in the slot.
            const auto index = knob.getParameterIndex();
            EXPECT_NEAR (knob.getValue(), parameters.getNormalisedValue (index), 0.001) << name;
            EXPECT_EQ (valueLabelOf (knob).getText(), parameters.getValueText (index)) << name;
        }
    }
}

// A knob has two ranges: one of the modulator on show and one of all its routes together. The test
// changes the source and then a route, and watches which range moves.
TEST (ParamKnobController, TheKnobsShowTheRangesOfTheSourceOnShow)
{
    EditorRig rig;
    auto& window = rig.openEditor();
    auto& pitchKnob = *window.getMainKnobs().findKnobByName ("Pitch");
    auto& rateKnob = *window.getMainKnobs().findKnobByName ("Rate");

    // The rig routes Env 1 to the pitch by -0.2.
    window.showModulationRanges (ModSourceId::env1);
    // The route goes downwards by 0.2, so both low ends lie below zero. The rate has no route and
    // stays at 0.
    EXPECT_LT (pitchKnob.getModulatorExtentLow(), 0.0);
    EXPECT_LT (pitchKnob.getTotalExtentLow(), 0.0);
    EXPECT_EQ (rateKnob.getTotalExtentLow(), 0.0);

    window.showModulationRanges (ModSourceId::lfo2);
    // LFO 2 has no route to the pitch, so the modulator's range is empty at both ends, while the
    // total still includes Env 1.
    EXPECT_EQ (pitchKnob.getModulatorExtentLow(), 0.0);
    EXPECT_EQ (pitchKnob.getModulatorExtentHigh(), 0.0);
    EXPECT_LT (pitchKnob.getTotalExtentLow(), 0.0) << "all routes still show";

    // One route edited: only the chosen modulator's ring follows it.
    auto route = *rig.processor().getRouteList (-1)->findRoute (ModSourceId::env1, pitch);
    // This edits a copy, so the route list keeps its old route; the window learns of the new
    // intensity only through refreshRoute.
    route.IntensityHi = 0.5f;
    window.refreshRoute (route);
    // The high end was 0 at the check before, so a positive value can only come from the edited
    // route.
    EXPECT_GT (pitchKnob.getModulatorExtentHigh(), 0.0);
}
