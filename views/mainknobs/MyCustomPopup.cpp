/*
 * Opens a menu of live controls on a mouse press and tracks it with one flag: showMenu sets open
 * before showing, and the menu's callback clears it through onDismissed. The press and the release
 * both call showMenu, which returns at once while the menu is up.
 */
#include "mainknobs/MyCustomPopup.h"

MyCustomPopup::MyCustomPopup()
{
    setRepaintsOnMouseActivity (true);
}

void MyCustomPopup::addMenuControl (int itemId, juce::Component& control, int height)
{
    menu.addCustomItem (itemId, control, menuItemWidth, height, false);
}

void MyCustomPopup::showMenu()
{
    if (open)
        return;

    open = true;
    // Taken at each opening, so the menu draws with the look-and-feel in force at that moment.
    menu.setLookAndFeel (&getLookAndFeel());

    // The popup may be gone (the editor closed) when the menu reports back.
    shownMenu.show (menu, juce::PopupMenu::Options().withTargetComponent (this).withDeletionCheck (*this),
                    [safeThis = juce::Component::SafePointer<MyCustomPopup> (this)] (int)
                    {
                        if (safeThis != nullptr)
                            safeThis->onDismissed();
                    });
}

void MyCustomPopup::onDismissed()
{
    open = false;
    repaint();
}

void MyCustomPopup::mouseDown (const juce::MouseEvent& e)
{
    const auto* parent = getParentComponent();
    // A right click or a disabled parent leaves pressed false, which makes mouseUp ignore the
    // release as well.
    pressed = isEnabled() && (parent == nullptr || parent->isEnabled()) && ! e.mods.isRightButtonDown();

    if (pressed && e.eventComponent == this)
        showMenu();
}

void MyCustomPopup::mouseUp (const juce::MouseEvent& e)
{
    if (! pressed)
        return;

    pressed = false;

    if (e.eventComponent == this && getLocalBounds().contains (e.getPosition()))
        showMenu();
}
