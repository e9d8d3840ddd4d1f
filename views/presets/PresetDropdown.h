#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ShownMenu.h"

/** The preset box: the current preset's name and the menu of preset files and commands. It
    tells its controller through its change message what the user asked for (getAction), and
    steps through the list with the arrow buttons it listens to.

    The list holds every file with the extension ".bsk" (in any letter case) under the preset
    folder; each folder that holds presets somewhere below it becomes a submenu. Folders
    reached again through a symbolic link on the way down are not entered twice, so a link
    loop ends.
*/
class PresetDropdown : public juce::Component,
                       public juce::ChangeBroadcaster,
                       public juce::Button::Listener
{
public:
    // What the last user action asks for: a preset chosen or stepped to, or a fixed command.
    enum Action
    {
        noAction = 0,
        presetChosen = 1,
        chooseFolderCommand = 0x7FFFFFFA,
        resetToDefaultCommand = 0x7FFFFFFB,
        resetToPresetCommand = 0x7FFFFFFC,
        saveAsCommand = 0x7FFFFFFD,
        saveCommand = 0x7FFFFFFE
    };

    PresetDropdown();

    /** Selects the entry of that path, compared ignoring case (none for an empty path), after
        rebuilding the list when it is dirty.
    */
    void selectPresetByPath (const juce::String& path);

    /** The selected entry's path; empty when nothing is selected. */
    juce::String getCurrentPresetPath() const;

    /** The list is read again before it is next used. */
    void markListDirty() noexcept                       { listDirty = true; }

    int getAction() const noexcept                      { return action; }
    int getSelectedIndex() const noexcept               { return selectedIndex; }
    const juce::StringArray& getPresetPaths() const noexcept { return presetPaths; }

    /** The menu as it opens: the fixed commands, then the presets (entry n has id n + 1). */
    const juce::PopupMenu& getMenu() const noexcept     { return rootMenu; }

    /** What the menu does with its result: 0 (dismissed) nothing, a preset's id selects it,
        a command's id asks for it; either tells the listeners. Other ids are ignored.
    */
    void menuItemChosen (int result);

    /** Rebuilds the list when it is dirty and opens the menu below the box. */
    void showMenu();

    /** "Next" and "Prev" step through the list, wrapping at either end. */
    void buttonClicked (juce::Button*) override;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

private:
    void rebuildPresetList();
    void addFixedPresetItems();

    /** Adds the presets in folder and below it to menu; true when it found any. folders on
        the way down are the resolved paths of the folders being scanned, which are not
        entered again.
    */
    bool scanPresetFolder (const juce::File& folder, juce::PopupMenu& menu, juce::StringArray& foldersOnTheWayDown);

    void tellListeners (int newAction);

    juce::StringArray presetPaths;
    int selectedIndex = -1;
    int action = noAction;
    juce::PopupMenu rootMenu;
    bool mouseOver = false;
    bool listDirty = true;
    ShownMenu shownMenu;        // closes with the dropdown, and leaves other editors' menus open

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetDropdown)
};
