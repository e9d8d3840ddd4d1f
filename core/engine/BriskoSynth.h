#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include "engine/BriskoSound.h"
#include "engine/BriskoVoice.h"

#include <array>

/** The engine's synthesiser: the framework's synthesiser with its own rules for which
    sounds a note starts, how controllers reach the voices and which voice is stolen, and a
    render that runs the filters of all its voices side by side (VoiceFilterBank).

    Its lock is held for every render; the message thread and the preset load thread take it
    only to add, remove, resize or empty voices and to add sounds.
*/
class BriskoSynth : public juce::Synthesiser
{
public:
    /** The voices stealing leaves alone while more than this many can play the sound. */
    static constexpr int numProtectedNewestVoices = 6;

    BriskoSynth() = default;

    /** One voice for every sound that holds audio and whose key range takes the note, in
        sound order. Voices still releasing this note on this channel are released again first.
    */
    void noteOn (int midiChannel, int midiNoteNumber, float velocity) override;

    /** Pedals on the message's channel, then every voice hears the controller, whatever its
        channel and whether or not it plays.
    */
    void handleController (int midiChannel, int controllerNumber, int controllerValue) override;

    const juce::CriticalSection& getLock() const noexcept   { return lock; }

protected:
    /** Each voice renders up to its filters, the filters of all voices that rendered the
        whole segment run together, then each voice finishes; in segments of at most 4096
        samples.
    */
    void renderVoices (juce::AudioBuffer<float>& output, int startSample, int numSamples) override;

    /** Among all but the six newest usable voices: the oldest playing the note, else the
        oldest that holds neither the lowest nor the highest note; failing both, the oldest.
        Never allocates.
    */
    juce::SynthesiserVoice* findVoiceToSteal (juce::SynthesiserSound* soundToPlay,
                                              int midiChannel, int midiNoteNumber) const override;

private:
    // The index of the usable voice started next after the one at previous (-1: the oldest);
    // walking the list this way needs no storage.
    int findNextUsableByAge (juce::SynthesiserSound* soundToPlay, int previous) const;

    // The channels the filter bank runs at once; more voices are filtered in several runs.
    static constexpr int maxFilterChannels = 64;
    std::array<VoiceFilterBank::Channel, maxFilterChannels> filterChannels;

    JUCE_DECLARE_NON_COPYABLE (BriskoSynth)
};
