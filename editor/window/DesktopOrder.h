#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The framework keeps its own front-to-back order of the windows of this library (the one
    clicked last in front) and, for windows embedded in a host's windows, one screen position
    shared by all of them (JUCE 7's X11 peer). Two editors in two host windows therefore seem
    to it to lie one on top of the other, and the one clicked last takes the pointer of both:
    its knob at the same spot turns under the other's wheel, and after an editor reopens the
    other one hears nothing until it is clicked.

    The framework asks a window's hit test before it decides whether a window in front of it
    covers a point; there the editor puts its window in front of that order whenever the X
    server has the pointer over it, as a click would.
*/
namespace DesktopOrder
{
    /** Brings the window of the component to the front of the framework's order when a
        window in front of it seems to cover the point (in the component's coordinates) and
        the pointer is in fact over the component's window.
    */
    void claimFrontWhenUnderPointer (juce::Component& component, juce::Point<int> localPoint);
}
