#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

class SoundSettingsList;

/** The strip of the eight sound slots at the editor's left: one row per slot with its name,
    gain, mute, solo and preview button.
*/
class SoundSelectView : public juce::Component
{
public:
    SoundSelectView (juce::MidiKeyboardState& keyboardState, int numSlots, SoundSettingsList& settings);

    /** The four faces of the slot list's controller. */
    void addListeners (juce::Slider::Listener* sliderListener, juce::Label::Listener* labelListener,
                       juce::MouseListener* mouseListener, juce::ChangeListener* changeListener);

    /** Every row shows its slot's name again. */
    void setRowNames();

    /** The slot's gain slider takes the normalised value without notification. */
    void setRowValue (int slot, double normalisedGain);

    /** Only the slot's row is selected. */
    void selectRow (int slot);

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SoundSelectView)
};
