#pragma once

#include "slots/SoundSettings.h"

#include <array>
#include <memory>
#include <vector>

/** The SoundSettings of every slot and the current slot, which stands in for the slot
    argument -1. The records are made once, with the list, and never move: sounds keep
    pointers to them.
*/
class SoundSettingsList
{
public:
    static constexpr int maxSlots = 8;

    struct NoteRange
    {
        int low = 0, high = 0;   // both included
    };

    /** The key ranges of the slots in toggle mode, in slot order; fixed size, so the audio
        thread can ask for them without allocating.
    */
    struct ToggleRanges
    {
        std::array<NoteRange, maxSlots> ranges {};
        int size = 0;

        const NoteRange* begin() const noexcept   { return ranges.data(); }
        const NoteRange* end() const noexcept     { return ranges.data() + size; }
    };

    /** The settings of new slots 0 to count - 1 (count limited to 1-maxSlots), current slot 0. */
    explicit SoundSettingsList (int count = maxSlots);

    int getNumSlots() const noexcept               { return (int) slotSettings.size(); }

    /** -1 gives the current slot; other values come back unchanged. */
    int resolveSlot (int slot) const noexcept      { return slot == -1 ? currentSlot.get() : slot; }

    /** The record of a slot (-1 for the current one), or nullptr for any other index. */
    SoundSettings* get (int slot) noexcept;
    const SoundSettings* get (int slot) const noexcept;
    SoundSettings& getCurrent() noexcept           { return *slotSettings[(size_t) currentSlot.get()]; }

    int getCurrentSlot() const noexcept            { return currentSlot; }

    /** Ignored for a slot out of range. */
    void setCurrentSlot (int slot) noexcept;

    /** Back to the settings of a new slot; solo is re-evaluated for every slot. */
    void setDefaults (int slot);

    // Each setter changes one field of the slot's record (-1: current slot) and ignores an
    // index out of range. Nothing is sent anywhere: the engine and the editor read the records.
    void setName (const juce::String& name, int slot);
    void setCentreNote (int note, int slot) noexcept;
    void setNoteRangeMin (int note, int slot) noexcept;
    void setNoteRangeMax (int note, int slot) noexcept;
    void setSemitonesTune (int semitones, int slot) noexcept;
    void setCentsTune (int cents, int slot) noexcept;
    void setFilterType (int type, int slot) noexcept;
    void setDurationKnobAffects (int parameter, int slot) noexcept;
    void setToggleModeIsOn (bool on, int slot) noexcept;
    void setMouseTriggerIsOn (bool on, int slot) noexcept;
    void setQuantiseFirstGrain (bool on, int slot) noexcept;
    void setQuantiseRateChanges (bool on, int slot) noexcept;
    void setPitchTracksKeys (bool on, int slot) noexcept;
    void setMuted (bool on, int slot) noexcept;

    /** Sets the slot's solo switch; while any slot is soloed, every slot that is not is
        silenced.
    */
    void setSoloed (bool on, int slot) noexcept;

    /** The current slot's zoom window, as fractions of the file length. */
    void setCurrentRange (double start, double end) noexcept;

    ToggleRanges getToggleRanges() const noexcept;

private:
    void updateSilencedBySolo() noexcept;

    std::vector<std::unique_ptr<SoundSettings>> slotSettings;
    RelaxedAtomic<int> currentSlot { 0 };

    JUCE_DECLARE_NON_COPYABLE (SoundSettingsList)
};
