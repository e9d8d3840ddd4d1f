/*
 * Checks the row of main knobs together with the popups lying over their names, from plain
 * geometry up to real menus. Layout and defaults are read from a bare MainParamsView, while the
 * other tests go through an editor opened by EditorRig. A drop handed to a knob is followed into
 * the slot's route list and on to the matrix popup, which must show the same target. The menu
 * tests count the windows on the desktop before and after, and are skipped where no display is
 * set.
 */
#include "rig/EditorRig.h"

#include "modulation/RouteList.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
    // Calls the knob's drop handler directly, with the source number as the drag's description, so
    // the question whether the knob wants this source is not asked here. The component only stands
    // in as the drag's origin and is gone after the call. Pumping lets everything the drop has
    // posted take effect before the caller checks it.
    void drop (Knob_M& knob, int source)
    {
        juce::Component dragged;
        knob.itemDropped ({ juce::var (source), &dragged, {} });
        EditorRig::pumpMessages();
    }

    bool hasDisplay()
    {
        return std::getenv ("DISPLAY") != nullptr;
    }

    const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
    const juce::ModifierKeys right (juce::ModifierKeys::rightButtonModifier);
}

TEST (MainParamsView, KnobsShareTheRowAndThePopupsLieOverTheirNames)
{
    // In the wide layout the knobs start every 84 pixels and are 74 wide, so the last one ends at
    // 336 + 74 = 410 of 411. In the narrow one they start every 31 and are 27 wide, ending at 151
    // of 155.
    struct Case { int width, height; int xs[5]; int knobWidth; };

    for (auto c : { Case { 411, 124, { 0, 84, 168, 252, 336 }, 74 },
                    Case { 155, 40, { 0, 31, 62, 93, 124 }, 27 } })
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        MainParamsView view;
        view.setSize (c.width, c.height);

        const char* names[] = { "Rate", "Pitch", "Duration", "Reverse", "Pan" };

        for (int i = 0; i < MainParamsView::numKnobs; ++i)
            EXPECT_EQ (view.findKnobByName (names[i])->getBounds(), juce::Rectangle<int> (c.xs[i], 0, c.knobWidth, c.height));

        const std::pair<juce::Component*, const char*> extras[] = { { &view.getTimingPopup(), "Rate" },
                                                                    { &view.getPitchPopup(), "Pitch" },
                                                                    { &view.getStageCombo(), "Duration" },
                                                                    { &view.getPanPopup(), "Pan" } };

        for (auto [extra, knobName] : extras)
        {
            const auto& knob = *view.findKnobByName (knobName);
            // The label's bounds are relative to its knob; adding the knob's position makes them
            // comparable with the popup's bounds in the view.
            const auto name = knob.getNameLabelBounds() + knob.getPosition();
            EXPECT_EQ (extra->getBounds(), name.withHeight (2 * name.getHeight())) << knobName;
            // A child with a higher index is drawn later and gets the mouse first. A popup behind
            // its knob would never receive the click on the name.
            EXPECT_GE (view.getIndexOfChildComponent (extra), MainParamsView::numKnobs) << "in front of the knobs";
        }
    }
}

TEST (MainParamsView, EachNameStaysClearOfTheMarkerLaidOverIt)
{
    EditorRig rig;
    auto& window = rig.openEditor();
    auto& view = window.getMainKnobs();
    // "Total Len" is a longer name than the default "Release", which makes the fit beside the
    // triangle harder. The assertion makes sure that this name is really the one being measured.
    view.setGrainEnvStage (18);
    ASSERT_EQ (view.findKnobByName ("Duration")->getNameText(), "Total Len");

    // The lock icons over "Rate" and "Pitch", the menu triangles over the stage and "Pan".
    struct Marker { juce::Component* extra; const char* knob; juce::Rectangle<float> (*area) (int, int); };
    const Marker markers[] = { { &view.getTimingPopup(), "Rate", getLockIconArea },
                               { &view.getPitchPopup(), "Pitch", getLockIconArea },
                               { &view.getStageCombo(), "Duration", getMinimalComboTriangleArea },
                               { &view.getPanPopup(), "Pan", getMinimalComboTriangleArea } };

    for (auto size : { juce::Point<int> (MainPlugWindow::defaultWidth, MainPlugWindow::defaultHeight),
                       juce::Point<int> (MainPlugWindow::maxWidth, MainPlugWindow::maxHeight) })
    {
        window.setSize (size.x, size.y);

        for (auto& m : markers)
        {
            SCOPED_TRACE (juce::String (size.x) + " x " + juce::String (size.y) + ", " + m.knob);
            const auto& knob = *view.findKnobByName (m.knob);
            // Marker and text start out relative to different components. Both are moved into the
            // view's coordinates, as intersects() means nothing otherwise.
            const auto marker = m.area (m.extra->getWidth(), m.extra->getHeight()) + m.extra->getPosition().toFloat();
            const auto text = (knob.getNameTextArea() + knob.getPosition()).toFloat();

            // An empty rectangle intersects nothing, so a missing marker would pass the overlap
            // check. The width check after it does the same for a text area squeezed to almost
            // nothing.
            EXPECT_FALSE (marker.isEmpty());
            EXPECT_GT (text.getWidth(), 0.5f * (float) knob.getWidth());
            EXPECT_FALSE (text.intersects (marker)) << text.toString() << " and " << marker.toString();
            // Room for the marker therefore has to be taken from both sides of the name, not just
            // from the side where the marker is.
            EXPECT_FLOAT_EQ (text.getCentreX(), (float) knob.getBounds().getCentreX()) << "the name stays centred";
        }
    }

    // The closing editor stores its size for the next one.
    window.setSize (MainPlugWindow::defaultWidth, MainPlugWindow::defaultHeight);
}

TEST (MainParamsView, TheRateKnobRunsBackwardsAndPanFromTheMiddle)
{
    MainParamsView view;
    EXPECT_TRUE (view.findKnobByName ("Rate")->getSlider().isInverted());
    EXPECT_TRUE (view.findKnobByName ("Pan")->isBipolar());
    // A new view edits the release stage, parameter 16, and the knob's name and the combo's text
    // must agree with it.
    EXPECT_EQ (view.findKnobByName ("Duration")->getParameterIndex(), 16);
    EXPECT_EQ (view.findKnobByName ("Duration")->getNameText(), "Release");
    EXPECT_EQ (view.getStageCombo().getText(), "Release");
    EXPECT_EQ (view.getStageCombo().getNumItems(), 4);

    auto& scales = view.getPitchPopup().getCombo();
    ASSERT_EQ (scales.getNumItems(), 10);
    EXPECT_EQ (scales.getItemText (0), "No pitch lock");
    EXPECT_EQ (scales.getItemText (9), "Ionian");
    // The id is expected to be the hash of the entry's text, not its place in the list, so code
    // that selects a scale by id has to hash the name.
    EXPECT_EQ (scales.getItemId (6), juce::String ("Major").hashCode());
    EXPECT_EQ (scales.getSelectedId(), PitchSetupPopup::noPitchLockId);
}

TEST (MainParamsView, ASourceDroppedOnAKnobMakesExactlyOneRoute)
{
    EditorRig rig;
    auto& window = rig.openEditor();
    auto& knobs = window.getMainKnobs();
    auto& routes = *rig.processor().getRouteList (0);
    // The rig brings routes of its own, so only the growth from here on is checked.
    const auto before = routes.getAllRoutes().size();

    // The field added is the total since the start, not the gain of one step. It stays at 1
    // through the repeated drop and the route that existed already, and reaches 2 with the mod
    // wheel.
    struct Step { const char* what; const char* knob; int source; int target; size_t added; };

    const Step steps[] = {
        { "LFO 2 on the rate",                   "Rate",     ModSourceId::lfo2,    2, 1 },
        { "the same again: no second route",     "Rate",     ModSourceId::lfo2,    2, 1 },
        { "a route that the rig made already",   "Pitch",    ModSourceId::env1,    3, 1 },
        { "the mod wheel on the pan",            "Pan",      ModSourceId::modWheel, 5, 2 },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.what);
        // Hidden before every drop, so that finding it visible afterwards proves that this drop
        // opened it, even when no route was added.
        window.getMatrixPopup().setVisible (false);

        drop (*knobs.findKnobByName (step.knob), step.source);

        EXPECT_EQ (routes.getAllRoutes().size(), before + step.added);
        EXPECT_TRUE (window.isMatrixPopupVisible()) << "the popup opens every time";
        EXPECT_EQ (window.getMatrixPopup().getParameterIndex(), step.target);
    }

    // The defaults of a route made by a drop: it is one-sided from 0 to 0.2, has no via source and
    // is active at once.
    const auto made = routes.findRoute (ModSourceId::lfo2, 2);
    ASSERT_TRUE (made.has_value());
    EXPECT_FLOAT_EQ (made->IntensityHi, 0.2f);
    EXPECT_FLOAT_EQ (made->IntensityLo, 0.0f);
    EXPECT_EQ (made->via, ModSourceId::none);
    EXPECT_FLOAT_EQ (made->zoom, 1.0f);
    EXPECT_FALSE (made->bipolar);
    EXPECT_TRUE (made->quantised);
    EXPECT_FALSE (made->bypassed);

    // A new route would have 0.2 here, so -0.2 shows that the drop did not overwrite the rig's own
    // route.
    EXPECT_FLOAT_EQ (routes.findRoute (ModSourceId::env1, 3)->IntensityHi, -0.2f) << "an existing route is left alone";
    EXPECT_NE (knobs.findKnobByName ("Rate")->getTotalExtentHigh(), 0.0) << "the knob shows its new route";
    EXPECT_FALSE (knobs.findKnobByName ("Rate")->isInterestedInDragSource ({ juce::var (ModSourceId::positionLockHandle), nullptr, {} }));
}

TEST (MainParamsView, ADropOnTheDurationKnobRoutesToTheStageItEdits)
{
    EditorRig rig;
    // The slot and its stage are set before the editor opens, so the knob comes up already editing
    // parameter 15 of slot 2.
    rig.processor().setCurrentSlot (2);
    rig.processor().soundSettingsList.setDurationKnobAffects (15, 2);
    auto& window = rig.openEditor();

    drop (*window.getMainKnobs().findKnobByName ("Duration"), ModSourceId::macro1);

    EXPECT_TRUE (rig.processor().getRouteList (2)->findRoute (ModSourceId::macro1, 15).has_value());
    // Slot 0 is checked too, because a drop that ignored the current slot would put the route
    // there.
    EXPECT_FALSE (rig.processor().getRouteList (0)->findRoute (ModSourceId::macro1, 15).has_value());
    EXPECT_EQ (window.getMatrixPopup().getParameterIndex(), 15);
}

TEST (MainParamsViewOnScreen, APopupOpensOneMenuOnALeftClickOnly)
{
    if (! hasDisplay())
        GTEST_SKIP() << "no display";

    EditorRig rig;
    auto& knobs = rig.openEditor().getMainKnobs();
    auto& desktop = juce::Desktop::getInstance();
    const auto windowsBefore = desktop.getNumComponents();

    // The casts give both popups the common base type that the list needs.
    for (MyCustomPopup* popup : { static_cast<MyCustomPopup*> (&knobs.getTimingPopup()),
                                  static_cast<MyCustomPopup*> (&knobs.getPanPopup()) })
    {
        popup->mouseDown (mouseEventOn (*popup, { 3, 3 }, right));
        popup->mouseUp (mouseEventOn (*popup, { 3, 3 }, right));
        EXPECT_FALSE (popup->isMenuOpen()) << "a right click opens nothing";
        EXPECT_EQ (desktop.getNumComponents(), windowsBefore);

        // The second click comes while the first menu is open and must not open another one on
        // top.
        for (int click = 0; click < 2; ++click)
        {
            popup->mouseDown (mouseEventOn (*popup, { 3, 3 }, left));
            popup->mouseUp (mouseEventOn (*popup, { 3, 3 }, left));
        }

        EXPECT_TRUE (popup->isMenuOpen());
        EXPECT_EQ (desktop.getNumComponents(), windowsBefore + 1) << "one menu however often it is clicked";

        // The menu reports its end through the message loop, so isMenuOpen() is only checked after
        // pumping.
        juce::PopupMenu::dismissAllActiveMenus();
        EditorRig::pumpMessages();
        EXPECT_FALSE (popup->isMenuOpen());
        EXPECT_EQ (desktop.getNumComponents(), windowsBefore);
    }
}

TEST (MainParamsViewOnScreen, ClosingTheEditorWithAPopupMenuOpenLeavesNothingBehind)
{
    if (! hasDisplay())
        GTEST_SKIP() << "no display";

    auto& desktop = juce::Desktop::getInstance();
    // Counted before the first rig exists. Each round makes its own editor and has to return to
    // this number.
    const auto windowsBefore = desktop.getNumComponents();

    for (int which = 0; which < 3; ++which)
    {
        SCOPED_TRACE (which);
        EditorRig rig;
        auto& knobs = rig.openEditor().getMainKnobs();

        if (which == 0)
        {
            knobs.getTimingPopup().showMenu();
        }
        else if (which == 1)
        {
            knobs.getPanPopup().showMenu();
        }
        else
        {
            // A combo box opens its menu from the message loop.
            knobs.getPitchPopup().getCombo().showPopup();
            EditorRig::pumpMessages();
        }

        // If no menu had opened, the count after closing would prove nothing.
        ASSERT_EQ (desktop.getNumComponents(), windowsBefore + 1);

        rig.closeEditor();
        EditorRig::pumpMessages();
        EXPECT_EQ (desktop.getNumComponents(), windowsBefore);
        // The processor is still alive after the editor has gone. A menu that is closed without a
        // choice must not have set a pitch lock on parameter 3, so its list of quanta stays empty.
        EXPECT_TRUE (rig.processor().getSlotParameters (0)->getParameterCopy (3).quanta.empty());
    }
}
