/*
 * Derives a slot's starting values from its index and limits what is written later. The name is a
 * string and needs the spin lock; the other settings are separate atomics, so a reader may see new
 * values beside old ones during a reset.
 */
#include "slots/SoundSettings.h"

#include <cmath>
#include <utility>

SoundSettings::SoundSettings (int slotIndex)
    : slot (slotIndex)
{
    resetToDefaults();
}

void SoundSettings::resetToDefaults()
{
    setName (defaultName (slot));

    // Slot 0 plays keys 24-35, and each further slot the octave above.
    setCentreNote (24 + 12 * slot);
    // The setters limit these notes: slot 8 gets 120-127 instead of 120-131, and from slot 9 all
    // three are 127.
    setNoteRangeMin (24 + 12 * slot);
    setNoteRangeMax (35 + 12 * slot);
    semitonesTune = 0;
    centsTune = 0;
    filterType = 0;
    durationKnobAffects = defaultDurationParameter;
    toggleModeIsOn = false;
    mouseTriggerIsOn = true;
    muted = false;
    soloed = false;
    silencedBySolo = false;
    quantiseFirstGrain = true;
    quantiseRateChanges = true;
    pitchTracksKeys = true;
    zoomStart = 0.0;
    zoomEnd = 1.0;
}

int SoundSettings::limitDurationParameter (int parameter) noexcept
{
    if (parameter < firstDurationParameter || parameter > lastDurationParameter)
        return defaultDurationParameter;

    return parameter;
}

juce::String SoundSettings::getName() const
{
    const juce::SpinLock::ScopedLockType sl (nameLock);
    return name;
}

void SoundSettings::setName (const juce::String& newName)
{
    const juce::SpinLock::ScopedLockType sl (nameLock);
    name = newName;
}

void SoundSettings::setZoomRange (double start, double end) noexcept
{
    // NaN fails every comparison, so the limiting and swap below would let it through; the old
    // window stays instead.
    if (! std::isfinite (start) || ! std::isfinite (end))
        return;

    start = juce::jlimit (0.0, 1.0, start);
    end = juce::jlimit (0.0, 1.0, end);

    if (end < start)
        std::swap (start, end);

    zoomStart = start;
    zoomEnd = end;
}
