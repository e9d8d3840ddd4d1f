#pragma once

#include "mainknobs/MyCustomPopup.h"
#include "mainknobs/SwingSlider.h"

#include "SVGButton.h"

#include <array>
#include <memory>

class SlotParameters;
class SoundSettings;

/** The timing popup over the rate knob's name: a lock icon that opens a menu with the note
    values the grain rate is locked to (dotted, straight, triplet), the two quantise switches
    and swing.
*/
class TimingSetupPopup : public MyCustomPopup
{
public:
    /** Which kinds of note value the rate is locked to. */
    struct NoteValueStates
    {
        bool dotted = false, straight = false, triplet = false;

        bool any() const noexcept               { return dotted || straight || triplet; }
    };

    TimingSetupPopup();

    /** Everything from the slot: note values, swing and the two switches. */
    void refreshFromSound (const SoundSettings& settings, const SlotParameters& parameters);

    /** The note-value buttons follow the rate's quanta; the lock lights when any is on. */
    void refreshLockState (const SlotParameters& parameters);

    /** The note-value buttons take the kinds of the rate's quanta (a name ending in "d" is
        dotted, in "t" a triplet, any other straight); true when the rate is locked at all.
    */
    bool isLockActive (const SlotParameters& parameters);

    bool getLockActive() const noexcept             { return lockActive; }

    /** What the three note-value buttons show now. */
    NoteValueStates getNoteValueStates() const;

    void addListeners (juce::Button::Listener* buttonListener, juce::Slider::Listener* sliderListener);

    enum NoteValue { dotted, straight, triplet };
    SVGButton& getNoteValueButton (NoteValue which)     { return *noteValueButtons[(size_t) which]; }
    juce::ToggleButton& getQuantiseStartSwitch()        { return quantiseStart; }
    juce::ToggleButton& getQuantiseChangesSwitch()      { return quantiseChanges; }
    juce::Slider& getSwingSlider()                      { return swing.getSlider(); }

    void paint (juce::Graphics&) override;

private:
    juce::ToggleButton quantiseStart, quantiseChanges;
    std::unique_ptr<juce::Drawable> lock;
    std::array<std::unique_ptr<SVGButton>, 3> noteValueButtons;
    SwingSlider swing;
    bool lockActive = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TimingSetupPopup)
};
