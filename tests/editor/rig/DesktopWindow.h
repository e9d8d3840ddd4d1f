#pragma once

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

/** A window of the editor's (the editor itself, or a page standing in for it) on the desktop,
    at the top left of the screen, given mouse events and keys through its peer as the windowing
    system gives them: they reach only those that listen, the framework finds what lies under
    the pointer, and keys go to the component that has the keyboard focus. A test using it takes
    the X server's pointer and keyboard focus: its suite's name ends in "OnScreen", which gives
    it an X server of its own.
*/
struct DesktopWindow
{
    static bool isAvailable()                       { return std::getenv ("DISPLAY") != nullptr; }

    DesktopWindow (juce::Component& windowToShow, juce::Point<int> size) : window (windowToShow)
    {
        window.setSize (size.x, size.y);

        // The framework asks the pointer where it is: off the screen, it would be elsewhere.
        const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
        window.setTopLeftPosition (display != nullptr ? display->userArea.getPosition() : juce::Point<int>());
        window.addToDesktop (0);
        window.setVisible (true);
    }

    ~DesktopWindow()
    {
        window.removeFromDesktop();
    }

    /** The pointer moved to a point of the window, with these buttons held. The framework
        asks the pointer where it is when it decides what is under it.
    */
    void mouse (juce::Point<float> position, juce::ModifierKeys buttons)
    {
        juce::Desktop::getInstance().getMainMouseSource().setScreenPosition (window.localPointToGlobal (position));
        window.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, buttons,
                                            juce::MouseInputSource::defaultPressure,
                                            juce::MouseInputSource::defaultOrientation, time += 20);
    }

    /** A press and release of one button at a point of the window, far enough in time from
        the last one not to make a double click.
    */
    void click (juce::Point<float> where, juce::ModifierKeys::Flags button)
    {
        time += 1000;
        mouse (where, juce::ModifierKeys (button));
        mouse (where, {});
    }

    void doubleClick (juce::Point<float> where)
    {
        click (where, juce::ModifierKeys::leftButtonModifier);
        mouse (where, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
        mouse (where, {});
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

    juce::Point<float> centreOf (const juce::Component& component) const
    {
        return window.getLocalPoint (&component, component.getLocalBounds().getCentre()).toFloat();
    }

    /** A point of the window where the component itself, none of its children, is hit. */
    juce::Point<float> bareSpotOf (juce::Component& component) const
    {
        for (int y = 1; y < component.getHeight(); y += 2)
            for (int x = 1; x < component.getWidth(); x += 2)
                if (const auto where = window.getLocalPoint (&component, juce::Point<int> (x, y));
                    window.getComponentAt (where) == &component)
                    return where.toFloat();

        ADD_FAILURE() << "no bare spot on " << component.getName();
        return {};
    }

    juce::Component& window;
    juce::int64 time = juce::Time::currentTimeMillis();
};
