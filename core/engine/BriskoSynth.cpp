/*
 * Extends JUCE's synthesiser with its own note start, voice stealing and batched filtering. A
 * note-on starts one voice for each slot sound that has audio and accepts the note, and when no
 * voice is free the stealing code picks one by age and pitch. Rendering goes in segments: the
 * voices render, their channels are filtered together, then each voice finishes its segment.
 */
#include "engine/BriskoSynth.h"

namespace
{
    // Start order; voices that started together (or never) keep their order in the list.
    bool startedEarlier (const juce::SynthesiserVoice& a, int indexOfA,
                         const juce::SynthesiserVoice& b, int indexOfB) noexcept
    {
        // The index breaks ties, so two different voices always have a definite order.
        // findNextUsableByAge depends on that: with equal start times, voice 0 comes first and
        // voice 1 next, where a plain time comparison would pass over voice 1.
        if (a.wasStartedBefore (b))
            return true;

        if (b.wasStartedBefore (a))
            return false;

        return indexOfA < indexOfB;
    }
}

void BriskoSynth::noteOn (int midiChannel, int midiNoteNumber, float velocity)
{
    // The lock is re-entrant, so findVoiceToSteal can take it again further down this call.
    const juce::ScopedLock sl (lock);

    for (auto* sound : sounds)
    {
        auto* slotSound = dynamic_cast<BriskoSound*> (sound);

        if (slotSound == nullptr || ! slotSound->hasLiveBuffer()
             || ! sound->appliesToNote (midiNoteNumber) || ! sound->appliesToChannel (midiChannel))
            continue;

        // A key pressed again while its last note fades: that fade restarts from where it is,
        // and a new voice takes the note. Held voices of the note keep playing beside it.
        for (int i = voices.size(); --i >= 0;)
        {
            auto* voice = dynamic_cast<BriskoVoice*> (voices.getUnchecked (i));

            if (voice != nullptr && voice->getCurrentlyPlayingNote() == midiNoteNumber
                 && voice->isPlayingChannel (midiChannel) && voice->isReleasing())
                voice->stopNote (0.0f, true);
        }

        auto* voice = findFreeVoice (sound, midiChannel, midiNoteNumber, isNoteStealingEnabled());

        // A stolen voice fades its old note out under the new one rather than cutting it.
        if (auto* stolen = dynamic_cast<BriskoVoice*> (voice); stolen != nullptr && stolen->isVoiceActive())
            stolen->finishNoteWithFade();

        // The fade has to be set up before this call, because JUCE's startVoice stops a voice that
        // still has a sound without a tail. With stealing off and no free voice, voice is null and
        // startVoice does nothing.
        startVoice (voice, sound, midiChannel, midiNoteNumber, velocity);
    }
}

void BriskoSynth::renderVoices (juce::AudioBuffer<float>& output, int startSample, int numSamples)
{
    while (numSamples > 0)
    {
        // No voice can accumulate more than accumulatorCapacity samples at a time, so a block 10
        // samples longer than that takes two segments, the second of 10.
        const int segment = juce::jmin (numSamples, BriskoVoice::accumulatorCapacity);
        int numChannels = 0;

        for (auto* voice : voices)
        {
            auto* briskoVoice = dynamic_cast<BriskoVoice*> (voice);

            if (briskoVoice == nullptr)
            {
                voice->renderNextBlock (output, startSample, segment);
                continue;
            }

            const int rendered = briskoVoice->renderSegment (output, startSample, segment);

            // A voice whose start delay ends inside the segment has fewer samples to filter.
            if (rendered < segment)
            {
                if (rendered > 0)
                    briskoVoice->filterAlone (rendered);

                continue;
            }

            // Each voice may add two channels, so a batch without room for both is filtered first
            // and its entries are reused.
            if (numChannels + 2 > maxFilterChannels)
            {
                VoiceFilterBank::process (filterChannels.data(), numChannels, segment);
                numChannels = 0;
            }

            numChannels += briskoVoice->addFilterChannels (filterChannels.data() + numChannels);
        }

        // Filters the last, partly filled batch; numChannels is 0 when no voice filled the
        // segment. It has to come before finishSegment, which completes the voices from their
        // filtered samples.
        VoiceFilterBank::process (filterChannels.data(), numChannels, segment);

        // Voices that rendered less than the segment, or nothing, are finished too. The flag is
        // true only for the block's last segment.
        for (auto* voice : voices)
            if (auto* briskoVoice = dynamic_cast<BriskoVoice*> (voice))
                briskoVoice->finishSegment (output, segment == numSamples);

        startSample += segment;
        numSamples -= segment;
    }
}

void BriskoSynth::handleController (int midiChannel, int controllerNumber, int controllerValue)
{
    switch (controllerNumber)
    {
        // MIDI pedals count as down from 64 upwards, so 63 releases the pedal.
        case 64:  handleSustainPedal (midiChannel, controllerValue >= 64); break;
        case 66:  handleSostenutoPedal (midiChannel, controllerValue >= 64); break;
        case 67:  handleSoftPedal (midiChannel, controllerValue >= 64); break;
        default:  break;
    }

    // Every voice keeps every controller, so a note started on any channel reads it at once.
    const juce::ScopedLock sl (lock);

    for (int i = voices.size(); --i >= 0;)
        voices.getUnchecked (i)->controllerMoved (controllerNumber, controllerValue);
}

juce::SynthesiserVoice* BriskoSynth::findVoiceToSteal (juce::SynthesiserSound* soundToPlay,
                                                      int, int midiNoteNumber) const
{
    // Called when no usable voice is idle. The first pass finds the lowest, highest and oldest
    // voice, and the second goes from the oldest towards the newest to choose.
    const juce::ScopedLock sl (lock);

    int numUsable = 0;
    int oldest = -1;
    juce::SynthesiserVoice* low = nullptr;
    juce::SynthesiserVoice* top = nullptr;

    // Released voices are protected as well: a fading bass note still holds the chord.
    for (int i = 0; i < voices.size(); ++i)
    {
        auto* voice = voices.getUnchecked (i);

        if (! voice->canPlaySound (soundToPlay))
            continue;

        ++numUsable;
        const int note = voice->getCurrentlyPlayingNote();

        if (low == nullptr || note < low->getCurrentlyPlayingNote())
            low = voice;

        if (top == nullptr || note > top->getCurrentlyPlayingNote())
            top = voice;

        if (oldest < 0 || startedEarlier (*voice, i, *voices.getUnchecked (oldest), oldest))
            oldest = i;
    }

    if (numUsable == 0)
        return nullptr;

    juce::SynthesiserVoice* unprotected = nullptr;
    int candidate = -1;

    // The newest voices are never reached here. With notes 36, 52, 64 and 79 from oldest to newest
    // and a new note 60, 36 and 79 are protected as lowest and highest, so 52 goes if it is old
    // enough to be reached.
    for (int rank = 0; rank < numUsable - numProtectedNewestVoices; ++rank)
    {
        candidate = findNextUsableByAge (soundToPlay, candidate);

        if (candidate < 0)
            break;

        auto* voice = voices.getUnchecked (candidate);

        // The same note wins at once, even if it is the lowest or highest.
        if (voice->getCurrentlyPlayingNote() == midiNoteNumber)
            return voice;

        if (unprotected == nullptr && voice != low && voice != top)
            unprotected = voice;
    }

    // With few voices, every one reached may be the lowest or highest; the oldest then goes
    // regardless, so a usable voice is always returned.
    return unprotected != nullptr ? unprotected : voices.getUnchecked (oldest);
}

// Returns the oldest usable voice that started after previous, or the oldest of all for -1, and -1
// when none is left. Repeated calls walk the voices by age without sorting or allocating.
int BriskoSynth::findNextUsableByAge (juce::SynthesiserSound* soundToPlay, int previous) const
{
    int next = -1;

    for (int i = 0; i < voices.size(); ++i)
    {
        auto* voice = voices.getUnchecked (i);

        if (! voice->canPlaySound (soundToPlay))
            continue;

        // This also rules out previous itself, as no voice started earlier than itself, so the
        // walk always moves on.
        if (previous >= 0 && ! startedEarlier (*voices.getUnchecked (previous), previous, *voice, i))
            continue;

        if (next < 0 || startedEarlier (*voice, i, *voices.getUnchecked (next), next))
            next = i;
    }

    return next;
}
