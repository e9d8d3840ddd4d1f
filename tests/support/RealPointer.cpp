/*
 * Drives the X server's pointer and keyboard over a connection of its own and reads windows back
 * as pixels. The constructor leaves the display null unless both the server and XTest answer. The
 * queries and captures then give empty or false results, but the sending methods do not check, so
 * isAvailable() must hold before they are called. Presses and holds pass through sendButton and
 * sendKey, whose lists of what is down tell the destructor what to let go. Sent events reach JUCE
 * only when its message loop runs, as in runMessageLoopUntil.
 */
#include "RealPointer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

namespace juce
{
    // The framework's own step of its message loop; hosts on Linux drive the loop with it.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace
{
    KeySym symbolOf (RealPointer::Key key)
    {
        switch (key)
        {
            case RealPointer::Key::shift:   return XK_Shift_L;
            case RealPointer::Key::control: return XK_Control_L;
            case RealPointer::Key::alt:     return XK_Alt_L;
        }

        return NoSymbol;
    }

    juce::Image readArea (Display* display, juce::Component& window, juce::Rectangle<int> area)
    {
        const auto handle = (::Window) (juce::pointer_sized_uint) window.getWindowHandle();

        if (display == nullptr || handle == 0 || area.isEmpty())
            return {};

        // Xlib gives null when the window is not viewable or the area reaches outside it; the
        // caller then gets an invalid image.
        auto* xImage = XGetImage (display, handle, area.getX(), area.getY(), (unsigned int) area.getWidth(),
                                  (unsigned int) area.getHeight(), AllPlanes, ZPixmap);

        if (xImage == nullptr)
            return {};

        juce::Image image (juce::Image::RGB, area.getWidth(), area.getHeight(), false);

        // The low 24 bits of a pixel are taken as red, green and blue, and alpha is forced to
        // opaque: 0x336699 becomes 0xff336699.
        for (int y = 0; y < area.getHeight(); ++y)
            for (int x = 0; x < area.getWidth(); ++x)
                image.setPixelAt (x, y, juce::Colour ((juce::uint32) (XGetPixel (xImage, x, y) | 0xff000000)));

        XDestroyImage (xImage);
        return image;
    }
}

RealPointer::RealPointer()
{
    display = XOpenDisplay (nullptr);

    int event = 0, error = 0, major = 0, minor = 0;

    if (display != nullptr && ! XTestQueryExtension (display, &event, &error, &major, &minor))
    {
        XCloseDisplay (display);
        display = nullptr;
    }

    // Taken before a test can move the pointer, so that the destructor can put it back.
    if (display != nullptr)
    {
        ::Window root = None, child = None;
        int windowX = 0, windowY = 0;
        unsigned int buttons = 0;
        XQueryPointer (display, DefaultRootWindow (display), &root, &child, &startPosition.x, &startPosition.y,
                       &windowX, &windowY, &buttons);
    }
}

RealPointer::~RealPointer()
{
    if (display == nullptr)
        return;

    // Sent directly, because sendButton would remove entries from the list this loop walks.
    // Buttons go up before the pointer moves home, or that move would be a drag.
    for (auto button : heldButtons)
        XTestFakeButtonEvent (display, (unsigned int) button, False, CurrentTime);

    for (auto key : heldKeys)
        XTestFakeKeyEvent (display, XKeysymToKeycode (display, symbolOf (key)), False, CurrentTime);

    XTestFakeMotionEvent (display, -1, startPosition.x, startPosition.y, CurrentTime);
    XSync (display, False);
    XCloseDisplay (display);
}

juce::Rectangle<int> RealPointer::getScreenArea() const
{
    if (display == nullptr)
        return {};

    const auto screen = DefaultScreen (display);
    return { DisplayWidth (display, screen), DisplayHeight (display, screen) };
}

int RealPointer::getScreenDepth() const
{
    return display != nullptr ? DefaultDepth (display, DefaultScreen (display)) : 0;
}

bool RealPointer::isViewable (juce::Component& window) const
{
    const auto handle = (::Window) (juce::pointer_sized_uint) window.getWindowHandle();
    XWindowAttributes attributes;

    // The order matters: the null checks guard the request, and the attributes are read only once
    // it has filled them.
    return display != nullptr && handle != 0 && XGetWindowAttributes (display, handle, &attributes) != 0
        && attributes.map_state == IsViewable;
}

std::optional<juce::Point<int>> RealPointer::placeInScreen (juce::Point<int> size) const
{
    const auto screen = getScreenArea();

    if (size.x > screen.getWidth() || size.y > screen.getHeight())
        return std::nullopt;

    // The window's top-left position: 400 by 300 on a screen of 1280 by 1024 gives (880, 724), and
    // a window of exactly the screen's size gives (0, 0).
    return screen.getBottomRight() - size;
}

void RealPointer::moveTo (juce::Point<int> screenPosition)
{
    // Screen -1 means the one the pointer is on. The flush sends the request now instead of
    // leaving it in Xlib's buffer.
    XTestFakeMotionEvent (display, -1, screenPosition.x, screenPosition.y, CurrentTime);
    XFlush (display);
}

void RealPointer::sendButton (int button, bool down)
{
    XTestFakeButtonEvent (display, (unsigned int) button, down ? True : False, CurrentTime);
    XFlush (display);

    // A button is listed once however often it is pressed, so one release clears it.
    if (down)
        heldButtons.addIfNotAlreadyThere (button);
    else
        heldButtons.removeFirstMatchingValue (button);
}

void RealPointer::press (int button)
{
    sendButton (button, true);
}

void RealPointer::release (int button)
{
    sendButton (button, false);
}

// A notch is a full press and release, so it leaves nothing in heldButtons.
void RealPointer::wheel (bool up)
{
    sendButton (up ? 4 : 5, true);
    sendButton (up ? 4 : 5, false);
}

void RealPointer::sendKey (Key key, bool down)
{
    // XTest takes keycodes, not symbols, so the key is looked up in the keyboard mapping.
    XTestFakeKeyEvent (display, XKeysymToKeycode (display, symbolOf (key)), down ? True : False, CurrentTime);
    XFlush (display);

    if (down)
        heldKeys.addIfNotAlreadyThere (key);
    else
        heldKeys.removeFirstMatchingValue (key);
}

void RealPointer::holdKey (Key key)
{
    sendKey (key, true);
}

bool RealPointer::releaseKey (Key key)
{
    sendKey (key, false);

    // JUCE's modifiers follow the release only after its event is handled, so the loop has to run
    // here, for up to the default patience.
    return runMessageLoopUntil ([key]
    {
        const auto& mods = juce::ModifierKeys::currentModifiers;

        switch (key)
        {
            case Key::shift:    return ! mods.isShiftDown();
            case Key::control:  return ! mods.isCtrlDown();
            case Key::alt:      return ! mods.isAltDown();
        }

        return true;
    });
}

juce::Image RealPointer::capture (juce::Component& window) const
{
    return readArea (display, window, window.getLocalBounds());
}

juce::Colour RealPointer::getPixel (juce::Component& window, juce::Point<int> position) const
{
    const auto image = readArea (display, window, { position.x, position.y, 1, 1 });
    return image.isValid() ? image.getPixelAt (0, 0) : juce::Colour();
}

bool runMessageLoopUntil (const std::function<bool()>& condition, int patienceMs)
{
    // With a patience of 0 the loop is not entered, and the result is false without a look at the
    // condition.
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) patienceMs;

    while (juce::Time::getMillisecondCounter() < deadline)
    {
        // Empties the queue first, so the condition sees the state after the pending events.
        // Passing true makes the call return when nothing is pending instead of waiting.
        while (juce::dispatchNextMessageOnSystemQueue (true))
        {
        }

        if (condition())
            return true;

        juce::Thread::sleep (2);
    }

    return false;
}
