#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Stores the presets panel's embedding options and extracts embedded audio. */
class PresetOptionsControl : public juce::Button::Listener,
                             public EditorController
{
public:
    explicit PresetOptionsControl (HostInterface& processor);

    void buttonClicked (juce::Button*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetOptionsControl)
};
