/*
 * Holds the four option panels by value and gives access to each, while refreshing and laying them
 * out together.
 */
#pragma once

#include "options/ColourOptionsGlobal.h"
#include "options/DisplayOptionsGlobal.h"
#include "options/PresetOptionsGlobal.h"
#include "options/VoiceOptionsGlobal.h"

/** The options page, shown in place of the performance panels by "Setup". */
class GlobalSetupTab : public juce::Component
{
public:
    GlobalSetupTab();

    /** Every panel shows the settings again. */
    void refreshFromSettings (const GlobalSettings& settings);

    /* These references point into the page and are valid only as long as it lives. */
    DisplayOptionsGlobal& getDisplayOptions() noexcept      { return displayOptions; }
    PresetOptionsGlobal& getPresetOptions() noexcept        { return presetOptions; }
    ColourOptionsGlobal& getColourOptions() noexcept        { return colourOptions; }
    VoiceOptionsGlobal& getVoiceOptions() noexcept          { return voiceOptions; }

    void resized() override;

private:
    /* Destroyed with the page; the colour panel then closes a selector that is still open. */
    DisplayOptionsGlobal displayOptions;
    PresetOptionsGlobal presetOptions;
    ColourOptionsGlobal colourOptions;
    VoiceOptionsGlobal voiceOptions;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlobalSetupTab)
};
