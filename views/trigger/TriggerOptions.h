#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ComboSkins.h"
#include "SVGButton.h"

class SoundSettings;

/** The column at the right of the knob strip: click preview, toggle mode, filter type. */
class TriggerOptions : public juce::Component
{
public:
    TriggerOptions();
    ~TriggerOptions() override;

    /** The slot's switches and filter type, shown without telling anyone. */
    void refresh (const SoundSettings& settings);
    void addListeners (juce::Button::Listener* buttonListener, juce::ComboBox::Listener* comboListener);

    SVGButton& getMousePreviewButton() noexcept     { return mousePreview; }
    SVGButton& getToggleModeButton() noexcept       { return toggleMode; }
    juce::ComboBox& getFilterTypeCombo() noexcept   { return filterType; }

    void resized() override;

private:
    // Declared before the widgets, so that it outlives them.
    TrigSkin skin;
    SVGButton mousePreview { "Mouse Preview", SVGButton::imageAboveText };
    SVGButton toggleMode { "Toggle Mode", SVGButton::imageAboveText };
    juce::ComboBox filterType;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TriggerOptions)
};
