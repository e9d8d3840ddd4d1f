#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "NumberBox.h"

class SoundSettings;

/** The slot's tuning (coarse in semitones, fine in cents) and whether its pitch follows the
    keys. SoundSetupController writes what is changed here into the slot's settings.
*/
class PitchSetup : public juce::Component
{
public:
    PitchSetup();

    /** Shows the slot's tuning and switch; the model hears nothing of it. */
    void refreshFromSound (const SoundSettings& settings);

    /** The controller of the switch and of the two boxes. */
    void addListeners (juce::Button::Listener* buttonListener, juce::Slider::Listener* sliderListener);

    NumberBox& getCoarseBox() noexcept              { return coarse; }
    NumberBox& getFineBox() noexcept                { return fine; }
    juce::ToggleButton& getTrackingSwitch() noexcept    { return tracksKeys; }

    void resized() override;

private:
    juce::Label coarseLabel { {}, "Coarse" };
    juce::Label fineLabel { {}, "Fine" };
    NumberBox coarse { "Coarse" };
    NumberBox fine { "Fine" };
    juce::ToggleButton tracksKeys { "Pitch tracks keys" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PitchSetup)
};
