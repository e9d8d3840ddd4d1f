// The framework's X11 classes, for its own connection to the X server.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "window/DesktopOrder.h"

namespace
{
    /** Whether the X server has the pointer over the window, with no other window over it. */
    bool isPointerOver (::Window window)
    {
        auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
        auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;

        if (display == nullptr)
            return false;

        auto* xlib = juce::X11Symbols::getInstance();
        juce::XWindowSystemUtilities::ScopedXLock lock;

        // From the root down through the windows under the pointer, each the child that holds it.
        for (auto under = xlib->xRootWindow (display, xlib->xDefaultScreen (display)); under != None;)
        {
            if (under == window)
                return true;

            ::Window root = None, child = None;
            int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
            unsigned int buttons = 0;

            if (! xlib->xQueryPointer (display, under, &root, &child, &rootX, &rootY, &windowX, &windowY, &buttons))
                return false;

            under = child;
        }

        return false;
    }

    /** Whether a visible window of the framework in front of the top-level component holds the
        screen point, as the framework reckons it.
    */
    bool seemsCovered (juce::Component& topLevel, juce::Point<int> screenPoint)
    {
        auto& desktop = juce::Desktop::getInstance();

        for (int i = desktop.getNumComponents(); --i >= 0;)
        {
            auto* window = desktop.getComponent (i);

            if (window == &topLevel)
                return false;

            if (window->isVisible() && window->getPeer() != nullptr && window->getScreenBounds().contains (screenPoint))
                return true;
        }

        return false;
    }
}

void DesktopOrder::claimFrontWhenUnderPointer (juce::Component& component, juce::Point<int> localPoint)
{
    auto* topLevel = component.getTopLevelComponent();
    auto* peer = topLevel->getPeer();

    if (peer == nullptr || ! seemsCovered (*topLevel, component.localPointToGlobal (localPoint)))
        return;

    if (isPointerOver ((::Window) (juce::pointer_sized_uint) peer->getNativeHandle()))
        peer->handleBroughtToFront();
}
