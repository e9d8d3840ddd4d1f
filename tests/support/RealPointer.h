#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>

struct _XDisplay;

/** The X server's pointer and keyboard, driven through a connection of the test's own with
    the XTest extension: the events reach the windows as a user's do, through the server and
    the framework's own event handling (which synthetic mouse events skip).

    There is one pointer and one keyboard focus per X server: tests that put windows on its
    screen (where the pointer moves, menus open and focus goes) belong to suites whose names end
    in "OnScreen", each of which ctest runs on an X server of its own (see tests/CMakeLists.txt;
    run as one process, they run one after another). Keys and buttons
    still held are let go at the end (for the X server; see releaseKey), and the pointer goes
    back where it was.
*/
class RealPointer
{
public:
    enum class Key
    {
        shift,
        control,
        alt
    };

    RealPointer();
    ~RealPointer();

    /** False without an X server or without its XTest extension. */
    bool isAvailable() const noexcept               { return display != nullptr; }

    /** The screen, from the X server, and its colour depth in bits. */
    juce::Rectangle<int> getScreenArea() const;
    int getScreenDepth() const;

    /** Whether the X server shows the window (it has been mapped, and so have its parents). */
    bool isViewable (juce::Component& window) const;

    void moveTo (juce::Point<int> screenPosition);

    /** Button 1 is the left, 3 the right one. */
    void press (int button);
    void release (int button);

    /** One notch of the vertical wheel where the pointer is: up or down (buttons 4 and 5). */
    void wheel (bool up);

    /** A modifier key held through the X server: its events go to the window that has the
        focus, which is the one under the pointer while nothing took it.
    */
    void holdKey (Key);

    /** Lets go of the key and waits until this program's framework has seen it go; false when
        it did not. A key let go while none of the framework's windows is there to hear it stays
        down for the framework, for every test after, so let go of keys before closing windows.
    */
    bool releaseKey (Key);

    /** A window's picture as the X server shows it (including the windows embedded in it);
        an invalid image when it cannot be read.
    */
    juce::Image capture (juce::Component& window) const;

    /** One pixel of a window's picture; transparent black when it cannot be read. */
    juce::Colour getPixel (juce::Component& window, juce::Point<int> position) const;

    /** Where a window of this size lies inside the screen: its bottom-right corner, away
        from the top-left one where windows that nobody placed open. Nothing when the
        screen cannot hold it.
    */
    std::optional<juce::Point<int>> placeInScreen (juce::Point<int> size) const;

private:
    void sendButton (int button, bool down);
    void sendKey (Key, bool down);

    _XDisplay* display = nullptr;
    juce::Point<int> startPosition;
    juce::Array<int> heldButtons;
    juce::Array<Key> heldKeys;

    JUCE_DECLARE_NON_COPYABLE (RealPointer)
};

/** Runs the message loop, with the framework's X events, until the condition holds; false when
    it did not within the patience. A plug-in's events run in it too: the host's editor window
    calls the plug-in's idle function from its timer.
*/
bool runMessageLoopUntil (const std::function<bool()>& condition, int patienceMs = 10000);
