/*
 * Maps clicks on the preset option buttons to actions by button name. The three switches store
 * their toggle state in the global settings, the extract button opens a folder dialog whose
 * callback does the extraction, and each of the four then saves the settings.
 */
#include "controllers/PresetOptionsControl.h"

#include "host/HostInterface.h"

PresetOptionsControl::PresetOptionsControl (HostInterface& owner)
    : EditorController (owner),
      dialogs (std::make_unique<NativeFileDialogs>())
{
}

void PresetOptionsControl::setDialogs (std::unique_ptr<FileDialogs> newDialogs)
{
    dialogs = std::move (newDialogs);
}

void PresetOptionsControl::editorClosed()
{
    dialogs->closeAll();
}

void PresetOptionsControl::buttonClicked (juce::Button* button)
{
    auto& settings = processor.globalSettings;
    const auto name = button->getName();
    const auto on = button->getToggleState();

    // The strings must equal the names given to the buttons: any other name returns before the
    // save.
    if (name == "BskEmbed")
        settings.setEmbedAudioBsk (on);
    else if (name == "DawEmbed")
        settings.setEmbedAudioDaw (on);
    else if (name == "Compress")
        settings.setCompressEmbeddedAudio (on);
    else if (name == "ExtractAudio")
        dialogs->chooseFolder ("Extract audio to folder...", {}, [this] (const juce::File& folder)
        {
            processor.presetManager.extractEmbeddedAudio (folder);
        });
    else
        return;

    settings.save();
}
