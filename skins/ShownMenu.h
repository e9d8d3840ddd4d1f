#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** A menu that a widget shows, and can close again without touching any other: the
    framework's dismissAllActiveMenus closes the menus of every instance in the host.
    Closes its menu when it goes.
*/
class ShownMenu
{
public:
    ShownMenu() = default;
    ~ShownMenu();

    /** Shows the menu as showMenuAsync does; the callback gets what it gives (0 when closed). */
    void show (juce::PopupMenu& menu, const juce::PopupMenu::Options& options, std::function<void (int)> callback);

    /** Closes the menu, if it is still open, at once: its window stops drawing with the
        look-and-feel it was shown with (the widget's, which may be about to go), and its
        callback gets 0 later.
    */
    void close();

private:
    juce::Component::SafePointer<juce::Component> window;

    JUCE_DECLARE_NON_COPYABLE (ShownMenu)
};
