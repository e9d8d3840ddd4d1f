#pragma once

#include "options/OptionsPanel.h"

/** "Presets": audio embedding and extraction, and whether the current preset carried
    embedded audio (a dot and a text; the extract button only while it did).
*/
class PresetOptionsGlobal : public OptionsPanel
{
public:
    PresetOptionsGlobal();

    /** Whether the current preset carried embedded audio. */
    void setEmbeddedAudioState (bool hadEmbeddedAudio);
    bool getEmbeddedAudioState() const noexcept             { return hadEmbeddedAudio; }

    void refreshFromSettings (const GlobalSettings& settings) override;
    void addListeners (juce::Button::Listener* listener);

    juce::ToggleButton& getEmbedInPresetsButton() noexcept  { return embedInPresets; }
    juce::ToggleButton& getEmbedInHostButton() noexcept     { return embedInHost; }
    juce::ToggleButton& getCompressButton() noexcept        { return compress; }
    juce::TextButton& getExtractButton() noexcept           { return extract; }
    const juce::Label& getStatusLabel() const noexcept      { return status; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::ToggleButton embedInPresets { "Embed audio in BSK presets" };
    juce::ToggleButton embedInHost { "Embed audio in DAW presets" };
    juce::ToggleButton compress { "Compress embedded audio" };
    juce::Label status;
    juce::TextButton extract { "Extract embedded audio" };
    bool hadEmbeddedAudio = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetOptionsGlobal)
};
