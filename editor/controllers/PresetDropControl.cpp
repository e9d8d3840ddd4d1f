/*
 * Carries out the action a preset box reports when it broadcasts a change. Loads and plain saves
 * go straight to the preset manager, while saving under a new name and choosing a folder go
 * through the dialogs object, whose callbacks finish the work. The manager's own preset path, not
 * the box's selection, decides what a plain save writes and what the box shows after a load or a
 * folder choice.
 */
#include "controllers/PresetDropControl.h"

#include "host/HostInterface.h"
#include "presets/PresetDropdown.h"

namespace
{
    const juce::String presetExtension (".bsk");

    /** The file a path names, when it is a whole path (anything else names no file). */
    juce::File fileOf (const juce::String& path)
    {
        // A relative path gives a default File, which load skips and for which save falls back to
        // saveAs.
        return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
    }
}

PresetDropControl::PresetDropControl (HostInterface& owner)
    : EditorController (owner),
      dialogs (std::make_unique<NativeFileDialogs>())
{
}

void PresetDropControl::setDialogs (std::unique_ptr<FileDialogs> newDialogs)
{
    dialogs = std::move (newDialogs);
}

void PresetDropControl::editorClosed()
{
    // The callbacks handed to the dialogs capture this controller as a plain pointer, so none may
    // run after it is gone.
    dialogs->closeAll();
}

void PresetDropControl::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* dropdown = dynamic_cast<PresetDropdown*> (source);

    if (dropdown == nullptr)
        return;

    switch (dropdown->getAction())
    {
        case PresetDropdown::presetChosen:
            load (*dropdown, dropdown->getCurrentPresetPath());
            break;

        // Reloads the preset in place, which can differ from the entry now selected in the box.
        case PresetDropdown::resetToPresetCommand:
            load (*dropdown, processor.presetManager.getPresetPath());
            break;

        case PresetDropdown::resetToDefaultCommand:
            processor.clearAllSlots();
            break;

        case PresetDropdown::chooseFolderCommand:
            dropdown->markListDirty();
            chooseFolder (*dropdown);
            break;

        case PresetDropdown::saveAsCommand:
            saveAs (*dropdown);
            break;

        case PresetDropdown::saveCommand:
            save (*dropdown);
            break;

        default:
            break;
    }
}

void PresetDropControl::load (PresetDropdown& dropdown, const juce::String& path)
{
    const auto file = fileOf (path);

    if (file != juce::File())
        processor.presetManager.loadPresetFile (file);

    // A file that could not be read or holds no state leaves the current preset in place.
    dropdown.selectPresetByPath (processor.presetManager.getPresetPath());
}

void PresetDropControl::save (PresetDropdown& dropdown)
{
    const auto file = fileOf (processor.presetManager.getPresetPath());

    // A preset that has no file, or whose file has since been deleted, is saved through the dialog
    // instead.
    if (file.existsAsFile())
        processor.presetManager.saveToFile (file);
    else
        saveAs (dropdown);
}

void PresetDropControl::saveAs (PresetDropdown& dropdown)
{
    dropdown.markListDirty();

    dialogs->chooseFileToSave ("Save As...", readPresetFolder(), "*", [this] (const juce::File& chosen)
    {
        // The extension first, then the question: the file asked about is the file written.
        const auto target = chosen.hasFileExtension (presetExtension) ? chosen : chosen.withFileExtension (presetExtension);

        // Choosing "Lead" or "Lead.txt" both give "Lead.bsk" here, since withFileExtension
        // replaces an extension that is already there.
        if (! target.existsAsFile())
        {
            processor.presetManager.saveToFile (target);
            return;
        }

        // The target is captured by value because the answer may come after this callback has
        // returned.
        dialogs->confirm ("Save As...", "\"" + target.getFileName() + "\" already exists. Do you want to replace it?",
                          "Replace", [this, target] { processor.presetManager.saveToFile (target); });
    });
}

void PresetDropControl::chooseFolder (PresetDropdown& dropdown)
{
    // The box may be deleted while the dialog is open; the SafePointer then turns null and only
    // the folder is stored.
    dialogs->chooseFolder ("Select preset folder...", readPresetFolder(),
                           [this, safeDropdown = juce::Component::SafePointer<PresetDropdown> (&dropdown)] (const juce::File& folder)
    {
        writePresetFolder (folder);

        if (safeDropdown != nullptr)
            safeDropdown->selectPresetByPath (processor.presetManager.getPresetPath());
    });
}
