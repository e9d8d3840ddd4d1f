#include "ShownMenu.h"

ShownMenu::~ShownMenu()
{
    close();
}

void ShownMenu::show (juce::PopupMenu& menu, const juce::PopupMenu::Options& options,
                      std::function<void (int)> callback)
{
    close();

    // The menu's window enters the modal state as it opens: it is the newest modal component.
    auto* before = juce::Component::getCurrentlyModalComponent();
    menu.showMenuAsync (options, std::move (callback));
    auto* shown = juce::Component::getCurrentlyModalComponent();

    window = shown != before ? shown : nullptr;
}

void ShownMenu::close()
{
    // As the framework's own dismissal does for each menu, for this one alone; Escape is the
    // one way in that closes its submenus with it at once.
    if (auto* menuWindow = window.getComponent())
    {
        menuWindow->setLookAndFeel (nullptr);
        menuWindow->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    }

    window = nullptr;
}
