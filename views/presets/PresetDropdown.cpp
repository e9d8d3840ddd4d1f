/*
 * Offers the presets of a folder as a nested menu and steps through them with Next and Prev
 * buttons. A scan fills rootMenu and the flat list presetPaths together, and is repeated only when
 * listDirty is set. A preset's menu id is its index in that list plus 1, which ties a menu result
 * to a path. Choosing or stepping sets selectedIndex, stores the action and sends a change
 * message; the receiver then asks for the current path.
 */
#include "presets/PresetDropdown.h"

#include "SkinParams.h"
#include "state/GlobalSettings.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

namespace
{
    const juce::String presetExtension (".bsk");

    /** The folder's path with every symbolic link resolved; its plain path when that fails. */
    juce::String resolvedPath (const juce::File& folder)
    {
        std::error_code error;
        // This overload reports failure through the error code instead of throwing, for instance
        // when the folder does not exist.
        const auto resolved = std::filesystem::canonical (std::filesystem::path (folder.getFullPathName().toStdString()), error);
        return error ? folder.getFullPathName() : juce::String (resolved.string());
    }

    /** The folder's entries by name, as a person reads them ("Pad 2" before "Pad 10"), so the
        menu does not follow whatever order the file system keeps them in.
    */
    juce::Array<juce::File> entriesByName (const juce::File& folder)
    {
        // Lists one level; scanPresetFolder does the descending itself.
        auto entries = folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*");

        std::sort (entries.begin(), entries.end(), [] (const juce::File& a, const juce::File& b)
        {
            // The natural comparison ignores case, so "pad" and "Pad" tie; the plain comparison
            // then gives them a fixed order.
            const auto order = a.getFileName().compareNatural (b.getFileName());
            return order != 0 ? order < 0 : a.getFileName().compare (b.getFileName()) < 0;
        });

        return entries;
    }
}

PresetDropdown::PresetDropdown()
{
    rebuildPresetList();
}

//==============================================================================
void PresetDropdown::selectPresetByPath (const juce::String& path)
{
    selectedIndex = -1;
    // Has to run before the lookup, so that the index refers to the current list. An empty or
    // unknown path leaves -1, "No preset selected", and no change message is sent.
    rebuildPresetList();

    if (path.isNotEmpty())
        selectedIndex = presetPaths.indexOf (path, true);

    repaint();
}

juce::String PresetDropdown::getCurrentPresetPath() const
{
    return juce::isPositiveAndBelow (selectedIndex, presetPaths.size()) ? presetPaths[selectedIndex] : juce::String();
}

void PresetDropdown::rebuildPresetList()
{
    if (! listDirty)
        return;

    // The paths and the menu must be emptied together, because the menu's ids count positions in
    // the paths.
    presetPaths.clear();
    rootMenu = juce::PopupMenu();
    addFixedPresetItems();

    juce::StringArray foldersOnTheWayDown;
    scanPresetFolder (readPresetFolder(), rootMenu, foldersOnTheWayDown);
    listDirty = false;
}

void PresetDropdown::addFixedPresetItems()
{
    // menuItemChosen recognises commands as the range from chooseFolderCommand to saveCommand, so
    // the id of any new command has to lie within it and apart from the preset ids, which count up
    // from 1.
    rootMenu.addItem (saveCommand, "Save");
    rootMenu.addItem (saveAsCommand, "Save As...");
    rootMenu.addItem (resetToPresetCommand, "Reset to preset");
    rootMenu.addItem (resetToDefaultCommand, "Reset to default");
    rootMenu.addSeparator();
    rootMenu.addItem (chooseFolderCommand, "Choose preset folder...");
    rootMenu.addSeparator();
}

// Adds the folder's presets to the menu, depth first, and returns whether there were any, so that
// folders without presets get no submenu. The string array holds the resolved paths of the folders
// currently being descended; a link back to one of them returns false at once instead of recursing
// without end.
bool PresetDropdown::scanPresetFolder (const juce::File& folder, juce::PopupMenu& menu, juce::StringArray& foldersOnTheWayDown)
{
    const auto resolved = resolvedPath (folder);

    if (! folder.isDirectory() || foldersOnTheWayDown.contains (resolved))
        return false;

    foldersOnTheWayDown.add (resolved);
    bool foundAny = false;

    for (const auto& entry : entriesByName (folder))
    {
        if (entry.isDirectory())
        {
            // Built whole before it is added: the menu keeps a copy.
            juce::PopupMenu subMenu;

            if (scanPresetFolder (entry, subMenu, foldersOnTheWayDown))
            {
                menu.addSubMenu (entry.getFileName(), subMenu);
                foundAny = true;
            }
        }
        else if (entry.getFileExtension().equalsIgnoreCase (presetExtension))
        {
            presetPaths.add (entry.getFullPathName());
            // Taken after the path is added, so the first preset gets id 1 and index 0. Id 0 is
            // what a dismissed menu returns.
            menu.addItem (presetPaths.size(), entry.getFileNameWithoutExtension());
            foundAny = true;
        }
    }

    // Removed on the way out, so a folder linked from two places is still listed in both.
    foldersOnTheWayDown.removeString (resolved);
    return foundAny;
}

//==============================================================================
void PresetDropdown::showMenu()
{
    rebuildPresetList();

    // The menu draws with a skin of its own that the pending callback keeps: a menu still on
    // screen when the editor closes must not outlive the look-and-feel it draws with.
    auto menuSkin = std::make_shared<SkinParams>();
    // The skin is set on a copy, so rootMenu never holds a pointer to a skin that is gone once
    // this menu closes.
    auto menu = rootMenu;
    menu.setLookAndFeel (menuSkin.get());

    const auto options = juce::PopupMenu::Options().withTargetComponent (this)
                                                   .withMinimumWidth (getWidth())
                                                   .withDeletionCheck (*this);

    // The result arrives later, when the dropdown may already be deleted; the safe pointer then
    // reads null and the choice is dropped.
    shownMenu.show (menu, options, [safeThis = SafePointer<PresetDropdown> (this), menuSkin] (int result)
    {
        if (safeThis != nullptr)
            safeThis->menuItemChosen (result);
    });
}

void PresetDropdown::menuItemChosen (int result)
{
    if (result == 0)
    {
        // Dismissing the menu clears the last action and tells nobody.
        action = noAction;
        return;
    }

    if (result >= chooseFolderCommand && result <= saveCommand)
    {
        tellListeners (result);
        return;
    }

    if (juce::isPositiveAndNotGreaterThan (result, presetPaths.size()))
    {
        // Turns the id back into an index: result 3 selects presetPaths[2].
        selectedIndex = result - 1;
        repaint();
        tellListeners (presetChosen);
    }
}

void PresetDropdown::buttonClicked (juce::Button* button)
{
    const auto count = presetPaths.size();

    // Leaves before the modulo below, which would divide by zero.
    if (count == 0)
        return;

    const auto name = button->getName();

    // Both directions wrap around. With three presets, Next goes from 2 to 0 and Prev from 0 to 2;
    // with nothing selected (-1), Next picks the first and Prev the last.
    if (name == "Next")
        selectedIndex = (selectedIndex + 1) % count;
    else if (name == "Prev")
        selectedIndex = selectedIndex - 1 < 0 ? count - 1 : selectedIndex - 1;
    else
        return;

    repaint();
    tellListeners (presetChosen);
}

void PresetDropdown::tellListeners (int newAction)
{
    // Stored before sending, because the message is delivered later. Several messages sent before
    // delivery can arrive as one, and the receiver then sees the last action.
    action = newAction;
    sendChangeMessage();
}

//==============================================================================
void PresetDropdown::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto inner = h - 1.0f;
    // The arrow area is a square as wide as the component is high, at the right end.
    const auto arrowLeft = w - h;
    const auto lineGrey = juce::Colour::greyLevel (mouseOver ? 0.45f : 0.3f);

    const juce::Rectangle<float> frame (0.5f, 0.5f, juce::jmax (0.0f, w - 1.0f), juce::jmax (0.0f, inner));

    if (mouseOver)
    {
        g.setColour (juce::Colours::white.withAlpha (0.05f));
        g.fillRect (frame);
    }

    g.setColour (lineGrey);
    g.drawRect (frame, 1.0f);
    g.fillRect (juce::Rectangle<float> (arrowLeft, 0.0f, 1.0f, juce::jmax (0.0f, inner)));

    juce::Path arrow;
    // Points downwards: at a height of 31 the tip lies at y = 19.05 and the base at 13.05.
    arrow.addTriangle (arrowLeft + 0.5f * inner, 0.635f * inner,
                       arrowLeft + 0.7f * inner, 0.435f * inner,
                       arrowLeft + 0.3f * inner, 0.435f * inner);
    g.setColour (juce::Colour::greyLevel (mouseOver ? 1.0f : 0.55f));
    g.fillPath (arrow);

    const auto path = getCurrentPresetPath();
    const auto text = path.isEmpty() ? juce::String ("No preset selected")
                                     : juce::File::createFileWithoutCheckingPath (path).getFileNameWithoutExtension();
    const auto textGrey = path.isEmpty() ? (mouseOver ? 0.6f : 0.3f) : (mouseOver ? 1.0f : 0.45f);

    const juce::Font font (juce::jmax (1.0f, 0.5f * inner));
    const auto baseline = juce::roundToInt (0.705f * inner);
    // Works back from the baseline by the font's ascent, so the text sits on the same line
    // whatever the font's metrics. At a height of 31 the font is 15 high and the baseline is at
    // 21.
    const auto textTop = baseline - juce::roundToInt (font.getAscent());
    const auto textWidth = juce::roundToInt (arrowLeft) - 8 - 4;

    // One line from x = 8 on the baseline, cut short before the arrow area.
    g.setColour (juce::Colour::greyLevel (textGrey));
    g.setFont (font);
    g.drawText (text, juce::Rectangle<int> (8, textTop, juce::jmax (0, textWidth), juce::roundToInt (std::ceil (font.getHeight()))),
                juce::Justification::topLeft, true);
}

void PresetDropdown::mouseDown (const juce::MouseEvent&)
{
    showMenu();
}

void PresetDropdown::mouseEnter (const juce::MouseEvent&)
{
    mouseOver = true;
    repaint();
}

void PresetDropdown::mouseExit (const juce::MouseEvent&)
{
    mouseOver = false;
    repaint();
}
