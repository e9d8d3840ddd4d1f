#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class SoundSettings;

/** The column at the right of the knob strip: click preview, toggle mode, filter type. */
class TriggerOptions : public juce::Component
{
public:
    TriggerOptions();

    void refresh (const SoundSettings& settings);
    void addListeners (juce::Button::Listener* buttonListener, juce::ComboBox::Listener* comboListener);

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TriggerOptions)
};
