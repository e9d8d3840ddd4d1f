/*
 * Drives one editor window per test through EditorRig and checks the state it can read back: panel
 * bounds, stored size, popup visibility, queue contents and the processor's flags. Button clicks
 * are triggered and need the message loop pumped before their effect shows, while mouse releases
 * are handed straight to the window's mouseUp and act at once. Size makes a round trip: the
 * settings give the opening size, and resizing writes the new one back to the processor's
 * globalSettings. References to a window hold only until the rig closes that editor.
 */
#include "rig/EditorRig.h"

#include "controllers/ControllerSet.h"
#include "state/GlobalSettings.h"

#include <gtest/gtest.h>

namespace
{
    using Rect = juce::Rectangle<int>;

    /** Writes the editor size into the settings file, as an earlier session would have left it. */
    void storeEditorSize (const juce::String& width, const juce::String& height)
    {
        // Width and height come in as text so that a test can also store values that are no
        // number. The "settings" child must already exist under the root.
        auto root = GlobalSettings::getSettingsElement();
        auto* settings = root->getChildByName ("settings");
        settings->setAttribute ("sizeX", width);
        settings->setAttribute ("sizeY", height);
        // A failed ASSERT here returns from this helper only; the calling test is marked as failed
        // but runs on.
        ASSERT_TRUE (root->writeTo (getAppDataFile()));
    }
}

TEST (MainPlugWindow, LaysItsPanelsOutInProportion)
{
    // The bounds expected at one window size, all in the window's own coordinates.
    struct Layout
    {
        int width, height;
        Rect topbar, presets, waveform, slotList, setupPage, triggers, filter, knobs, tabs;
    };

    // A 12 pixel margin runs through the numbers. At 720 wide the top bar is 720 - 24 = 696; it
    // ends at 12 + 43 = 55, where the waveform begins, and that ends at 260, so the next row
    // starts at 272. The setup page overlaps the knobs, filter, triggers and tabs because it takes
    // their place in Setup mode.
    const Layout layouts[] = {
        { 720, 620, { 12, 12, 696, 43 }, { 481, 18, 227, 31 }, { 12, 55, 696, 205 }, { 0, 272, 86, 336 },
          { 108, 272, 590, 336 }, { 643, 272, 65, 124 }, { 515, 272, 126, 124 }, { 98, 272, 411, 124 },
          { 98, 408, 610, 200 } },
        { 300, 200, { 12, 12, 276, 14 }, { 194, 14, 94, 10 }, { 12, 26, 276, 66 }, { 0, 104, 36, 84 },
          { 58, 104, 220, 84 }, { 261, 104, 27, 40 }, { 209, 104, 50, 40 }, { 48, 104, 155, 40 },
          { 48, 156, 240, 32 } },
        { 1000, 850, { 12, 12, 976, 60 }, { 673, 21, 315, 42 }, { 12, 72, 976, 280 }, { 0, 364, 120, 474 },
          { 142, 364, 836, 474 }, { 898, 364, 90, 170 }, { 720, 364, 176, 170 }, { 132, 364, 582, 170 },
          { 132, 546, 856, 292 } },
    };

    EditorRig rig;
    auto& window = rig.openEditor();

    // One window goes through all the sizes, from the default to the smallest to the largest, so a
    // layout that depended on the previous size would show up here.
    for (auto& l : layouts)
    {
        SCOPED_TRACE (juce::String (l.width) + " x " + juce::String (l.height));
        window.setSize (l.width, l.height);

        EXPECT_EQ (window.getTopbar().getBounds(), l.topbar);
        EXPECT_EQ (window.getPresetSelector().getBounds(), l.presets);
        EXPECT_EQ (window.getWaveform().getBounds(), l.waveform);
        EXPECT_EQ (window.getSlotList().getBounds(), l.slotList);
        EXPECT_EQ (window.getSetupPage().getBounds(), l.setupPage);
        EXPECT_EQ (window.getTriggerOptions().getBounds(), l.triggers);
        EXPECT_EQ (window.getFilter().getBounds(), l.filter);
        EXPECT_EQ (window.getMainKnobs().getBounds(), l.knobs);
        EXPECT_EQ (window.getSlotTabs().getBounds(), l.tabs);
        // The corner ignores the margin and sits flush in the bottom right: at 720 x 620 it starts
        // at 704, 604.
        EXPECT_EQ (window.getResizeCorner().getBounds(), Rect (l.width - 16, l.height - 16, 16, 16));

        EXPECT_EQ (rig.processor().globalSettings.getSizeX(), l.width) << "the size is kept for the next editor";
        EXPECT_EQ (rig.processor().globalSettings.getSizeY(), l.height);
    }
}

TEST (MainPlugWindow, OpensAtTheStoredSizeOrTheDefault)
{
    struct Case { const char* width; const char* height; int openWidth, openHeight; };

    // Each dimension is judged by itself, and one out of range falls back to its default instead
    // of being clamped: 5000 x 400 opens at 720 x 400, not 1000 x 400. The limits themselves are
    // accepted, as 300 x 850 shows. Zero, negative numbers and text that is no number count as out
    // of range.
    for (auto c : { Case { "800", "500", 800, 500 },  Case { "300", "850", 300, 850 },
                    Case { "0", "0", 720, 620 },      Case { "-40", "-1", 720, 620 },
                    Case { "100000", "90000", 720, 620 }, Case { "2147483647", "600", 720, 600 },
                    Case { "5000", "400", 720, 400 }, Case { "wide", "", 720, 620 } })
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + c.height);
        // The file is written before the rig is built, so that the rig's processor finds the size
        // there.
        storeEditorSize (c.width, c.height);
        EditorRig rig;

        auto& window = rig.openEditor();
        EXPECT_EQ (window.getWidth(), c.openWidth);
        EXPECT_EQ (window.getHeight(), c.openHeight);
        rig.closeEditor();

        // What the closing editor wrote is what the next one opens at.
        auto& reopened = rig.openEditor();
        EXPECT_EQ (reopened.getBounds().getWidth(), c.openWidth);
        EXPECT_EQ (reopened.getBounds().getHeight(), c.openHeight);
    }
}

TEST (MainPlugWindow, ResizesWithinItsLimitsAndADoubleClickOnTheCornerRestoresTheDefault)
{
    EditorRig rig;
    auto& window = rig.openEditor();

    auto* constrainer = window.getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    EXPECT_EQ (constrainer->getMinimumWidth(), 300);
    EXPECT_EQ (constrainer->getMaximumWidth(), 1000);
    EXPECT_EQ (constrainer->getMinimumHeight(), 200);
    EXPECT_EQ (constrainer->getMaximumHeight(), 850);
    EXPECT_TRUE (window.isResizable());

    // Within the limits but unlike the default in both dimensions, so that a restored default can
    // be told from no change.
    window.setSize (900, 400);
    auto& corner = window.getResizeCorner();
    // The last argument is the click count. The window tells the corner by the component the event
    // carries, not by where the event was delivered.
    window.mouseUp (mouseEventOn (corner, { 8.0f, 8.0f }, juce::ModifierKeys::leftButtonModifier, 1));
    EXPECT_EQ (window.getBounds().getWidth(), 900) << "a single click does nothing";

    window.mouseUp (mouseEventOn (corner, { 8.0f, 8.0f }, juce::ModifierKeys::leftButtonModifier, 2));
    EXPECT_EQ (window.getBounds(), Rect (window.getX(), window.getY(), 720, 620));
}

TEST (MainPlugWindow, StartsInPerformModeAndSwapsThePanelsForTheSetupPage)
{
    EditorRig rig;
    auto& window = rig.openEditor();
    auto& topbar = window.getTopbar();

    // Listed from back to front; the sorted check further down relies on this order.
    const std::vector<juce::Component*> performPanels { &window.getMainKnobs(), &window.getTriggerOptions(),
                                                        &window.getFilter(), &window.getSlotTabs() };
    // An index of -1 means that the panel is no child of the window, so this tells a removed panel
    // from one that is merely hidden.
    auto childIndices = [&]
    {
        std::vector<int> indices;
        for (auto* panel : performPanels)
            indices.push_back (window.getIndexOfChildComponent (panel));
        return indices;
    };

    EXPECT_TRUE (topbar.getPerformButton().getToggleState()) << "the top bar's own click arrived";
    EXPECT_FALSE (window.isInSetupMode());

    // Opened first, so that there is a popup for the switch to Setup to hide.
    window.showMatrixPopup ({ 100, 100, 40, 40 }, 3);
    topbar.getSetupButton().triggerClick();
    EditorRig::pumpMessages();

    EXPECT_TRUE (topbar.getSetupButton().getToggleState());
    EXPECT_FALSE (topbar.getPerformButton().getToggleState()) << "the two mode buttons are one radio group";
    EXPECT_TRUE (window.isInSetupMode());
    EXPECT_TRUE (window.getSetupPage().isVisible());
    EXPECT_FALSE (window.isMatrixPopupVisible()) << "Setup hides the popup";

    for (auto index : childIndices())
        EXPECT_EQ (index, -1);

    topbar.getPerformButton().triggerClick();
    EditorRig::pumpMessages();

    EXPECT_FALSE (window.isInSetupMode());
    const auto indices = childIndices();
    // With the first index not -1 and the rest in ascending order, none of the panels can be
    // missing.
    ASSERT_NE (indices[0], -1);
    EXPECT_TRUE (std::is_sorted (indices.begin(), indices.end())) << "each added in front of those before it";
    // The corner stays in front of the panels that came back, where the mouse finds it.
    auto& corner = window.getResizeCorner();
    EXPECT_GT (window.getIndexOfChildComponent (&corner), indices.back()) << "the corner stays reachable";
    // getComponentAt finds nothing in a component that is not visible, so the window has to be
    // shown before the hit test.
    window.setVisible (true);
    const auto inCorner = window.getLocalPoint (&corner, juce::Point<int> (corner.getWidth() - 3, corner.getHeight() - 3));
    EXPECT_EQ (window.getComponentAt (inCorner), &corner);
}

TEST (MainPlugWindow, PopupClosesOnALeftReleaseElsewhereButNotOnARightOne)
{
    EditorRig rig;
    auto& window = rig.openEditor();
    EXPECT_FALSE (window.isMatrixPopupVisible()) << "primed hidden";

    window.showMatrixPopup ({ 10, 300, 50, 50 }, 5);
    EXPECT_TRUE (window.isMatrixPopupVisible());
    EXPECT_EQ (window.getMatrixPopup().getParameterIndex(), 5);

    struct Case { juce::Component* where; juce::ModifierKeys::Flags button; bool staysOpen; };
    auto& popup = window.getMatrixPopup();

    // The popup is opened once for all three cases, so the case that closes it has to come last.
    for (auto c : { Case { &window.getMainKnobs(), juce::ModifierKeys::rightButtonModifier, true },
                    Case { &popup, juce::ModifierKeys::leftButtonModifier, true },
                    Case { &window.getWaveform(), juce::ModifierKeys::leftButtonModifier, false } })
    {
        window.mouseUp (mouseEventOn (*c.where, { 5.0f, 5.0f }, c.button));
        EXPECT_EQ (window.isMatrixPopupVisible(), c.staysOpen);
    }
}

TEST (MainPlugWindow, TheQueuesGiveABoundedShareEachTick)
{
    EditorRig rig;
    rig.openEditor();
    // Empties what opening the editor queued, so that only the flood is counted.
    rig.drain();

    auto& displays = rig.processor().displayQueues.parameterDisplays;
    // With a share of m records, the ticks leave 2m + 7, m + 7, 7 and then 0. The odd 7 makes the
    // last tick meet a partly filled share, and jmax turns its 7 - m into 0.
    constexpr int flood = 3 * MainPlugWindow::maxRecordsPerTick + 7;

    ParameterDisplay gain;
    gain.parameter = 14;
    gain.slot = 5;

    for (int i = 0; i < flood; ++i)
        displays.push (gain);

    for (int tick = 1; tick <= 4; ++tick)
    {
        // The expected counts take each drain as exactly one tick.
        rig.drain();

        // What is left: drain a copy by hand and count.
        std::vector<ParameterDisplay> left;
        ParameterDisplay record;
        while (displays.pop (record))
            left.push_back (record);

        EXPECT_EQ ((int) left.size(), juce::jmax (0, flood - tick * MainPlugWindow::maxRecordsPerTick));

        // Counting emptied the queue, so the records go back for the next tick to find.
        for (auto& r : left)
            displays.push (r);
    }
}

TEST (MainPlugWindow, ClosingClearsTheEditorFlagsAndEndsOpenGestures)
{
    struct GestureLog : juce::AudioProcessorListener
    {
        // These two are pure virtual in the listener class and must be defined, even though the
        // test has no use for them.
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override  { begun.add (index); }
        void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override    { ended.add (index); }
        juce::Array<int> begun, ended;
    };

    EditorRig rig;
    auto& processor = rig.processor();
    GestureLog log;
    processor.addListener (&log);

    rig.openEditor();
    rig.processBlock();
    EXPECT_EQ (processor.displayQueues.editorOpen.load(), 1);
    EXPECT_EQ (processor.engineEvents.editorOpen.load(), 1);

    // A drag on slot 1's Position and Amp, cut short by the window closing.
    processor.beginParameterGesture (0);
    processor.beginParameterGesture (1);
    // No block is processed between this and the checks on the flags, so closing itself must clear
    // them.
    rig.closeEditor();

    EXPECT_EQ (processor.displayQueues.editorOpen.load(), 0) << "at once, not at the next block";
    EXPECT_EQ (processor.engineEvents.editorOpen.load(), 0);
    EXPECT_EQ (log.ended, juce::Array<int> ({ 0, 1 }));
    EXPECT_FALSE (processor.isParameterGestureOpen (0));

    rig.processBlock();
    EXPECT_EQ (processor.displayQueues.editorOpen.load(), 0) << "and blocks keep them so";

    // The log is declared after the rig and is destroyed before it, so the processor must let go
    // of it first.
    processor.removeListener (&log);
}
