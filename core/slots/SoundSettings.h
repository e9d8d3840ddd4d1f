#pragma once

#include <juce_core/juce_core.h>

#include "queues/RelaxedAtomic.h"

/** One slot's settings that are not host parameters: name, key map, tuning, filter type,
    playback switches, mute and solo, and the waveform's zoom window.

    The message thread and the preset load thread write them while the audio thread reads
    the key map, tuning, filter type and switches, so every number and switch is a relaxed
    atomic. The setters keep values that index tables in range, whatever a document held.
*/
class SoundSettings
{
public:
    static constexpr int lowestNote = 0;
    static constexpr int highestNote = 127;
    static constexpr int numFilterTypes = 4;
    static constexpr int firstDurationParameter = 15;    // grain attack
    static constexpr int lastDurationParameter = 18;     // grain length multiply
    static constexpr int defaultDurationParameter = 16;  // grain release

    /** The settings of a new slot with this index. */
    explicit SoundSettings (int slot = 0);

    /** Back to the settings of a new slot of the same index. */
    void resetToDefaults();

    static juce::String defaultName (int slot)              { return "Slot " + juce::String (slot + 1); }

    /** A note number limited to 0-127. */
    static int limitNote (int note) noexcept                { return juce::jlimit (lowestNote, highestNote, note); }

    /** A filter type limited to 0-3. */
    static int limitFilterType (int type) noexcept          { return juce::jlimit (0, numFilterTypes - 1, type); }

    /** A grain-envelope parameter number 15-18; any other number gives 16. */
    static int limitDurationParameter (int parameter) noexcept;

    int getSlot() const noexcept                            { return slot; }

    juce::String getName() const;
    void setName (const juce::String& newName);

    int getCentreNote() const noexcept                      { return centreNote; }
    int getNoteRangeMin() const noexcept                    { return noteRangeMin; }
    int getNoteRangeMax() const noexcept                    { return noteRangeMax; }
    int getSemitonesTune() const noexcept                   { return semitonesTune; }
    int getCentsTune() const noexcept                       { return centsTune; }
    int getFilterType() const noexcept                      { return filterType; }
    int getDurationKnobAffects() const noexcept             { return durationKnobAffects; }

    void setCentreNote (int note) noexcept                  { centreNote = limitNote (note); }
    void setNoteRangeMin (int note) noexcept                { noteRangeMin = limitNote (note); }
    void setNoteRangeMax (int note) noexcept                { noteRangeMax = limitNote (note); }
    void setSemitonesTune (int semitones) noexcept          { semitonesTune = semitones; }
    void setCentsTune (int cents) noexcept                  { centsTune = cents; }
    void setFilterType (int type) noexcept                  { filterType = limitFilterType (type); }
    void setDurationKnobAffects (int parameter) noexcept    { durationKnobAffects = limitDurationParameter (parameter); }

    /** True when the note lies within noteRangeMin..noteRangeMax, both included. */
    bool isInKeyRange (int note) const noexcept             { return note >= noteRangeMin && note <= noteRangeMax; }

    bool isToggleModeOn() const noexcept                    { return toggleModeIsOn; }
    bool isMouseTriggerOn() const noexcept                  { return mouseTriggerIsOn; }
    bool isMuted() const noexcept                           { return muted; }
    bool isSoloed() const noexcept                          { return soloed; }
    bool isSilencedBySolo() const noexcept                  { return silencedBySolo; }
    bool isQuantisingFirstGrain() const noexcept            { return quantiseFirstGrain; }
    bool isQuantisingRateChanges() const noexcept           { return quantiseRateChanges; }
    bool doesPitchTrackKeys() const noexcept                { return pitchTracksKeys; }

    /** Muted, or silenced because another slot is soloed. */
    bool isSilent() const noexcept                          { return muted || silencedBySolo; }

    void setToggleModeIsOn (bool on) noexcept               { toggleModeIsOn = on; }
    void setMouseTriggerIsOn (bool on) noexcept             { mouseTriggerIsOn = on; }
    void setMuted (bool on) noexcept                        { muted = on; }
    void setQuantiseFirstGrain (bool on) noexcept           { quantiseFirstGrain = on; }
    void setQuantiseRateChanges (bool on) noexcept          { quantiseRateChanges = on; }
    void setPitchTracksKeys (bool on) noexcept              { pitchTracksKeys = on; }

    double getZoomStart() const noexcept                    { return zoomStart; }
    double getZoomEnd() const noexcept                      { return zoomEnd; }
    void setZoomRange (double start, double end) noexcept;

private:
    // Solo is set through the list, which keeps every slot's silencedBySolo in step.
    friend class SoundSettingsList;

    const int slot;
    juce::String name;
    juce::SpinLock nameLock;
    RelaxedAtomic<int> centreNote, noteRangeMin, noteRangeMax;
    RelaxedAtomic<int> semitonesTune, centsTune;
    RelaxedAtomic<int> filterType, durationKnobAffects;
    RelaxedAtomic<bool> toggleModeIsOn, mouseTriggerIsOn;
    RelaxedAtomic<bool> muted, soloed, silencedBySolo;
    RelaxedAtomic<bool> quantiseFirstGrain, quantiseRateChanges, pitchTracksKeys;
    RelaxedAtomic<double> zoomStart, zoomEnd;

    JUCE_DECLARE_NON_COPYABLE (SoundSettings)
};
