#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

class SoundSettings;

/** The key map of the "Key Map" page: the slot's key range and centre note, on three note
    boxes and an on-screen keyboard that plays through the processor's keyboard state.
*/
class KeyMapSetup : public juce::Component
{
public:
    explicit KeyMapSetup (juce::MidiKeyboardState& keyboardState);

    void refreshFromSound (const SoundSettings& settings);

    /** The controller of the three note boxes. */
    void addListeners (juce::Slider::Listener* listener);

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyMapSetup)
};
