/*
 * Creates the settings of every slot and routes each change to one of them. The per-slot setters
 * look their slot up through get and do nothing when it gives nullptr, leaving limits to
 * SoundSettings. Solo is the one setting that reaches across slots, so changes that can affect it
 * end in updateSilencedBySolo.
 */
#include "slots/SoundSettingsList.h"

SoundSettingsList::SoundSettingsList (int count)
{
    // A count of 0 or less still makes one slot. Each object's index equals its position in the
    // list, which decides its default name and keys.
    const int numSlots = juce::jlimit (1, maxSlots, count);

    for (int slot = 0; slot < numSlots; ++slot)
        slotSettings.push_back (std::make_unique<SoundSettings> (slot));
}

SoundSettings* SoundSettingsList::get (int slot) noexcept
{
    // The range test comes after resolveSlot, so a result that names no slot ends as nullptr. The
    // list keeps ownership of what is returned.
    slot = resolveSlot (slot);
    return juce::isPositiveAndBelow (slot, getNumSlots()) ? slotSettings[(size_t) slot].get() : nullptr;
}

const SoundSettings* SoundSettingsList::get (int slot) const noexcept
{
    slot = resolveSlot (slot);
    return juce::isPositiveAndBelow (slot, getNumSlots()) ? slotSettings[(size_t) slot].get() : nullptr;
}

void SoundSettingsList::setCurrentSlot (int slot) noexcept
{
    // An index out of range leaves the current slot unchanged.
    if (juce::isPositiveAndBelow (slot, getNumSlots()))
        currentSlot = slot;
}

void SoundSettingsList::setDefaults (int slot)
{
    if (auto* settings = get (slot))
    {
        // The reset clears both solo flags of this slot. If it was the only soloed slot, the
        // others must sound again; if another is soloed, this one must be silenced again. Hence
        // the update afterwards.
        settings->resetToDefaults();
        updateSilencedBySolo();
    }
}

void SoundSettingsList::setName (const juce::String& name, int slot)
{
    if (auto* settings = get (slot))
        settings->setName (name);
}

void SoundSettingsList::setCentreNote (int note, int slot) noexcept
{
    if (auto* settings = get (slot))
        settings->setCentreNote (note);
}

void SoundSettingsList::setNoteRangeMin (int note, int slot) noexcept
{
    if (auto* settings = get (slot))
        settings->setNoteRangeMin (note);
}

void SoundSettingsList::setNoteRangeMax (int note, int slot) noexcept
{
    if (auto* settings = get (slot))
        settings->setNoteRangeMax (note);
}

void SoundSettingsList::setSemitonesTune (int semitones, int slot) noexcept
{
    // Stored as given: unlike notes and filter types, tuning has no limit in SoundSettings.
    if (auto* settings = get (slot))
        settings->setSemitonesTune (semitones);
}

void SoundSettingsList::setCentsTune (int cents, int slot) noexcept
{
    if (auto* settings = get (slot))
        settings->setCentsTune (cents);
}

void SoundSettingsList::setFilterType (int type, int slot) noexcept
{
    if (auto* settings = get (slot))
        settings->setFilterType (type);
}

void SoundSettingsList::setDurationKnobAffects (int parameter, int slot) noexcept
{
    if (auto* settings = get (slot))
        settings->setDurationKnobAffects (parameter);
}

void SoundSettingsList::setToggleModeIsOn (bool on, int slot) noexcept
{
    if (auto* settings = get (slot))
        settings->setToggleModeIsOn (on);
}

void SoundSettingsList::setMouseTriggerIsOn (bool on, int slot) noexcept
{
    if (auto* settings = get (slot))
        settings->setMouseTriggerIsOn (on);
}

void SoundSettingsList::setQuantiseFirstGrain (bool on, int slot) noexcept
{
    if (auto* settings = get (slot))
        settings->setQuantiseFirstGrain (on);
}

void SoundSettingsList::setQuantiseRateChanges (bool on, int slot) noexcept
{
    if (auto* settings = get (slot))
        settings->setQuantiseRateChanges (on);
}

void SoundSettingsList::setPitchTracksKeys (bool on, int slot) noexcept
{
    if (auto* settings = get (slot))
        settings->setPitchTracksKeys (on);
}

void SoundSettingsList::setMuted (bool on, int slot) noexcept
{
    // Mute is kept apart from solo and isSilent combines them, so unmuting a slot does not make it
    // sound while another is soloed.
    if (auto* settings = get (slot))
        settings->setMuted (on);
}

void SoundSettingsList::setSoloed (bool on, int slot) noexcept
{
    if (auto* settings = get (slot))
    {
        // Written directly as a friend, since SoundSettings has no solo setter that could leave
        // the other slots out of step.
        settings->soloed = on;
        updateSilencedBySolo();
    }
}

// Two passes, because a soloed slot late in the list also silences earlier ones. With three slots,
// soloing slot 1 silences 0 and 2; soloing 2 as well leaves only 0 silenced; with no solo, none
// is.
void SoundSettingsList::updateSilencedBySolo() noexcept
{
    bool anySoloed = false;

    for (auto& settings : slotSettings)
        anySoloed = anySoloed || settings->isSoloed();

    for (auto& settings : slotSettings)
        settings->silencedBySolo = anySoloed && ! settings->isSoloed();
}

void SoundSettingsList::setCurrentRange (double start, double end) noexcept
{
    getCurrent().setZoomRange (start, end);
}

SoundSettingsList::ToggleRanges SoundSettingsList::getToggleRanges() const noexcept
{
    ToggleRanges result;

    // Ranges are packed in slot order, so an entry's index is not its slot number. With default
    // keys and toggle mode on in slots 0 and 3, the result is 24-35, then 60-71, with size 2.
    for (auto& settings : slotSettings)
        if (settings->isToggleModeOn())
            result.ranges[(size_t) result.size++] = { settings->getNoteRangeMin(), settings->getNoteRangeMax() };

    return result;
}
