// The filter display on the real window: handle and curve drags, resets, right-clicks, the
// stereo slider, drops that become routes, and what it shows of the model.

#include "rig/EditorRig.h"

#include "rig/HostLog.h"

#include "controllers/ControllerSet.h"
#include "filter/FilterControl.h"
#include "modulation/RouteList.h"

#include "PictureFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    // Parameter indices of slot 1, as the processor and the host see them; the host log writes the
    // same numbers.
    constexpr int cutoff = 6, resonance = 7, stereo = 8;

    // Opens a real editor and gives the tests short ways to press, drag and read values. The order
    // of the members matters: rig comes first because the references are taken from it, and host
    // comes last so that it is destroyed while the processor is still there.
    struct FilterRig
    {
        FilterRig()
            : window (rig.openEditor()),
              filter (window.getFilter()),
              controller (*ControllerSet::of (rig.processor())->filterController)
        {
            // Opening the editor may itself cause host calls. Letting pending work finish and then
            // clearing the log leaves only what the test does.
            rig.drain();
            host.calls.clear();
        }

        // getParameter is deprecated in JUCE, so the warning is turned off for this one function.
        // It returns the normalised value from 0 to 1, not Hz or percent.
        JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
        float value (int parameter) const   { return rig.processor().getParameter (parameter); }
        JUCE_END_IGNORE_WARNINGS_GCC_LIKE

        /** A press, drags to each point and a release, as the mouse sends them to the listeners. */
        void press (juce::Component& component, juce::Point<float> at, std::initializer_list<juce::Point<float>> dragTo,
                    juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier, int clicks = 1)
        {
            // The events are passed on by hand rather than through JUCE's dispatch, so the
            // display's own mouseDown has to be called too. It comes before the controller's, and
            // only for presses on the display itself.
            if (&component == &filter)
                filter.mouseDown (mouseEventOn (filter, at, mods, clicks));

            // Positions are relative to the pressed component, so a point on the display must be
            // converted before it is used with the handle.
            controller.mouseDown (mouseEventOn (component, at, mods, clicks));

            for (auto point : dragTo)
                controller.mouseDrag (mouseEventOn (component, point, mods, clicks, true));

            // Released at the last drag point, or at the press itself when there was no drag; the
            // check on the size also keeps end() - 1 valid. The last argument tells a drag from a
            // click.
            controller.mouseUp (mouseEventOn (component, dragTo.size() > 0 ? *(dragTo.end() - 1) : at, mods, clicks,
                                              dragTo.size() > 0));
        }

        // A tenth of the way across and 4 pixels under the graph, where the outline's lower part
        // runs at the left edge.
        juce::Point<float> onCurve() const          { return { 0.1f * filter.getWidth(), filter.getGraphBottom() + 4.0f }; }
        // At the same x but near the top of the graph, well above the curve.
        juce::Point<float> inResonanceArea() const  { return { 0.1f * filter.getWidth(), filter.getGraphTop() + 3.0f }; }

        EditorRig rig;
        MainPlugWindow& window;
        FilterControl& filter;
        FilterController& controller;
        HostLog host { rig.processor() };
    };

    // Makes the record the display is fed with. The value and its normalised position are given
    // separately, so a test can choose a pair that shows which of the two is used.
    ParameterDisplay display (int parameter, double value, double normalised)
    {
        ParameterDisplay record;
        record.parameter = parameter;
        record.value = value;
        record.normalised = normalised;
        record.slot = 0;
        return record;
    }
}

// Drags the handle to a known place, then far outside, and checks both ways of resetting. The two
// axes are separate: x sets the cutoff and y the resonance.
TEST (FilterControl, TheHandleSetsCutoffAndResonanceWithinTheirRange)
{
    FilterRig f;
    auto& handle = f.filter.getHandle();
    const auto w = (float) f.filter.getWidth();

    // Dragged to a quarter of the width at the graph's bottom, then far past its top right.
    const auto atQuarter = handle.getLocalPoint (&f.filter, juce::Point<float> (0.25f * w, (float) f.filter.getGraphBottom()));
    // Three widths to the right and 500 pixels above the display. The values must stop at exactly
    // 1, hence EXPECT_EQ below.
    const auto pastCorner = handle.getLocalPoint (&f.filter, juce::Point<float> (3.0f * w, -500.0f));

    // A quarter of the width gives a cutoff of 0.25, with some room for whole pixels, and the
    // bottom of the graph gives no resonance.
    f.press (handle, {}, { atQuarter });
    EXPECT_NEAR (f.value (cutoff), 0.25f, 0.01f);
    EXPECT_NEAR (f.value (resonance), 0.0f, 1e-6f);

    f.press (handle, {}, { pastCorner });
    EXPECT_EQ (f.value (cutoff), 1.0f);
    EXPECT_EQ (f.value (resonance), 1.0f);

    // Alt-release or a double click: fully open, no resonance.
    f.press (handle, {}, { atQuarter }, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier));
    // The drag itself went to a quarter; the reset at release has the last word. Open means cutoff
    // 1, so a reset does not simply put everything to 0.
    EXPECT_EQ (f.value (cutoff), 1.0f);
    EXPECT_EQ (f.value (resonance), 0.0f);

    f.press (handle, {}, { atQuarter });
    f.press (handle, {}, {}, juce::ModifierKeys::leftButtonModifier, 2);
    EXPECT_EQ (f.value (cutoff), 1.0f);
    EXPECT_EQ (f.value (resonance), 0.0f);

    // Each way of ending a press, resets included, must close the gestures it opened, or a host
    // would think the knob is still held.
    EXPECT_TRUE (f.host.gesturesBalanced()) << f.host.calls.joinIntoString (" ");
}

// Works on the display itself rather than the handle. Here the press point chooses the parameter,
// on the curve for the cutoff and above it for the resonance, and drags are relative to the value
// before them.
TEST (FilterControl, CurveAndResonanceDragsResetsAndRightClicks)
{
    FilterRig f;
    const auto w = (float) f.filter.getWidth();
    const auto h = (float) f.filter.getHeight();
    const auto c = f.onCurve();
    const auto r = f.inResonanceArea();
    // Both points are worked out from the size of the display. If the layout changes, the test
    // stops here instead of dragging the wrong parameter.
    ASSERT_EQ (f.filter.regionAt (c), FilterControl::onCurve);
    ASSERT_EQ (f.filter.regionAt (r), FilterControl::resonanceArea);

    const auto cutoffBefore = f.value (cutoff);

    // A drag across half the width moves the cutoff by a quarter; past the edge it stops at 0.
    f.press (f.filter, c, { c - juce::Point<float> (0.5f * w, 0.0f) });
    // Half a width times a rate of one half is 0.25: a cutoff of 1 goes to 0.75, and one of 0.1
    // would stop at 0, which is what jmax allows for.
    EXPECT_NEAR (f.value (cutoff), juce::jmax (0.0f, cutoffBefore - 0.25f), 0.01f);
    f.press (f.filter, c, { c - juce::Point<float> (4.0f * w, 0.0f) });
    // Four widths would take off 2, more than the whole range.
    EXPECT_EQ (f.value (cutoff), 0.0f);

    // Up by a quarter of the height: resonance up by a quarter.
    const auto resonanceBefore = f.value (resonance);
    f.press (f.filter, r, { r - juce::Point<float> (0.0f, 0.25f * h) });
    // Moving up means a smaller y, hence the minus in the drag point. The sum has to stay within
    // 1, so this needs a starting resonance of at most 0.75.
    EXPECT_NEAR (f.value (resonance), resonanceBefore + 0.25f, 0.01f);

    // An Alt-drag, ended with Alt held, resets what it dragged; a double click does too.
    f.press (f.filter, r, { r - juce::Point<float> (0.0f, 0.1f * h) },
             juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier));
    EXPECT_EQ (f.value (resonance), 0.0f);

    f.press (f.filter, c, {}, juce::ModifierKeys::leftButtonModifier, 2);
    EXPECT_EQ (f.value (cutoff), 1.0f);

    // A right click opens the popup of what lies under it.
    const std::pair<juce::Point<float>, int> rightClicks[] = { { c, cutoff }, { r, resonance } };

    for (auto [point, parameter] : rightClicks)
    {
        // Hidden before each click, so that finding it visible means this click opened it.
        f.window.getMatrixPopup().setVisible (false);
        f.press (f.filter, point, {}, juce::ModifierKeys::rightButtonModifier);
        EXPECT_TRUE (f.window.isMatrixPopupVisible());
        EXPECT_EQ (f.window.getMatrixPopup().getParameterIndex(), parameter);
    }

    auto& slider = f.filter.getStereoSlider();
    f.press (slider, { 2.0f, 2.0f }, {}, juce::ModifierKeys::rightButtonModifier);
    // The popup is still open from the last click; the index shows that it has changed to the
    // slider's parameter.
    EXPECT_EQ (f.window.getMatrixPopup().getParameterIndex(), stereo);

    EXPECT_TRUE (f.host.gesturesBalanced()) << f.host.calls.joinIntoString (" ");
}

TEST (FilterControl, TheStereoSliderSetsTheOffsetInOneGesture)
{
    FilterRig f;
    auto& slider = f.filter.getStereoSlider();
    const auto index = juce::String (stereo);

    // Start and end are called by hand, since setValue alone does not make a drag.
    f.controller.sliderDragStarted (&slider);
    // The synchronous notification reaches the listeners before setValue returns, and so falls
    // between the start and the end of the gesture.
    slider.setValue (0.8, juce::sendNotificationSync);
    f.controller.sliderDragEnded (&slider);
    EXPECT_NEAR (f.value (stereo), 0.8f, 1e-6f);
    ASSERT_EQ (f.host.calls.size(), 3) << f.host.calls.joinIntoString (" ");
    EXPECT_EQ (f.host.calls[0], "b" + index);
    EXPECT_TRUE (f.host.calls[1].startsWith ("v" + index + "="));
    EXPECT_EQ (f.host.calls[2], "e" + index);

    // A double click puts the slider back to the middle of its travel.
    f.press (slider, { 2.0f, 2.0f }, {}, juce::ModifierKeys::leftButtonModifier, 2);
    EXPECT_EQ (f.value (stereo), 0.5f);
    EXPECT_TRUE (f.host.gesturesBalanced());
}

// Drops a modulation source at four places and looks for the route each one creates, then offers
// two things that must be refused.
TEST (FilterControl, ADropRoutesTheSourceToWhatLiesUnderIt)
{
    struct Case
    {
        const char* what;
        int source;
        // A function rather than a point, because the size of the display is not known until the
        // editor is open.
        std::function<juce::Point<float> (const FilterControl&)> where;
        int target;     // -1: no route
    };

    // The places are a few pixels inside their areas. The corner under the graph shows the
    // cutoff's read-out, yet a drop there goes to the resonance, as it is not on the curve.
    const Case cases[] = {
        { "on the curve", ModSourceId::lfo2, [] (const FilterControl& f) { return juce::Point<float> (0.1f * f.getWidth(), f.getGraphBottom() + 4.0f); }, cutoff },
        { "beside it", ModSourceId::env2, [] (const FilterControl& f) { return juce::Point<float> (0.1f * f.getWidth(), f.getGraphTop() + 3.0f); }, resonance },
        { "in the read-out corner below the graph", ModSourceId::rnd1, [] (const FilterControl& f) { return juce::Point<float> (f.getWidth() - 3.0f, f.getHeight() - 4.0f); }, resonance },
        { "on the slider strip", ModSourceId::velocity, [] (const FilterControl& f) { return juce::Point<float> (0.5f * f.getWidth(), 2.0f); }, stereo },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A new editor for each case, so that routes and popups left by an earlier drop cannot
        // make a later one pass.
        FilterRig f;
        // Puts the cutoff at half the width, so the curve lies in the same place whatever value a
        // fresh plug-in starts with.
        f.filter.setCutoff (0.5f, 1000.0f);
        const auto position = c.where (f.filter).roundToInt();
        const juce::DragAndDropTarget::SourceDetails details (ModHandle::describeSource (c.source), &f.filter, position);

        ASSERT_TRUE (f.filter.isInterestedInDragSource (details));
        // Enter comes before the drop, in the order in which JUCE sends them to a target.
        f.filter.itemDragEnter (details);
        f.filter.itemDropped (details);
        // Lets queued messages be handled before the results are read.
        EditorRig::pumpMessages();

        const auto route = f.rig.processor().getRouteList (0)->findRoute (c.source, c.target);
        // ASSERT, as the optional is read through -> below.
        ASSERT_TRUE (route.has_value());
        // What a newly dropped route starts with: an intensity of 0.2, no second source, and
        // quantised.
        EXPECT_FLOAT_EQ (route->IntensityHi, 0.2f);
        EXPECT_EQ (route->via, ModSourceId::none);
        EXPECT_TRUE (route->quantised);
        EXPECT_TRUE (f.window.isMatrixPopupVisible());
        EXPECT_EQ (f.window.getMatrixPopup().getParameterIndex(), c.target);
    }

    FilterRig f;
    // This one is described in the same way as the modulation sources but is not accepted as one;
    // the next is plain text from some other kind of drag.
    EXPECT_FALSE (f.filter.isInterestedInDragSource ({ ModHandle::describeSource (ModSourceId::positionLockHandle), &f.filter, {} }));
    EXPECT_FALSE (f.filter.isInterestedInDragSource ({ juce::var ("text"), &f.filter, {} }));
}

// Feeds values straight into the display, then adds a route and asks which modulation range is
// drawn for a chosen source. Nothing is dragged here.
TEST (FilterControl, ShowsTheModelsValuesAndTheGhostOfTheShownSource)
{
    FilterRig f;
    auto& filter = f.filter;

    filter.setParameterValue (display (cutoff, 1234.5, 0.5));
    filter.setParameterValue (display (resonance, 0.5, 0.8));
    filter.setParameterValue (display (stereo, 0.3, 0.65));

    // The text shows the value in Hz, while the handle's place, checked below, follows the
    // normalised 0.5.
    EXPECT_EQ (filter.getCutoffText(), "1234.5Hz");
    EXPECT_EQ (filter.getResonanceText(), "50% res");     // the resonance, not the knob position
    // The slider runs on the normalised position, 0.65. The value 0.3 is the same place on a scale
    // from -1 to 1, as (0.3 + 1) / 2 = 0.65.
    EXPECT_NEAR (filter.getStereoSlider().getValue(), 0.65, 1e-6);
    EXPECT_EQ (filter.getHandle().getBounds().getCentre().x, juce::roundToInt (0.5 * filter.getWidth()));

    // The same scale rule for both parameters: knob travel, from each parameter's curve.
    auto* routes = f.rig.processor().getRouteList (0);
    // Only the route to the resonance is added here. The 0.5 expected for the cutoff below has to
    // be in the fresh route list already.
    ModRoute r;
    r.modulator = ModSourceId::macro1;
    r.target = resonance;
    r.IntensityHi = 0.3f;
    routes->addRoute (r);
    f.window.showModulationRanges (ModSourceId::macro1);

    // The expected numbers come from the parameters' own conversion, so the test keeps working if
    // a curve is changed.
    const auto& parameters = *f.rig.processor().getSlotParameters (0);
    EXPECT_FLOAT_EQ (filter.getCutoffModulation(), (float) parameters.getParameterCopy (cutoff).getNormalisedOffset (0.5));
    EXPECT_FLOAT_EQ (filter.getResonanceModulation(), (float) parameters.getParameterCopy (resonance).getNormalisedOffset (0.3));
    // Shows that the intensity really was converted. If it were passed on as it is, the display
    // would hold 0.3.
    EXPECT_NE (filter.getResonanceModulation(), 0.3f);

    // This source has no route to either parameter, so the ranges shown for the previous source
    // must go back to 0.
    f.window.showModulationRanges (ModSourceId::lfo2);
    EXPECT_EQ (filter.getCutoffModulation(), 0.0f);
    EXPECT_EQ (filter.getResonanceModulation(), 0.0f);
}

// Tries two window sizes, five types, six cutoffs and three resonances, 180 curves in all, against
// the area of the read-out.
TEST (FilterControl, NoCurveRunsIntoTheHzReadOut)
{
    FilterRig f;

    for (auto size : { juce::Point<int> (MainPlugWindow::defaultWidth, MainPlugWindow::defaultHeight),
                       juce::Point<int> (MainPlugWindow::maxWidth, MainPlugWindow::maxHeight) })
    {
        f.window.setSize (size.x, size.y);
        // Read after setSize, since the display and its read-out are laid out anew for each window
        // size.
        const auto w = f.filter.getWidth(), h = f.filter.getHeight();
        const auto readOut = f.filter.getCutoffReadOutArea().toFloat();

        // An empty or misplaced read-out area would let every curve pass, so its position is
        // checked first.
        ASSERT_TRUE (f.filter.getLocalBounds().toFloat().contains (readOut));
        ASSERT_GT (readOut.getY(), (float) f.filter.getGraphBottom());

        // Band-pass first: its feet crossed the read-out wherever the cutoff stood over it.
        for (int type : { 2, 0, 1, 3, 4 })
            for (float cutoffPosition : { 0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 1.0f })
                for (float resonancePosition : { 0.0f, 0.5f, 1.0f })
                {
                    SCOPED_TRACE (juce::String (size.x) + " x " + juce::String (size.y) + ", type " + juce::String (type)
                                  + ", cutoff " + juce::String (cutoffPosition) + ", resonance " + juce::String (resonancePosition));

                    // The outline is stroked 2 pixels wide, one on each side of the path.
                    const auto drawn = FilterControl::makeCurvePath (type, cutoffPosition, resonancePosition, w, h)
                                           .getBounds().expanded (1.0f);
                    // Compares the rectangle around the curve, not the curve itself. This is
                    // stricter than needed for a sloping outline, but it cannot miss a crossing.
                    EXPECT_FALSE (drawn.intersects (readOut)) << drawn.toString() << " and " << readOut.toString();
                }
    }

    // The closing editor stores its size for the next one.
    f.window.setSize (MainPlugWindow::defaultWidth, MainPlugWindow::defaultHeight);
}

// Tests the shapes first, on a path made for a small fixed size, and then what the window paints.
// A filter passes a frequency where the filled shape reaches below the graph's bottom.
TEST (FilterControl, EachTypeDrawsItsOwnCurve)
{
    constexpr int w = 200, h = 100;
    // The top and bottom of the graph as shares of the height, about 17.5 and 57.5 of 100 before
    // rounding. They have to agree with the shares used by FilterControl.
    const auto t = juce::roundToInt (0.175 * h), b = juce::roundToInt (0.575 * h);
    const auto below = (float) b + 5.0f;

    // Low-pass passes the left, high-pass the right; band only around the cutoff, notch all
    // but the cutoff.
    struct Case { int type; bool passesLeft, passesCutoff, passesRight; };
    // One row for each type from 0 to 3. The probes are at x = 20, 100 and 180 of 200; with the
    // cutoff at 0.5 the middle one lies right on it.
    const Case cases[] = { { 0, true, true, false }, { 1, false, true, true }, { 2, false, true, false }, { 3, true, false, true } };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.type);
        const auto path = FilterControl::makeCurvePath (c.type, 0.5f, 0.2f, w, h);
        EXPECT_EQ (path.contains (20.0f, below), c.passesLeft);
        EXPECT_EQ (path.contains (100.0f, below), c.passesCutoff);
        EXPECT_EQ (path.contains (180.0f, below), c.passesRight);
    }

    // With full resonance the low-pass peak stops a pixel under the graph's top; the band's reaches it.
    EXPECT_FALSE (FilterControl::makeCurvePath (0, 0.5f, 1.0f, w, h).contains (100.0f, t + 0.5f));
    // Together with the line above, this fixes the peak to within a pixel: outside half a pixel
    // below the top, inside one and a half below it.
    EXPECT_TRUE (FilterControl::makeCurvePath (0, 0.5f, 1.0f, w, h).contains (100.0f, t + 1.5f));
    EXPECT_TRUE (FilterControl::makeCurvePath (2, 0.5f, 1.0f, w, h).contains (100.0f, t + 0.5f));

    // On the window, with the cutoff half way, each type paints a display of its own.
    FilterRig f;
    f.filter.setCutoff (0.5f, 1000.0f);
    std::vector<juce::Image> painted;

    // Each picture is compared with all those before it, which makes six pairs for the four types.
    for (int type = 0; type < 4; ++type)
    {
        SCOPED_TRACE (type);
        f.filter.setFilterType (type);
        const auto picture = f.filter.createComponentSnapshot (f.filter.getLocalBounds());
        // Two blank pictures would be caught by the comparison, but the first has nothing to be
        // compared with.
        EXPECT_FALSE (picture_files::isOneColour (picture));

        // The distance between the two addresses is the index of the earlier picture, which here
        // is also its type.
        for (auto& before : painted)
            EXPECT_TRUE (picture_files::differ (picture, before)) << "type " << &before - painted.data();

        // Added only after the loop, so that a picture is not compared with itself and the vector
        // does not move its elements while they are in use.
        painted.push_back (picture);
    }
}
