#pragma once

#include "RealPointer.h"
#include "window/MainPlugWindow.h"

/** The rig's editor as a window of its own on the desktop, inside the screen, for tests that
    send it real X events (in suites named "...OnScreen", see RealPointer.h).
*/
class EditorOnScreen
{
public:
    EditorOnScreen (MainPlugWindow& windowToShow, RealPointer& pointerToUse)
        : window (windowToShow), pointer (pointerToUse)
    {
        if (! pointer.isAvailable())
        {
            problem = "no X server with XTest to open the window on";
            return;
        }

        const auto place = pointer.placeInScreen ({ window.getWidth(), window.getHeight() });

        if (! place.has_value())
        {
            const auto screen = pointer.getScreenArea();
            problem = "the screen (" + juce::String (screen.getWidth()) + " x " + juce::String (screen.getHeight())
                    + ") cannot hold the editor's window";
            return;
        }

        window.setTopLeftPosition (*place);
        window.addToDesktop (0);
        window.setVisible (true);

        // Shown once the X server has the window's background where the editor paints it.
        if (! runMessageLoopUntil ([this] { return pointer.getPixel (window, { 2, 2 }) == juce::Colour (0xff202020); }))
            problem = "the window never showed";
    }

    ~EditorOnScreen()
    {
        window.removeFromDesktop();
    }

    /** Empty once the window is on screen; what went wrong otherwise. */
    const juce::String& getProblem() const noexcept     { return problem; }

    /** The screen position of a point of one of the window's components. */
    juce::Point<int> onScreen (juce::Component& component, juce::Point<int> position) const
    {
        return window.getScreenPosition() + window.getLocalPoint (&component, position);
    }

    /** Moves the pointer there and waits until the framework has the component under it. */
    bool pointAt (juce::Component& component, juce::Point<int> position)
    {
        pointer.moveTo (onScreen (component, position));

        return runMessageLoopUntil ([&]
        {
            auto* under = juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse();
            return under != nullptr && (under == &component || component.isParentOf (under));
        });
    }

private:
    MainPlugWindow& window;
    RealPointer& pointer;
    juce::String problem;
};
