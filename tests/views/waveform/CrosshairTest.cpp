// The Position/Amp crosshair: pad and handle drags through the host's gestures, notes played
// on click, routes made from sources dropped on the handles, the bars of the routes' ranges,
// and the loop band behind it.

#include "WaveformTestSupport.h"

#include "controllers/ControllerSet.h"
#include "modulation/RouteList.h"
#include "modulators/ModHandle.h"

#include <gtest/gtest.h>

using namespace waveform_test;

namespace
{
    // Modifier states are built once here and read by each test; they only say which buttons and
    // keys an event reports.
    const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
    const juce::ModifierKeys right (juce::ModifierKeys::rightButtonModifier);
    const juce::ModifierKeys leftWithShift (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier);

    struct CrosshairFixture : ::testing::Test
    {
        // The references are bound in the order the members are declared, not the order written
        // here, so the rig must come first among them: the window needs its editor, and the
        // display needs the window.
        CrosshairFixture()
            : window (rig.openEditor()),
              display (window.getWaveform()),
              xy (display.getXyControls()),
              controller (*ControllerSet::of (rig.processor())->waveformDisplayController)
        {
            // Notes on click are off by default, so the pad tests see gestures and values alone;
            // the note test switches the setting on for itself.
            processor().soundSettingsList.getCurrent().setMouseTriggerIsOn (false);
        }

        HostInterface& processor() const     { return rig.processor(); }

        // Events go straight to the controller, past JUCE's own mouse dispatch, so a test can send
        // a drag or a release without the press before it. The point is in the coordinates of the
        // component passed in.
        void press (juce::Component& c, juce::Point<float> at, juce::ModifierKeys mods = left)
        {
            controller.mouseDown (mouseEventOn (c, at, mods));
        }

        void drag (juce::Component& c, juce::Point<float> at, juce::ModifierKeys mods = left)
        {
            controller.mouseDrag (mouseEventOn (c, at, mods, 1, true));
        }

        void release (juce::Component& c, juce::Point<float> at, juce::ModifierKeys mods = left)
        {
            controller.mouseUp (mouseEventOn (c, at, mods, 1, true));
        }

        juce::var source (int id) const     { return ModHandle::describeSource (id); }

        // Stands in for what JUCE hands a drop target: the source's description, the component it
        // came from and a position. The handle tests leave the position at 0, 0 because they call
        // the target they mean directly.
        juce::DragAndDropTarget::SourceDetails dragOf (int id, juce::Point<int> at = {})
        {
            return { source (id), &display, at };
        }

        // Declared first so that it is built before the references below are bound and destroyed
        // after them.
        EditorRig rig;
        MainPlugWindow& window;
        WaveformDisplay& display;
        WaveformXyControls& xy;
        WaveformDisplayController& controller;
    };
}

// Amp runs upwards while y runs downwards, so a quarter of the way down the pad is Amp 0.75. The
// point at twice the height would give 1 - 2 = -1 and is kept at 0.
TEST_F (CrosshairFixture, APadDragMovesPositionAndAmpInsideGesturesItsReleaseEnds)
{
    ASSERT_TRUE (xy.isVisible()) << "the rig's slot has audio";
    const auto w = (float) xy.getWidth(), h = (float) xy.getHeight();
    HostLog log (processor());

    press (xy, { w * 0.25f, h * 0.25f });
    drag (xy, { w * 0.5f, h * 2.0f });             // below the pad: Amp 0
    release (xy, { w * 0.5f, h * 2.0f }, leftWithShift);   // Shift came meanwhile: still ended

    // The entries give the start of a gesture (b), a value (v) and the end of a gesture (e), each
    // with the parameter's index. Both gestures must open before the first value and close after
    // the last, or the host would get values outside a gesture. The release sends no value of its
    // own.
    EXPECT_EQ (log.calls, (juce::StringArray { "b0", "b1", "v0=0.25", "v1=0.75", "v0=0.50", "v1=0.00", "e0", "e1" }));

    // The pad maps through the zoom window.
    display.setZoomRange (0.5, 1.0, true);
    log.calls.clear();
    // The window shows 0.5 to 1.0, so the middle of the pad is 0.5 + 0.5 * 0.5 = 0.75, not 0.5.
    // Amp is not zoomed: three quarters down gives 0.25.
    press (xy, { w * 0.5f, h * 0.75f });
    release (xy, { w * 0.5f, h * 0.75f });
    EXPECT_EQ (log.calls, (juce::StringArray { "b0", "b1", "v0=0.75", "v1=0.25", "e0", "e1" }));

    // The host's values come back to the crosshair through the editor's queue.
    rig.drain();
    // 0.75 survives the trip through a float unchanged, so Position can be compared closely. The y
    // position counts from the top and is therefore 1 minus Amp.
    EXPECT_DOUBLE_EQ (xy.getXValue(), 0.75);
    EXPECT_NEAR (xy.getYPosition(), 0.75, 1e-6) << "Amp 0.25, a quarter up from the bottom";
    // The handle is 30 px wide and 40 px tall, centred on the crosshair's x (hence the 15) and
    // standing on the pad's lower edge.
    EXPECT_EQ (xy.getXHandle().getBounds(), juce::Rectangle<int> (xy.positionToX (0.75) - 15, xy.getHeight() - 40, 30, 40));
}

TEST_F (CrosshairFixture, APressWithAModifierChangesNothingButTheDragAfterItDoes)
{
    const auto w = (float) xy.getWidth(), h = (float) xy.getHeight();
    HostLog log (processor());

    // None of these presses is released, and the log is not cleared between them, so one stray
    // call would fail the rounds after it too.
    for (auto mods : { leftWithShift, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier),
                       juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier), right })
    {
        press (xy, { w * 0.5f, h * 0.5f }, mods);
        EXPECT_TRUE (log.calls.isEmpty()) << mods.getRawFlags();
    }

    // No press has opened the gestures, so the drag has to do it before it sends its values. The
    // top right corner is Position 1 and Amp 1. Shift stops a press but not a drag.
    drag (xy, { w, 0.0f }, leftWithShift);
    release (xy, { w, 0.0f });
    EXPECT_EQ (log.calls, (juce::StringArray { "b0", "b1", "v0=1.00", "v1=1.00", "e0", "e1" }));

    // With the matrix popup open a press only closes it (the window does that on release).
    window.showMatrixPopup ({ 0, 0, 10, 10 }, 3);
    // Cleared once the popup is open, so that the next check judges the press alone.
    log.calls.clear();
    press (xy, { w * 0.5f, h * 0.5f });
    EXPECT_TRUE (log.calls.isEmpty());
    release (xy, { w * 0.5f, h * 0.5f });
}

// Uses the handles as event components, where the pad tests use the whole layer, and expects each
// to touch one parameter. The right click needs no press first: the release is what opens the
// popup.
TEST_F (CrosshairFixture, HandlesMoveTheirOwnParameterAndARightClickShowsItsRoutes)
{
    auto& xHandle = xy.getXHandle();
    auto& yHandle = xy.getYHandle();
    HostLog log (processor());

    // Drags are read in the layer's coordinates, whatever handle they started on.
    const auto inLayerX = xHandle.getLocalPoint (&xy, juce::Point<float> (xy.getWidth() * 0.75f, 0.0f));
    // The middle of the 30 by 40 handle. The log below has no value before the drag's, so a press
    // on a handle opens the gesture without moving the parameter, unlike a press on the pad.
    press (xHandle, { 15.0f, 20.0f });
    drag (xHandle, inLayerX);
    release (xHandle, inLayerX);

    // A quarter down the layer is Amp 0.75. The point is turned into the handle's own coordinates
    // because the event is made on the handle; the controller has to turn it back.
    const auto inLayerY = yHandle.getLocalPoint (&xy, juce::Point<float> (0.0f, xy.getHeight() * 0.25f));
    press (yHandle, { 5.0f, 15.0f });
    drag (yHandle, inLayerY);
    release (yHandle, inLayerY);

    EXPECT_EQ (log.calls, (juce::StringArray { "b0", "v0=0.75", "e0", "b1", "v1=0.75", "e1" }));

    release (yHandle, { 5.0f, 15.0f }, right);
    EXPECT_TRUE (window.isMatrixPopupVisible());
    // Index 1 is Amp, the parameter of the handle clicked.
    EXPECT_EQ (window.getMatrixPopup().getParameterIndex(), 1);
}

TEST_F (CrosshairFixture, AClickPlaysTheCentreNoteKeptInTheKeyRangeAndItsReleaseStopsIt)
{
    auto& settings = processor().soundSettingsList.getCurrent();
    // The keyboard state belongs to the processor, so it can still be read at the end of this
    // test, when the editor is closed.
    auto& keys = processor().toggleMode.keyboardState;
    settings.setMouseTriggerIsOn (true);

    struct Case { int centre, low, high, played; };

    // A centre note inside the range is played as it is, 10 is raised to the low end 24, and 50 is
    // lowered to the high end 35.
    for (auto c : { Case { 24, 24, 35, 24 }, Case { 10, 24, 35, 24 }, Case { 50, 24, 35, 35 } })
    {
        settings.setCentreNote (c.centre);
        settings.setNoteRangeMin (c.low);
        settings.setNoteRangeMax (c.high);

        press (xy, { 10.0f, 10.0f });
        EXPECT_TRUE (keys.isNoteOn (1, c.played)) << c.centre;

        // Settings changed during the press: the note played is the one stopped.
        settings.setCentreNote (60);
        // Shift on the release must not keep the note sounding. A release that worked the note out
        // again from the settings would stop 35 here, as 60 is above the range, and leave 24 on in
        // the first two rounds.
        release (xy, { 10.0f, 10.0f }, leftWithShift);
        EXPECT_FALSE (keys.isNoteOn (1, c.played)) << c.centre;
    }

    // The full range lets the centre note, left at 60 by the loop, through unchanged, so the
    // silence checked next comes from the switch and not from the range.
    settings.setNoteRangeMin (0);
    settings.setNoteRangeMax (127);
    settings.setMouseTriggerIsOn (false);
    press (xy, { 10.0f, 10.0f });
    // The mask 0xffff asks about all sixteen MIDI channels at once.
    EXPECT_FALSE (keys.isNoteOnForChannels (0xffff, 60));

    // The editor closing mid-press lets the note go and ends the gestures.
    settings.setMouseTriggerIsOn (true);
    press (xy, { 10.0f, 10.0f });
    ASSERT_TRUE (keys.isNoteOn (1, 60));
    // No release is sent: closing has to do its work. The checks after it read the processor
    // alone, since the fixture's references to the window and its views should be taken as dead
    // from here.
    rig.closeEditor();
    EXPECT_FALSE (keys.isNoteOn (1, 60));
    EXPECT_FALSE (processor().isParameterGestureOpen (0));
}

// Calls the drag-and-drop methods by hand in the framework's order: over the display, then over a
// handle, then the drop. The route and popup are looked for after the message queue has run.
TEST_F (CrosshairFixture, ASourceDroppedOnAHandleMakesARouteAndShowsIt)
{
    auto& routes = *processor().getRouteList (-1);
    auto& yHandle = xy.getYHandle();

    display.itemDragEnter (dragOf (ModSourceId::rnd2));
    // Entering the display lights both handles, as either may take the source; entering one handle
    // is a separate state, checked with isDragOver.
    EXPECT_TRUE (xy.getXHandle().isHighlighted() && yHandle.isHighlighted());
    display.itemDragExit (dragOf (ModSourceId::rnd2));
    EXPECT_FALSE (xy.getXHandle().isHighlighted() || yHandle.isHighlighted());

    yHandle.itemDragEnter (dragOf (ModSourceId::rnd2));
    EXPECT_TRUE (yHandle.isDragOver());
    yHandle.itemDropped (dragOf (ModSourceId::rnd2));
    EditorRig::pumpMessages();

    const auto made = routes.findRoute (ModSourceId::rnd2, 1);
    ASSERT_TRUE (made.has_value());
    // The whole route is compared, not just source and target, so a change to any starting value
    // of a dropped route shows up here.
    ModRoute expected;
    expected.modulator = ModSourceId::rnd2;
    expected.target = 1;
    expected.IntensityHi = 0.2f;
    expected.IntensityLo = 0.0f;
    expected.via = ModSourceId::none;
    expected.zoom = 1.0f;
    expected.quantised = true;
    expected.bipolar = expected.bypassed = false;
    EXPECT_EQ (*made, expected);
    EXPECT_FALSE (yHandle.isDragOver());
    EXPECT_TRUE (window.isMatrixPopupVisible());
    EXPECT_EQ (window.getMatrixPopup().getParameterIndex(), 1);

    // Dropped again: still one route.
    const auto count = routes.getAllRoutes().size();
    // The same source on the same parameter must find the route already there; a second one would
    // count twice in the modulation.
    yHandle.itemDropped (dragOf (ModSourceId::rnd2));
    EditorRig::pumpMessages();
    EXPECT_EQ (routes.getAllRoutes().size(), count);

    // The position-lock handle is no source: nothing takes it here.
    const auto lock = dragOf (ModSourceId::positionLockHandle);
    EXPECT_FALSE (display.isInterestedInDragSource (lock));
    EXPECT_FALSE (xy.getXHandle().isInterestedInDragSource (lock));
    display.itemDragEnter (lock);
    EXPECT_FALSE (xy.getXHandle().isHighlighted());
    // Called past the interest check that JUCE would make first, so the drop itself has to refuse
    // the handle as well.
    xy.getXHandle().itemDropped (lock);
    EditorRig::pumpMessages();
    EXPECT_EQ (routes.getAllRoutes().size(), count);
    EXPECT_FALSE (display.isInterestedInDragSource ({ juce::var ("text"), &display, {} })) << "only source ids";
}

TEST_F (CrosshairFixture, HandlesReturnToTheirSizeAfterASourceIsDroppedBesideThem)
{
    display.setSize (600, 200);
    auto& routes = *processor().getRouteList (-1);
    // A copy, so that it keeps the routes as they were before the drop.
    const auto routesBefore = routes.getAllRoutes();

    // The area a handle's triangle covers: it grows while a source it takes is dragged.
    const auto drawnArea = [] (juce::Component& handle)
    {
        // Counts pixels that are not fully transparent, soft edges included. The picture is the
        // size of the handle's bounds, so growth shows as more covered pixels inside the same
        // area.
        const auto picture = handle.createComponentSnapshot (handle.getLocalBounds());
        int covered = 0;

        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                covered += picture.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;

        return covered;
    };

    auto& xHandle = xy.getXHandle();
    auto& yHandle = xy.getYHandle();
    const auto xArea = drawnArea (xHandle), yArea = drawnArea (yHandle);
    // With nothing drawn, the comparisons after the drop would hold for 0 against 0 and prove
    // nothing.
    ASSERT_GT (xArea, 0);
    ASSERT_GT (yArea, 0);

    // The framework's order: the source enters the display and is dropped on it away from
    // the handles, with no drag exit.
    const juce::Point<int> besideThem (display.getWidth() / 2 + 50, 20);
    display.itemDragEnter (dragOf (ModSourceId::lfo2, besideThem));
    ASSERT_TRUE (xHandle.isHighlighted() && yHandle.isHighlighted());
    EXPECT_GT (drawnArea (xHandle), xArea);
    display.itemDragMove (dragOf (ModSourceId::lfo2, besideThem));
    display.itemDropped (dragOf (ModSourceId::lfo2, besideThem));
    EditorRig::pumpMessages();

    // The drop has to end the highlight itself, because no drag exit follows it; otherwise the
    // handles would stay large.
    EXPECT_FALSE (xHandle.isHighlighted() || yHandle.isHighlighted());
    EXPECT_EQ (drawnArea (xHandle), xArea);
    EXPECT_EQ (drawnArea (yHandle), yArea);
    EXPECT_EQ (routes.getAllRoutes(), routesBefore) << "a drop beside the handles makes no route";
}

TEST_F (CrosshairFixture, BarsShowHowFarTheRoutesMovePositionAndAmp)
{
    auto& routes = *processor().getRouteList (-1);
    // The expected totals below are sums over all routes of a parameter, so routes the slot
    // already has must go first.
    routes.clear();

    const auto route = [] (int modulator, int target, float intensity, bool bipolar)
    {
        ModRoute r;
        r.modulator = modulator;
        r.target = target;
        r.IntensityHi = intensity;
        r.bipolar = bipolar;
        return r;
    };

    // Around Position 0.5, lfo1 reaches down to 0.3 and the bipolar lfo2 covers 0.4 to 0.6;
    // together they span 0.5 - 0.2 - 0.1 = 0.2 to 0.5 + 0.1 = 0.6. On Amp, lfo1 adds up to 0.3 and
    // env1 takes up to 0.2.
    routes.addRoute (route (ModSourceId::lfo1, 0, -0.2f, false));
    routes.addRoute (route (ModSourceId::lfo2, 0, 0.1f, true));
    routes.addRoute (route (ModSourceId::lfo1, 1, 0.3f, false));
    routes.addRoute (route (ModSourceId::env1, 1, -0.2f, false));

    const auto w = xy.getWidth(), h = xy.getHeight();
    xy.setXValue (0.5);
    xy.setYValue (0.5);
    const auto px = [&] (double p) { return xy.positionToX (p); };
    // The y pixel of an Amp offset from 0.5. Crosshair and offset are rounded one by one, as the
    // expected bounds need; rounding the sum instead can differ by a pixel.
    const auto amp = [&] (double range) { return juce::roundToInt (0.5 * h) - juce::roundToInt (range * h); };

    struct Case { int source; juce::Rectangle<int> xSource, xTotal, ySource, yTotal; };

    // Position bars lie along the bottom edge, 6 px tall, and Amp bars along the left edge, 6 px
    // wide. The totals are the same for both sources. lfo2 has no route to Amp, so its bar there
    // has height 0 at the crosshair.
    for (auto c : { Case { ModSourceId::lfo1, { px (0.3), h - 6, px (0.5) - px (0.3), 6 }, { px (0.2), h - 6, px (0.6) - px (0.2), 6 },
                                                  { 0, amp (0.3), 6, amp (0.0) - amp (0.3) }, { 0, amp (0.3), 6, amp (-0.2) - amp (0.3) } },
                    Case { ModSourceId::lfo2, { px (0.4), h - 6, px (0.6) - px (0.4), 6 }, { px (0.2), h - 6, px (0.6) - px (0.2), 6 },
                                                  { 0, amp (0.0), 6, 0 }, { 0, amp (0.3), 6, amp (-0.2) - amp (0.3) } } })
    {
        SCOPED_TRACE (c.source);
        window.showModulationRanges (c.source);
        EXPECT_EQ (xy.getXSourceBar().getBounds(), c.xSource);
        EXPECT_EQ (xy.getXTotalBar().getBounds(), c.xTotal);
        EXPECT_EQ (xy.getYSourceBar().getBounds(), c.ySource);
        EXPECT_EQ (xy.getYTotalBar().getBounds(), c.yTotal);
    }

    // Near the end the bar stops at the edge; the bars follow the value.
    window.showModulationRanges (ModSourceId::lfo2);
    xy.setXValue (0.98);
    // lfo2 reaches 0.1 to both sides of 0.98, so 0.88 to 1.08, and the right end is cut to the
    // layer's width.
    EXPECT_EQ (xy.getXSourceBar().getRight(), w);
    EXPECT_EQ (xy.getXSourceBar().getX(), px (0.88));

    // An edited route shows alone on its axis until the next full refresh.
    window.refreshRoute (route (ModSourceId::lfo1, 0, 0.05f, false));
    // The bar was showing lfo2 and now shows the lfo1 route handed in, although the list still
    // holds -0.2 for it. It starts at the value 0.98, and 0.98 + 0.05 = 1.03 lies past the end, so
    // the width is cut at the edge.
    EXPECT_EQ (xy.getXSourceBar().getBounds(), juce::Rectangle<int> (px (0.98), h - 6, px (1.03) > w ? w - px (0.98) : px (1.03) - px (0.98), 6));

    // Values from outside are kept in range.
    xy.setXValue (std::numeric_limits<double>::quiet_NaN());
    // A clamp by comparisons alone can let NaN through, since each comparison with it is false;
    // here it has to become 0.
    EXPECT_EQ (xy.getXValue(), 0.0);
    xy.setYValue (7.0);
    // 7.0 is taken as Amp 1, which is the top of the pad, y position 0.
    EXPECT_EQ (xy.getYPosition(), 0.0);
}

TEST_F (CrosshairFixture, TheLoopBandCoversTheLoopedPartWithinTheWindow)
{
    auto& thumbnail = display.getBackground().getThumbnail();
    ASSERT_GT (thumbnail.getTotalLength(), 0.0);

    display.setZoomRange (0.5, 1.0, true);
    xy.setXValue (0.5);
    // The loop starts at the crosshair, 0.5, and is 0.25 long. In the window 0.5 to 1.0 it ends at
    // 0.75, the middle of the view.
    display.setLoopMarker (0.25);

    juce::Image picture (juce::Image::RGB, display.getWidth(), display.getHeight(), true);
    {
        // Calling paint directly draws the display's own picture without its child layers, so the
        // crosshair cannot cover the pixels read below. The inner scope ends the drawing before
        // they are read.
        juce::Graphics g (picture);
        display.paint (g);
    }

    const juce::Colour band (0xff20303d);
    const auto y = display.getHeight() / 2;
    EXPECT_EQ (picture.getPixelAt (5, y), band);
    // Read 3 px to either side of the band's end, so that rounding of the edge does not decide the
    // result.
    EXPECT_EQ (picture.getPixelAt (xy.getWidth() / 2 - 3, y), band);
    EXPECT_NE (picture.getPixelAt (xy.getWidth() / 2 + 3, y), band);

    // Past the file's end the loop goes on at its start (here before the window).
    display.setZoomRange (0.0, 1.0, true);
    xy.setXValue (0.9);
    // 0.9 + 0.3 = 1.2, so the loop covers 0.9 to 1.0 and then 0.0 to 0.2.
    display.setLoopMarker (0.3);
    {
        juce::Graphics g (picture);
        display.paint (g);
    }

    EXPECT_EQ (picture.getPixelAt (xy.positionToX (0.2) - 3, y), band);
    // The picture is not cleared between the paintings, and this pixel lay inside the first band,
    // so the check also needs the second painting to cover the first.
    EXPECT_NE (picture.getPixelAt (xy.positionToX (0.2) + 3, y), band);
    EXPECT_EQ (picture.getPixelAt (xy.positionToX (0.95), y), band);
}
