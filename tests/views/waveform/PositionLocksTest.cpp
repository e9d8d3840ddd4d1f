// Position locks on the waveform: added by Alt-click, by Ctrl-click and by dropping the
// position-lock handle, moved, clamped, deleted, and written to the slot's Position quanta;
// editable only while the Position tab is shown.

#include "WaveformTestSupport.h"

#include "controllers/ControllerSet.h"
#include "controllers/ParameterEdits.h"
#include "modulators/ModHandle.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace waveform_test;

namespace
{
    const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);

    struct LocksFixture : ::testing::Test
    {
        LocksFixture()
            : window (rig.openEditor()),
              display (window.getWaveform()),
              locks (display.getPositionLocks()),
              controller (*ControllerSet::of (rig.processor())->positionQuantController)
        {
            // Locks can be edited just while this tab is shown, so each test starts here and
            // leaves it with showTab when it needs the disabled state.
            showTab (2);    // Position
        }

        // triggerClick posts its click as a message, so the tab has not changed until the queue
        // has run.
        void showTab (int tab)
        {
            window.getSlotTabs().getTab (tab).triggerClick();
            EditorRig::pumpMessages();
        }

        /** The display at a size whose lock layer is 400 px wide. */
        void makeLayer400Wide()
        {
            // The display is 4 px wider than the layer. With 400 px, a click's x over 400 is a
            // position in the file when nothing is zoomed.
            display.setSize (404, 150);
            ASSERT_EQ (locks.getWidth(), 400);
        }

        // Reads the model, parameter 0 of the slot. Tests compare it with the markers because the
        // two are separate and must be kept equal.
        std::vector<double> quanta() const
        {
            return rig.processor().getSlotParameters (-1)->getParameterCopy (0).getQuanta();
        }

        // Sends the release alone, as that is what adds a lock. Passing empty modifiers makes it a
        // plain left click.
        void altClick (float x, juce::ModifierKeys extra = juce::ModifierKeys::altModifier)
        {
            const auto mods = juce::ModifierKeys (left.getRawFlags() | extra.getRawFlags());
            locks.mouseUp (mouseEventOn (locks, { x, 30.0f }, mods));
            EditorRig::pumpMessages();
        }

        // A higher index among siblings means further in front, and so first in line for clicks.
        int indexAmongSiblings (juce::Component& c) const   { return display.getIndexOfChildComponent (&c); }

        static bool takesClicks (juce::Component& c)
        {
            bool self = false, children = false;
            c.getInterceptsMouseClicks (self, children);
            return self;
        }

        // Built first and destroyed last, as the references below point into the editor and
        // processor it holds.
        EditorRig rig;
        MainPlugWindow& window;
        WaveformDisplay& display;
        PositionQuantControls& locks;
        PositionQuantController& controller;
    };

    // Under the pointer of the X server, in a window on the screen.
    struct LocksOnScreen : LocksFixture {};
}

TEST_F (LocksFixture, AltClickOrCtrlClickAddsALockKeptInsideTheFile)
{
    makeLayer400Wide();
    EXPECT_TRUE (locks.getTooltip().contains ("Ctrl-click"));

    // A lock lands 3 px to the right of the click: (100 + 3) / 400 = 0.2575. The same shift makes
    // 203 / 400 = 0.5075 of the click at 200.
    altClick (100.0f);
    EXPECT_EQ (locks.getMarkerPositions(), (std::vector<double> { 103.0 / 400.0 }));
    EXPECT_EQ (quanta(), (std::vector<double> { 0.2575 }));

    altClick (200.0f, juce::ModifierKeys::ctrlModifier);
    altClick (399.0f);                                      // 402 px: past the end
    EXPECT_EQ (locks.getMarkerPositions(), (std::vector<double> { 0.2575, 0.5075, 1.0 }));
    EXPECT_EQ (quanta(), (std::vector<double> { 0.2575, 0.5075, 1.0 }));
    EXPECT_TRUE (locks.getMarker (2)->isVisible()) << "a lock at the file's end shows";

    // A plain click adds nothing; neither does any click while another tab is shown.
    altClick (50.0f, {});
    // Tab 0 is not Position. The count below covers both clicks, the plain one before this line
    // and the Alt-click after it.
    showTab (0);
    EXPECT_TRUE (locks.getTooltip().isEmpty());
    altClick (50.0f);
    EXPECT_EQ (locks.getNumMarkers(), 3);
}

TEST_F (LocksFixture, TheLockHandleDroppedOnTheLayerAddsALockWhereItFell)
{
    makeLayer400Wide();
    // The layer now shows 0.5 to 1.0, so a drop at x = 0 must give 0.5 and one at x = 200 must
    // give 0.5 + 0.5 * 200 / 400 = 0.75. A drop has no 3 px shift, unlike a click.
    display.setZoomRange (0.5, 1.0, true);

    const juce::DragAndDropTarget::SourceDetails lockHandle (ModHandle::describeSource (ModSourceId::positionLockHandle), &display, { 0, 40 });
    const juce::DragAndDropTarget::SourceDetails lfo (ModHandle::describeSource (ModSourceId::lfo1), &display, { 0, 40 });

    EXPECT_TRUE (locks.isInterestedInDragSource (lockHandle));
    EXPECT_FALSE (locks.isInterestedInDragSource (lfo));

    locks.itemDragEnter (lockHandle);
    EXPECT_TRUE (locks.isShowingHint());
    // No drag exit comes before the drop, so the drop has to take the hint away itself.
    locks.itemDropped (lockHandle);
    EditorRig::pumpMessages();
    EXPECT_FALSE (locks.isShowingHint());
    EXPECT_EQ (quanta(), (std::vector<double> { 0.5 }));

    // The same description at another place; the second lock must join the first and not replace
    // it.
    locks.itemDropped ({ lockHandle.description, &display, { 200, 40 } });
    EditorRig::pumpMessages();
    EXPECT_EQ (quanta(), (std::vector<double> { 0.5, 0.75 }));
}

TEST_F (LocksFixture, MarkersFollowTheModelAndTheZoomWindow)
{
    makeLayer400Wide();

    // What a preset holds is kept inside the file; numbers that are no numbers are dropped.
    locks.setMarkers ({ 0.3, -0.5, 1.7, std::numeric_limits<double>::quiet_NaN(), 0.8 });
    // Five values go in and four markers come out: -0.5 becomes 0, 1.7 becomes 1, NaN is left out.
    // Markers set this way keep the order given.
    EXPECT_EQ (locks.getMarkerPositions(), (std::vector<double> { 0.3, 0.0, 1.0, 0.8 }));
    // 0.3 * 400 = 120 is the lock's x; the 20 px wide marker starts 9 px to its left and leaves 2
    // px free above and below.
    EXPECT_EQ (locks.getMarker (0)->getBounds(), juce::Rectangle<int> (120 - 9, 2, 20, locks.getHeight() - 4));

    // Outside the window a marker is hidden but kept; scrolling brings it back.
    display.setZoomRange (0.5, 1.0, true);
    EXPECT_FALSE (locks.getMarker (0)->isVisible());
    // (0.8 - 0.5) / 0.5 * 400 = 240. The index still counts the hidden markers.
    EXPECT_EQ (locks.getMarker (3)->getX(), 240 - 9);
    // The window moves to 0.0 to 0.5, which contains 0.3 again.
    display.scrollBy (-0.5);
    EXPECT_TRUE (locks.getMarker (0)->isVisible());

    // The refresh sets them from the slot's quanta.
    rig.processor().getSlotParameters (-1)->setQuanta (0, { 0.6, 0.2 }, {});
    rig.processor().sendChangeMessage();
    rig.processor().dispatchPendingMessages();
    EXPECT_EQ (locks.getMarkerPositions(), (std::vector<double> { 0.2, 0.6 }));
    EXPECT_TRUE (locks.getMarker (0)->isEditable());
}

TEST_F (LocksFixture, EditableLocksLieInFrontOfTheCrosshairAndOthersBehindIt)
{
    // The quanta are changed in the model directly, so the markers appear once the change message
    // is sent and dispatched.
    rig.processor().getSlotParameters (-1)->setQuanta (0, { 0.4 }, {});
    rig.processor().sendChangeMessage();
    rig.processor().dispatchPendingMessages();
    auto& crosshair = display.getXyControls();
    auto* marker = locks.getMarker (0);
    // The marker is dereferenced below, so the test must stop here if the refresh made none.
    ASSERT_NE (marker, nullptr);

    EXPECT_GT (indexAmongSiblings (locks), indexAmongSiblings (crosshair));
    // Being in front is not enough: the marker must also take clicks, or they would pass through
    // to what lies behind.
    EXPECT_TRUE (takesClicks (*marker));

    // A refresh (which brings the crosshair forward) leaves them in front.
    rig.processor().sendChangeMessage();
    rig.processor().dispatchPendingMessages();
    EXPECT_GT (indexAmongSiblings (locks), indexAmongSiblings (crosshair));

    window.getTopbar().getSetupButton().triggerClick();
    EditorRig::pumpMessages();
    ASSERT_EQ (locks.getNumMarkers(), 1);
    // Directly behind the crosshair, not merely somewhere below it, so the locks stay visible
    // above the other layers while the crosshair gets the mouse.
    EXPECT_EQ (indexAmongSiblings (locks), indexAmongSiblings (crosshair) - 1);
    // The marker is fetched anew instead of using the earlier pointer, which a refresh in between
    // could have left behind.
    EXPECT_FALSE (takesClicks (*locks.getMarker (0)));
    EXPECT_FALSE (locks.getMarker (0)->isEditable());
}

// Clicks through sequences of buttons in a real editor, because the state depends on the path:
// leaving Setup with Perform goes back to the tab shown before, so the same last click can end
// either way.
TEST (PositionLocks, AreEditableExactlyWhileThePositionTabIsShown)
{
    // The first four values double as tab indices (position is 2, as in showTab) and all of them
    // index the names below, so the order must not change.
    enum Click { modulators, modMatrix, position, keyMap, perform, setup, showGrains };

    struct Case { std::vector<Click> clicks; bool editable; };
    // Setup then Perform gives true after Position and false from a fresh editor, which shows that
    // the editor does not open on the Position tab.
    const Case cases[] = {
        { { position }, true },
        { { position, showGrains }, true },
        { { position, showGrains, showGrains }, true },
        { { position, perform }, true },
        { { position, setup }, false },
        { { position, setup, showGrains }, false },
        { { position, setup, perform }, true },
        { { position, keyMap }, false },
        { { position, modulators }, false },
        { { modMatrix }, false },
        { { keyMap, showGrains }, false },
        { { keyMap, perform }, false },
        { { setup, perform }, false },
        { { setup, perform, position }, true },
    };

    const char* names[] = { "Modulators", "Mod Matrix", "Position", "Key Map", "Perform", "Setup", "Show grains" };

    for (auto& c : cases)
    {
        juce::String sequence;

        for (auto click : c.clicks)
            sequence << names[click] << ", ";

        SCOPED_TRACE (sequence.toStdString());

        // A new rig for each case, so that no tab or button state carries over from the case
        // before.
        EditorRig rig;
        auto& window = rig.openEditor();
        auto& locks = window.getWaveform().getPositionLocks();
        auto& tabs = window.getSlotTabs();
        auto& topbar = window.getTopbar();
        // One lock is put in first; without a marker there would be nothing to ask whether it is
        // editable.
        rig.processor().getSlotParameters (-1)->setQuanta (0, { 0.4 }, {});
        rig.processor().sendChangeMessage();
        rig.processor().dispatchPendingMessages();
        ASSERT_EQ (locks.getNumMarkers(), 1);

        for (auto click : c.clicks)
        {
            // Values up to keyMap choose a tab by number, the others a topbar button. The casts
            // give the branches one common type, which the conditional operator needs for a
            // reference.
            juce::Button& button = click <= keyMap    ? static_cast<juce::Button&> (tabs.getTab (click))
                                 : click == perform   ? static_cast<juce::Button&> (topbar.getPerformButton())
                                 : click == setup     ? static_cast<juce::Button&> (topbar.getSetupButton())
                                                      : static_cast<juce::Button&> (topbar.getShowGrainsButton());
            button.triggerClick();
            EditorRig::pumpMessages();
        }

        // Worked out from what the window holds, apart from the locks' own state. Asserting it
        // first separates a wrong table entry from locks that disagree with the screen.
        const auto positionShown = tabs.getParentComponent() == &window && tabs.getShownPage() == &tabs.getPositionTab();
        ASSERT_EQ (positionShown, c.editable) << "the case names what is on screen";

        // Four separate signs of the same state are compared, since the layer could be disabled
        // while a marker still takes clicks or the tooltip still offers to add one.
        bool takesClicks = false, childrenTakeClicks = false;
        locks.getMarker (0)->getInterceptsMouseClicks (takesClicks, childrenTakeClicks);
        EXPECT_EQ (locks.areMarkersEnabled(), c.editable);
        EXPECT_EQ (locks.getMarker (0)->isEditable(), c.editable);
        EXPECT_EQ (takesClicks, c.editable);
        EXPECT_EQ (locks.getTooltip().isNotEmpty(), c.editable) << "the layer says how to add a lock while it takes one";
    }
}

TEST_F (LocksFixture, DeletingALockWithItsCrossUpdatesTheQuantaAtOnce)
{
    makeLayer400Wide();
    altClick (100.0f);
    altClick (300.0f);
    ASSERT_EQ (quanta().size(), 2u);

    // Marker 0 is the lock from the click at 100, so the one from 300 remains, at 303 / 400 =
    // 0.7575.
    locks.getMarker (0)->getDeleteButton().triggerClick();
    EditorRig::pumpMessages();
    EXPECT_EQ (locks.getMarkerPositions(), (std::vector<double> { 303.0 / 400.0 }));
    EXPECT_EQ (quanta(), (std::vector<double> { 303.0 / 400.0 }));

    // A refresh rebuilds the markers from the quanta, so a lock removed from the view alone would
    // return here.
    rig.processor().sendChangeMessage();
    rig.processor().dispatchPendingMessages();
    EXPECT_EQ (locks.getNumMarkers(), 1) << "the next refresh does not bring it back";
}

TEST_F (LocksFixture, PressingAMarkerPlaysItsPlaceAndReleasingRestoresPositionAndAmp)
{
    makeLayer400Wide();
    auto& processor = rig.processor();
    auto& parameters = *processor.getSlotParameters (-1);
    auto& settings = processor.soundSettingsList.getCurrent();
    auto& keys = processor.toggleMode.keyboardState;
    // Start values unlike anything the marker will set, so the restore at the end can be told from
    // a value left by the drag.
    editParameterOnce (processor, 0, 0.1f);
    editParameterOnce (processor, 1, 0.9f);

    // The centre note outside the key range is played as it is.
    settings.setMouseTriggerIsOn (true);
    settings.setCentreNote (70);

    locks.setMarkers ({ 0.5 });
    auto* marker = locks.getMarker (0);
    // Created after the two edits above, so that their calls are not in the log.
    HostLog log (processor);

    // The marker moves during the drag, so a point has to be converted again for each step; the
    // result is right for the marker's place at the time of the call.
    const auto onMarker = [&] (juce::Point<float> inLayer) { return marker->getLocalPoint (&locks, inLayer); };

    // Position comes from the lock at 0.5, and Amp from the height pressed: a quarter down is
    // 0.75.
    controller.mouseDown (mouseEventOn (*marker, onMarker ({ 200.0f, locks.getHeight() * 0.25f }), left));
    EXPECT_NEAR (parameters.getNormalisedValue (0), 0.5, 1.0e-6);
    EXPECT_NEAR (parameters.getNormalisedValue (1), 0.75, 0.01);
    EXPECT_TRUE (keys.isNoteOn (1, 70));

    // Dragged past the right edge: the lock stops at the file's end, and the quanta follow
    // during the drag. The layer moves the marker before the controller writes.
    const auto drag = mouseEventOn (*marker, onMarker ({ 460.0f, 10.0f }), left, 1, true);
    locks.mouseDrag (drag);
    controller.mouseDrag (drag);
    EXPECT_EQ (locks.getMarkerPositions(), (std::vector<double> { 1.0 }));
    EXPECT_EQ (quanta(), (std::vector<double> { 1.0 }));
    EXPECT_NEAR (parameters.getNormalisedValue (0), 1.0, 1.0e-6);

    // Built after the first drag has moved the marker, so the conversion uses its new place. -30
    // px is kept at 0.0.
    const auto toLeft = mouseEventOn (*marker, onMarker ({ -30.0f, 10.0f }), left, 1, true);
    locks.mouseDrag (toLeft);
    controller.mouseDrag (toLeft);
    EXPECT_EQ (quanta(), (std::vector<double> { 0.0 }));

    // Amp and Position go back to 0.9 and 0.1 and the note stops, while the lock itself stays
    // where it was dragged.
    controller.mouseUp (mouseEventOn (*marker, onMarker ({ -30.0f, 10.0f }), left, 1, true));
    EXPECT_NEAR (parameters.getNormalisedValue (0), 0.1, 1.0e-6);
    EXPECT_NEAR (parameters.getNormalisedValue (1), 0.9, 1.0e-6);
    EXPECT_FALSE (keys.isNoteOn (1, 70));
    EXPECT_TRUE (log.calls.isEmpty()) << "the host hears nothing of it: " << log.calls.joinIntoString (" ");

    // Nothing for a marker of a disabled layer.
    showTab (0);
    // The lock stands at 0.0, so a press that still worked would move Position from 0.1 to 0.0.
    controller.mouseDown (mouseEventOn (*locks.getMarker (0), { 5.0f, 20.0f }, left));
    EXPECT_NEAR (parameters.getNormalisedValue (0), 0.1, 1.0e-6);
}

// The other tests call the layer and controller by hand; this one feeds the native window's peer,
// so JUCE itself finds the component under the pointer and the order in which the listeners are
// called.
TEST_F (LocksOnScreen, UnderARealMouseAMarkerDragsAndTheRestOfTheLayerIsThePad)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";

    // A peer exists once the window is on the desktop, so this must come before getPeer.
    window.addToDesktop (0);
    window.setVisible (true);
    auto* peer = window.getPeer();
    ASSERT_NE (peer, nullptr);
    auto time = juce::Time::currentTimeMillis();

    const auto mouse = [&] (juce::Point<int> inLocks, juce::ModifierKeys buttons)
    {
        const auto position = window.getLocalPoint (&locks, inLocks).toFloat();
        // The pointer's screen position and the event's position in the window are set to the same
        // spot, so that code reading either one agrees.
        juce::Desktop::getInstance().getMainMouseSource().setScreenPosition (window.localPointToGlobal (position));
        // JUCE makes presses, drags and releases out of changes in the buttons held: the same
        // buttons at a new place are a drag, none after some are a release. The time goes up by
        // one so that the events stay in order.
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, buttons,
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, ++time);
    };

    rig.processor().soundSettingsList.getCurrent().setMouseTriggerIsOn (false);
    locks.setMarkers ({ 0.25 });
    const auto markerX = locks.positionToX (0.25);
    const auto y = locks.getHeight() / 2;

    // A move first puts the pointer over the marker with no button held; then come the press, two
    // drag steps and the release at the middle of the layer, which is 0.5.
    mouse ({ markerX, y }, {});
    mouse ({ markerX, y }, left);
    mouse ({ markerX + 40, y }, left);
    mouse ({ locks.getWidth() / 2, y }, left);
    mouse ({ locks.getWidth() / 2, y }, {});
    EditorRig::pumpMessages();

    // The tolerance of 0.01 leaves room for whole pixels and for where on the marker it was
    // gripped.
    EXPECT_NEAR (locks.getMarkerPositions()[0], 0.5, 0.01);
    EXPECT_NEAR (quanta()[0], 0.5, 0.01) << "written after the marker moved";

    // Away from the markers, the layer is the pad: Position and Amp follow, as a host hears.
    HostLog log (rig.processor());
    // Three quarters of the width is Position 0.75 and well away from the lock, now at 0.5, so the
    // press falls through to the crosshair.
    mouse ({ locks.getWidth() * 3 / 4, y }, {});
    mouse ({ locks.getWidth() * 3 / 4, y }, left);
    mouse ({ locks.getWidth() * 3 / 4, y }, {});
    EditorRig::pumpMessages();
    // Unlike the marker drag with its silent changes, a press on the pad has to open and close a
    // gesture for the host.
    EXPECT_TRUE (log.calls.contains ("b0") && log.calls.contains ("e0")) << log.calls.joinIntoString (" ");
    EXPECT_NEAR (rig.processor().getSlotParameters (-1)->getNormalisedValue (0), 0.75, 0.01);

    // Taken off the screen before the fixture is torn down, as the rig goes on to destroy the
    // editor.
    window.removeFromDesktop();
}
