// Dragging the modulation handles under a real mouse: the window is put on the desktop and
// fed mouse events through its peer, as the windowing system would. Needs a display (CI runs
// the tests under Xvfb); skipped without one.

#include "ModulatorsRig.h"

#include "modulation/ModSourceId.h"

#include "Knob_M.h"

#include <gtest/gtest.h>


namespace
{
    /** A knob of a parameter that takes routes, as the knob row has them: it accepts drops. */
    struct RouteKnob : juce::ChangeListener
    {
        RouteKnob()     { knob.addChangeListener (this); }
        void changeListenerCallback (juce::ChangeBroadcaster*) override  { ++drops; }

        Knob_M knob { "Probe", 2 };
        int drops = 0;
    };

    /** The editor on the desktop, with a knob that takes routes to drag onto. */
    struct DesktopEditor
    {
        DesktopEditor()
        {
            m.window.addAndMakeVisible (target.knob);
            target.knob.setBounds (120, 150, 80, 80);
        }

        ~DesktopEditor()
        {
            m.window.removeChildComponent (&target.knob);
        }

        juce::Point<float> centreOf (juce::Component& c) const  { return desktop.centreOf (c); }
        void mouse (juce::Point<float> position, juce::ModifierKeys buttons)   { desktop.mouse (position, buttons); }

        /** Press on the component, move in steps to the point, and (unless asked not to)
            release there and put the finished drag away.
        */
        void drag (juce::Component& from, juce::Point<float> to, bool release = true)
        {
            const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier), none;
            const auto start = centreOf (from);

            mouse (start, none);
            mouse (start, left);

            for (int step = 1; step <= 8; ++step)
                mouse (start + (to - start) * ((float) step / 8.0f), left);

            // The framework's drag picture, the window's topmost child while a drag runs
            // (these drags do not leave the window).
            if (m.window.isDragAndDropActive())
                dragImage = m.window.getChildComponent (m.window.getNumChildComponents() - 1);

            if (release)
            {
                mouse (to, none);
                endTheDrag();
            }
        }

        /** After the release: the framework puts a finished drag away on a timer of its own,
            once it finds the mouse no longer dragging. The test puts it away at once, as the
            Escape key does, instead of waiting for that timer.
        */
        void endTheDrag()
        {
            EditorRig::pumpMessages();
            EXPECT_FALSE (juce::Desktop::getInstance().getMainMouseSource().isDragging());

            if (auto* image = dragImage.getComponent())
            {
                juce::Desktop::getInstance().getAnimator().cancelAnimation (image, false);
                image->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
            }

            EditorRig::pumpMessages();
            EXPECT_FALSE (m.window.isDragAndDropActive());
        }

        ModulatorsRig m;
        DesktopWindow desktop { m.window, { 500, 420 } };
        RouteKnob target;
        juce::Component::SafePointer<juce::Component> dragImage;
    };

    bool noDisplay()
    {
        return ! DesktopWindow::isAvailable();
    }
}

TEST (ModHandleDragOnScreen, EachHandleDeliversItsSourceToAKnob)
{
    if (noDisplay())
        GTEST_SKIP() << "no display";

    DesktopEditor d;
    ASSERT_NE (d.m.window.getPeer(), nullptr);
    auto& macroPage = d.m.view.getMidiMacroView();

    struct Case
    {
        const char* what;
        int page;                       // the page that must be on show for the handle to be
        std::function<ModHandle& ()> handle;
        int source;
    };

    const auto pageHandle = [&d] (int page) { return std::function<ModHandle& ()> ([&d, page] () -> ModHandle& { return *d.m.view.getHandle (page); }); };
    const auto macroHandle = [&macroPage] (int i) { return std::function<ModHandle& ()> ([&macroPage, i] () -> ModHandle& { return macroPage.getMacroHandle (i); }); };
    const auto midiHandle = [&macroPage] (int i) { return std::function<ModHandle& ()> ([&macroPage, i] () -> ModHandle& { return macroPage.getMidiHandle (i); }); };

    const Case cases[] = {
        { "Voice", 0, pageHandle (1), ModSourceId::voiceEnvelope },
        { "Env 1", 0, pageHandle (2), ModSourceId::env1 },
        { "Env 2", 0, pageHandle (3), ModSourceId::env2 },
        { "LFO 1", 0, pageHandle (4), ModSourceId::lfo1 },
        { "LFO 2", 0, pageHandle (5), ModSourceId::lfo2 },
        { "Rnd 1", 0, pageHandle (6), ModSourceId::rnd1 },
        { "Rnd 2", 0, pageHandle (7), ModSourceId::rnd2 },
        { "1", 0, pageHandle (8), ModSourceId::seq1 },
        { "2", 0, pageHandle (9), ModSourceId::seq2 },
        { "3", 0, pageHandle (10), ModSourceId::seq3 },
        { "4", 0, pageHandle (11), ModSourceId::seq4 },
        { "Macro1", 12, macroHandle (0), ModSourceId::macro1 },
        { "Macro4", 12, macroHandle (3), ModSourceId::macro4 },
        { "Velocity", 12, midiHandle (0), ModSourceId::velocity },
        { "Pitch Whl", 12, midiHandle (1), ModSourceId::pitchWheel },
        { "Keyboard", 12, midiHandle (2), ModSourceId::key },
        { "Mod Whl", 12, midiHandle (3), ModSourceId::modWheel },
        { "CC 1", 12, midiHandle (4), ModSourceId::firstController },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);

        if (d.m.view.getPage() != c.page)
            d.m.showPage (c.page);

        const auto drops = d.target.drops;
        auto& handle = c.handle();
        d.drag (handle, d.centreOf (d.target.knob));

        EXPECT_EQ (d.target.knob.getDroppedSource(), c.source);
        EditorRig::pumpMessages();
        EXPECT_EQ (d.target.drops, drops + 1) << "one drop, one route asked for";

        // The release that ended the drag is no click: the page stays, the handle stays off.
        EXPECT_EQ (d.m.view.getPage(), c.page);
        EXPECT_FALSE (handle.getToggleState());
    }
}

TEST (ModHandleDragOnScreen, APageOnlyHandleStartsNoDragAndIsStillClicked)
{
    if (noDisplay())
        GTEST_SKIP() << "no display";

    DesktopEditor d;
    d.m.showPage (4);

    for (auto page : { 0, 12 })
    {
        SCOPED_TRACE (page);
        auto& handle = *d.m.view.getHandle (page);
        const auto start = d.centreOf (handle);

        d.drag (handle, start + juce::Point<float> (3.0f, 2.0f), false);
        EXPECT_FALSE (d.m.window.isDragAndDropActive());

        d.mouse (start + juce::Point<float> (3.0f, 2.0f), {});
        EditorRig::pumpMessages();
        EXPECT_EQ (d.m.view.getPage(), page) << "released on it: a click";
    }
}

TEST (ModHandleDragOnScreen, ASecondDragCannotStartAndAReleaseOverTheHandleIsNoClick)
{
    if (noDisplay())
        GTEST_SKIP() << "no display";

    DesktopEditor d;
    auto& lfo1 = *d.m.view.getHandle (4);
    const auto start = d.centreOf (lfo1);

    // Away and back onto the handle itself.
    d.drag (lfo1, start + juce::Point<float> (0.0f, 60.0f), false);
    ASSERT_TRUE (d.m.window.isDragAndDropActive());

    auto& rnd1 = *d.m.view.getHandle (6);
    rnd1.mouseDrag (mouseEventOn (rnd1, { 5.0f, 5.0f }, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 1, true));
    EXPECT_EQ (d.m.window.getNumCurrentDrags(), 1);

    d.mouse (start + juce::Point<float> (0.0f, 30.0f), juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
    d.mouse (start, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
    d.mouse (start, {});
    d.endTheDrag();

    EXPECT_EQ (d.m.view.getPage(), 0);
    EXPECT_FALSE (lfo1.getToggleState());
    EXPECT_EQ (d.target.drops, 0);

    // A press that wobbles by a pixel is a click.
    d.mouse (start, {});
    d.mouse (start, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
    d.mouse (start + juce::Point<float> (1.0f, 0.0f), juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
    d.mouse (start + juce::Point<float> (1.0f, 0.0f), {});
    EditorRig::pumpMessages();
    EXPECT_EQ (d.m.view.getPage(), 4);
}

TEST (ModHandleDrag, KnobsOfThePagesRefuseSources)
{
    ModulatorsRig m;
    auto& lfo = m.view.getLfoView();
    auto& rnd = m.view.getRndView();
    auto& macros = m.view.getMidiMacroView();
    auto& handle = *m.view.getHandle (4);

    for (auto* knob : { &lfo.getRateKnob(), &lfo.getPhaseKnob(), &lfo.getPulsewidthKnob(), &rnd.getMeanKnob(),
                        &rnd.getSpreadKnob(), &rnd.getFrequencyKnob(), &macros.getMacroKnob (0), &macros.getMacroKnob (3) })
    {
        SCOPED_TRACE (knob->getName());
        const juce::DragAndDropTarget::SourceDetails details (ModHandle::describeSource (ModSourceId::lfo1), &handle, {});
        EXPECT_FALSE (knob->isInterestedInDragSource (details));
    }
}
