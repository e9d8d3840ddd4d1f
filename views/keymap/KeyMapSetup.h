#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "keymap/KeyMapKeyboard.h"

#include "MidiNoteNumberBox.h"

class SoundSettings;

/** The key map of the "Key Map" page: the slot's key range and centre note, on three note
    boxes and an on-screen keyboard that plays the instrument as the editor does. It
    only keeps its widgets in step; SoundSetupController writes the boxes' values into the
    slot's settings.
*/
class KeyMapSetup : public juce::Component,
                    public juce::ChangeListener,
                    public juce::Slider::Listener
{
public:
    explicit KeyMapSetup (ToggleModeState& instrumentKeys);

    /** Shows the slot's key map; the model hears nothing of it. */
    void refreshFromSound (const SoundSettings& settings);

    /** The controller of the three note boxes. */
    void addListeners (juce::Slider::Listener* listener);

    /** The boxes show the keyboard's range and centre; they tell their listeners what changed. */
    void updateBoxes (juce::NotificationType notification);

    KeyMapKeyboard& getKeyboard() noexcept          { return keyboard; }
    MidiNoteNumberBox& getMinBox() noexcept         { return minBox; }
    MidiNoteNumberBox& getMaxBox() noexcept         { return maxBox; }
    MidiNoteNumberBox& getCentreBox() noexcept      { return centreBox; }

    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void sliderValueChanged (juce::Slider*) override;
    void resized() override;

private:
    /** Each box's range follows the other's value, and never shrinks to a single note. */
    void setMinBoxLimit (int max);
    void setMaxBoxLimit (int min);

    juce::MidiKeyboardState playedKeys;     // the on-screen keyboard's own; outlives it
    KeyMapKeyboard keyboard;
    MidiNoteNumberBox minBox { "minBox" };
    MidiNoteNumberBox maxBox { "maxBox" };
    MidiNoteNumberBox centreBox { "centreBox" };
    juce::Label minTitle { {}, "Range min" }, maxTitle { {}, "Range max" }, centreTitle { {}, "Centre note" };
    juce::Label shiftHint { {}, "Shift" }, ctrlHint { {}, "Ctrl" }, altHint { {}, "Alt" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyMapSetup)
};
