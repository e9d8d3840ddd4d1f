#pragma once

#include "RealPointer.h"
#include "window/MainPlugWindow.h"

/** The rig's editor as a window of its own on the desktop, inside the screen (made smaller
    where the screen is), for tests that send it real X events (in suites named "...OnScreen",
    see RealPointer.h).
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

        // The framework draws its windows in 16, 24 or 32 bits.
        if (pointer.getScreenDepth() < 16)
        {
            problem = "the screen's colour depth (" + juce::String (pointer.getScreenDepth())
                    + " bits) has nothing the framework's windows can show in";
            return;
        }

        const auto screen = pointer.getScreenArea();
        const auto size = juce::Point<int> (juce::jmin (window.getWidth(), screen.getWidth()),
                                            juce::jmin (window.getHeight(), screen.getHeight()));
        const auto place = pointer.placeInScreen (size);

        if (size.x < MainPlugWindow::minWidth || size.y < MainPlugWindow::minHeight || ! place.has_value())
        {
            problem = "the screen (" + juce::String (screen.getWidth()) + " x " + juce::String (screen.getHeight())
                    + ") cannot hold the editor's window";
            return;
        }

        window.setBounds (juce::Rectangle<int> (size.x, size.y).withPosition (*place));
        window.addToDesktop (0);
        window.setVisible (true);

        if (! runMessageLoopUntil ([this] { return pointer.isViewable (window); }))
            problem = "the window never showed";
    }

    ~EditorOnScreen()
    {
        window.removeFromDesktop();

        // The editor stores its size when it closes: the next one opens at the default size.
        window.setSize (MainPlugWindow::defaultWidth, MainPlugWindow::defaultHeight);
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
