#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"
#include "controllers/FileDialogs.h"

#include <memory>

class PresetDropdown;

/** Does what the preset box asks: load, step, save, save as, reset and choose the folder.
    Loads run on the preset manager's load thread; the box then shows the preset that is in
    place, so that a file whose load was refused or failed never stays selected. "Save"
    writes to that preset's file, never to a selection that did not load.
*/
class PresetDropControl : public juce::ChangeListener,
                          public EditorController
{
public:
    explicit PresetDropControl (HostInterface& processor);

    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void editorClosed() override;

    /** The dialogs it opens (tests answer their own). */
    void setDialogs (std::unique_ptr<FileDialogs> newDialogs);

private:
    void load (PresetDropdown& dropdown, const juce::String& path);
    void save (PresetDropdown& dropdown);
    void saveAs (PresetDropdown& dropdown);
    void chooseFolder (PresetDropdown& dropdown);

    std::unique_ptr<FileDialogs> dialogs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetDropControl)
};
