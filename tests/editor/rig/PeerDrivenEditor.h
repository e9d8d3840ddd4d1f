#pragma once

#include "window/MainPlugWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>

/** The editor as a desktop window, given mouse events and keys through its peer as the
    windowing system gives them, so that they reach only those that listen and keys go to the
    component that has the keyboard focus. A test using it takes the X server's keyboard focus
    and pointer: its suite's name ends in "OnScreen", which gives it an X server of its own.
*/
struct PeerDrivenEditor
{
    static bool isAvailable()                       { return std::getenv ("DISPLAY") != nullptr; }

    explicit PeerDrivenEditor (MainPlugWindow& editor) : window (editor)
    {
        // The default size, whatever size an earlier session left in the settings.
        window.setSize (MainPlugWindow::defaultWidth, MainPlugWindow::defaultHeight);

        const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
        window.setTopLeftPosition (display != nullptr ? display->userArea.getPosition() : juce::Point<int>());
        window.addToDesktop (0);
        window.setVisible (true);
    }

    ~PeerDrivenEditor()
    {
        window.removeFromDesktop();
    }

    /** A press and release of one button at a point of the window, far enough in time from
        the last one not to make a double click.
    */
    void click (juce::Point<int> where, juce::ModifierKeys::Flags button)
    {
        time += 1000;
        mouse (where, juce::ModifierKeys (button));
        mouse (where, {});
    }

    void doubleClick (juce::Point<int> where)
    {
        click (where, juce::ModifierKeys::leftButtonModifier);
        mouse (where, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
        mouse (where, {});
    }

    void mouse (juce::Point<int> where, juce::ModifierKeys buttons)
    {
        window.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, where.toFloat(), buttons,
                                            juce::MouseInputSource::defaultPressure,
                                            juce::MouseInputSource::defaultOrientation, time += 20);
    }

    void press (const juce::KeyPress& key)
    {
        window.getPeer()->handleKeyPress (key);
    }

    void type (const juce::String& text)
    {
        for (auto character : text)
            press (juce::KeyPress ((int) character, {}, character));
    }

    /** A point of the window where the component itself, none of its children, is hit. */
    juce::Point<int> bareSpotOf (juce::Component& component) const
    {
        for (int y = 1; y < component.getHeight(); y += 2)
            for (int x = 1; x < component.getWidth(); x += 2)
                if (const auto where = window.getLocalPoint (&component, juce::Point<int> (x, y));
                    window.getComponentAt (where) == &component)
                    return where;

        ADD_FAILURE() << "no bare spot on " << component.getName();
        return {};
    }

    juce::Point<int> centreOf (const juce::Component& component) const
    {
        return window.getLocalPoint (&component, component.getLocalBounds().getCentre());
    }

    MainPlugWindow& window;
    juce::int64 time = juce::Time::currentTimeMillis();
};
