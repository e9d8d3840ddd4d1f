#pragma once

#include "options/OptionsPanel.h"

/** "Presets": audio embedding and extraction. */
class PresetOptionsGlobal : public OptionsPanel
{
public:
    PresetOptionsGlobal();

    /** Whether the current preset carried embedded audio. */
    void setEmbeddedAudioState (bool hadEmbeddedAudio);

    void addListeners (juce::Button::Listener* listener);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetOptionsGlobal)
};
