#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "SoundSelectLAF.h"
#include "slotlist/SoundSelect.h"

#include <cstdint>

class KeyboardKeys;
class SoundSettingsList;

/** The strip of the eight sound slots at the editor's left: one row per slot with its name,
    gain, mute, solo and preview button. A row lights while a note of its slot's key range is
    held, whether from the host or from the preview.
*/
class SoundSelectView : public juce::Component,
                        private juce::Timer
{
public:
    static constexpr int timerIntervalMs = 50;

    SoundSelectView (const KeyboardKeys& heldKeys, int numSlots, SoundSettingsList& settings);
    ~SoundSelectView() override;

    /** The faces of the slot list's controller. */
    void addListeners (juce::Slider::Listener* sliderListener, juce::Label::Listener* labelListener,
                       juce::MouseListener* mouseListener, juce::ChangeListener* changeListener,
                       juce::Button::Listener* buttonListener);

    /** Every row shows its slot's name and its mute and solo switches again. */
    void setRowNames();

    /** The slot's gain slider takes the normalised value without notification. */
    void setRowValue (int slot, double normalisedGain);

    /** Only the slot's row is selected. */
    void selectRow (int slot);

    int getNumRows() const noexcept                 { return rows.size(); }
    SoundSelect& getRow (int slot)                  { return *rows[slot]; }

    /** The 50 ms tick: after notes went on or off, the rows light as their key ranges are
        held.
    */
    void timerCallback() override;

    void resized() override;

private:
    // Declared before the rows, so that it outlives them.
    SoundSelectLAF rowLaf;
    juce::OwnedArray<SoundSelect> rows;
    const int numSlots;
    SoundSettingsList& settings;
    const KeyboardKeys& heldKeys;
    uint32_t keysShown = 0;     // the keys' change count the rows show

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SoundSelectView)
};
