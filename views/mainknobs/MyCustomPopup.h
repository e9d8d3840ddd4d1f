#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A small marker over a knob's name that opens a menu of live controls when clicked: the
    controls stay in the menu while they are used, and the menu closes when the user clicks
    elsewhere. Subclasses own the controls and add them to the menu in their constructors.
*/
class MyCustomPopup : public juce::Component
{
public:
    MyCustomPopup();
    ~MyCustomPopup() override;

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
    bool open = false;
    bool pressed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MyCustomPopup)
};
