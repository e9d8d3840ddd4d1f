#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class SoundSettings;

/** The slot's tuning (coarse and fine) and whether its pitch follows the keys. */
class PitchSetup : public juce::Component
{
public:
    PitchSetup();

    void refreshFromSound (const SoundSettings& settings);

    /** The controller of the switch and of the two boxes. */
    void addListeners (juce::Button::Listener* buttonListener, juce::Slider::Listener* sliderListener);

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PitchSetup)
};
