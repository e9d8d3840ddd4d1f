// The matrix popup on the editor's real window, with clicks and keys given to the window's peer
// as the windowing system gives them, so that they reach only those that listen: it opens on a
// right click on a knob and closes on Escape and on a left click anywhere outside it.

#include "rig/DesktopWindow.h"
#include "rig/EditorRig.h"

#include <gtest/gtest.h>

#include <functional>

TEST (MatrixPopupOnScreen, ClosesOnEscapeAndOnALeftClickAnywhereOutsideIt)
{
    if (! DesktopWindow::isAvailable())
        GTEST_SKIP() << "no display";

    struct Place
    {
        const char* what;
        std::function<juce::Point<float> (DesktopWindow&, MainPlugWindow&)> where;
        bool closes;
    };

    const auto bare = [] (std::function<juce::Component& (MainPlugWindow&)> part)
    {
        return [part] (DesktopWindow& s, MainPlugWindow& w) { return s.bareSpotOf (part (w)); };
    };

    const Place places[] = {
        { "the top bar",            bare ([] (MainPlugWindow& w) -> juce::Component& { return w.getTopbar(); }), true },
        { "the version label",      [] (DesktopWindow& s, MainPlugWindow& w) { return s.centreOf (w.getTopbar().getVersionLabel()); }, true },
        { "the preset selector",    bare ([] (MainPlugWindow& w) -> juce::Component& { return w.getPresetSelector(); }), true },
        { "the trigger options",    bare ([] (MainPlugWindow& w) -> juce::Component& { return w.getTriggerOptions(); }), true },
        { "the window's margin",    [] (DesktopWindow&, MainPlugWindow&) { return juce::Point<float> (3.0f, 3.0f); }, true },
        { "the popup itself",       bare ([] (MainPlugWindow& w) -> juce::Component& { return w.getMatrixPopup(); }), false },
    };

    EditorRig rig;
    auto& window = rig.openEditor();
    DesktopWindow screen (window, { MainPlugWindow::defaultWidth, MainPlugWindow::defaultHeight });
    auto& pitchKnob = *window.getMainKnobs().findKnobByName ("Pitch");

    auto openByRightClick = [&]
    {
        screen.click (screen.centreOf (pitchKnob.getSlider()), juce::ModifierKeys::rightButtonModifier);
        EditorRig::pumpMessages();
        ASSERT_TRUE (window.isMatrixPopupVisible());
        ASSERT_EQ (window.getMatrixPopup().getParameterIndex(), pitchKnob.getParameterIndex());
    };

    for (const auto& place : places)
    {
        SCOPED_TRACE (place.what);
        openByRightClick();

        screen.click (place.where (screen, window), juce::ModifierKeys::leftButtonModifier);
        EditorRig::pumpMessages();
        EXPECT_EQ (window.isMatrixPopupVisible(), ! place.closes);

        // A right click there leaves it as it is.
        if (! place.closes)
        {
            screen.click (place.where (screen, window), juce::ModifierKeys::rightButtonModifier);
            EditorRig::pumpMessages();
            EXPECT_TRUE (window.isMatrixPopupVisible());
        }

        window.getMatrixPopup().setVisible (false);
    }

    // Escape, wherever the right click left the keyboard focus.
    openByRightClick();
    screen.press (juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_FALSE (window.isMatrixPopupVisible());

    // With the popup closed, Escape is not the window's: it goes on to the host.
    EXPECT_FALSE (window.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
}
