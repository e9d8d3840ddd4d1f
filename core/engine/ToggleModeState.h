#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include "engine/KeyboardKeys.h"

#include <atomic>
#include <vector>

class HostInterface;

/** The MIDI keyboard state through which the editor plays notes, and the rewrite that makes
    slots in toggle mode latch their notes: a press starts a note that keeps sounding until
    the key is pressed again.

    The keyboard state's lock is its own, and only its processNextMidiBuffer takes it for a
    whole block; so what the rewrite changes about the keys (a swallowed release shows the
    key held again, an inserted note-off releases it) reaches the keyboard state in the
    next block's call, ahead of that block's events.
*/
class ToggleModeState
{
public:
    struct ToggleNoteEvent
    {
        juce::MidiMessage message;
        int samplePosition = 0;     // of the event that caused it
    };

    static constexpr float editorVelocity = 70.0f / 127.0f;

    /** Inserted note-offs follow the press that caused them by this many samples. */
    static constexpr int toggleOffDelay = 2;

    explicit ToggleModeState (HostInterface& processor);

    /** Audio thread, once per block: the keyboard state follows the block's notes and adds
        the editor's, then the toggle rewrite. Returns the events for the synthesiser, held in
        storage of this object's own, so a small host buffer never replaces it.
    */
    const juce::MidiBuffer& processNextMidiBuffer (const juce::MidiBuffer& blockMidi, int numSamples);

    /** A voice plays the note on the channel and has not been released. */
    bool isNoteSounding (int midiChannel, int midiNoteNumber) const;

    /** The editor's notes: channel 1, velocity 70/127, played in the next block. */
    void noteOn (int midiNoteNumber);
    void noteOff (int midiNoteNumber);

    /** Every key of the range held on any channel gets a note-off in the next block; for a
        slot leaving toggle mode, whose latched notes may sit on any channel.
    */
    void releaseHeldNotes (int lowestNote, int highestNote);

    /** All keys up and the editor's queued notes dropped. */
    void resetKeyboard();

    juce::MidiKeyboardState keyboardState;

    /** The keys held on keyboardState, for the editor. */
    KeyboardKeys heldKeys { keyboardState };

private:
    /** The toggle rewrite: in toggle-mode key ranges, a press of a sounding note gets a
        note-off two samples later, and the release of a sounding note is removed. The result
        swaps storage with scratch, so the buffer must be one of this object's own.
    */
    void processMidiBuffer (juce::MidiBuffer& buffer);

    static constexpr int eventCapacity = 128;
    static constexpr int midiBufferBytes = 8192;

    /** Where keyboard corrections sit in the keyboard's input: before the block, so the
        synthesiser never reads them.
    */
    static constexpr int correctionPosition = -1;

    HostInterface& owner;
    std::vector<ToggleNoteEvent> toggleOffEvents;
    std::vector<ToggleNoteEvent> heldNoteEvents;
    juce::MidiBuffer keyboardCorrections, keyboardInput, output, scratch;
    std::atomic<bool> discardCorrections { false };

    JUCE_DECLARE_NON_COPYABLE (ToggleModeState)
};
