#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Does what the preset box asks: load, step, save, save as, reset and choose the folder. */
class PresetDropControl : public juce::ChangeListener,
                          public EditorController
{
public:
    explicit PresetDropControl (HostInterface& processor);

    void changeListenerCallback (juce::ChangeBroadcaster*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetDropControl)
};
