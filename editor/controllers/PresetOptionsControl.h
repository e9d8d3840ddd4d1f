#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"
#include "controllers/FileDialogs.h"

#include <memory>

/** Stores the presets panel's embedding options and extracts embedded audio; every click
    saves the settings file.
*/
class PresetOptionsControl : public juce::Button::Listener,
                             public EditorController
{
public:
    explicit PresetOptionsControl (HostInterface& processor);

    void buttonClicked (juce::Button*) override;
    void editorClosed() override;

    /** The dialogs it opens (tests answer their own). */
    void setDialogs (std::unique_ptr<FileDialogs> newDialogs);

private:
    std::unique_ptr<FileDialogs> dialogs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetOptionsControl)
};
