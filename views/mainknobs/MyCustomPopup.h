#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ShownMenu.h"

/** A small marker over a knob's name that opens a menu of live controls when clicked: the
    controls stay in the menu while they are used, and the menu closes when the user clicks
    elsewhere. Subclasses own the controls and add them to the menu in their constructors.
*/
class MyCustomPopup : public juce::Component
{
public:
    MyCustomPopup();

    /** Opens the menu at the popup, unless it is open already. */
    void showMenu();

    /** The menu closed. */
    void onDismissed();

    bool isPressed() const noexcept                 { return pressed; }
    bool isMenuOpen() const noexcept                { return open; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    /** A control that lives in the menu: a click goes to the control, the menu stays open. */
    void addMenuControl (int itemId, juce::Component& control, int height);

private:
    static constexpr int menuItemWidth = 140;

    juce::PopupMenu menu;

    // An open menu draws with the editor's look-and-feel and holds the controls: it closes
    // with the popup, as the framework's own combo box closes its menu, and no other menu.
    ShownMenu shownMenu;
    bool open = false;
    bool pressed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MyCustomPopup)
};
