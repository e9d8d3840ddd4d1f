/*
 * Merges each block's host events with the editor's notes, then rewrites those in toggle ranges
 * according to which notes the voices are sounding. The keyboard state sees the events first and
 * the rewrite second. What the rewrite drops or inserts is queued in keyboardCorrections, which
 * the following call puts in front of its own input, so the key state lags the voices by one call.
 */
#include "engine/ToggleModeState.h"

#include "host/HostInterface.h"

namespace
{
    bool isInAnyRange (const SoundSettingsList::ToggleRanges& ranges, int note) noexcept
    {
        for (const auto& range : ranges)
            if (note >= range.low && note <= range.high)
                return true;

        return false;
    }

    // Read from the raw bytes: building a message from a long system-exclusive event would
    // allocate.
    bool isNoteEvent (const juce::MidiMessageMetadata& event) noexcept
    {
        // The length is tested first because isRelease reads data[2] once this has passed.
        return event.numBytes >= 3 && event.data[0] >= 0x80 && event.data[0] <= 0x9f;
    }

    bool isRelease (const juce::MidiMessageMetadata& event) noexcept
    {
        // A note-on with velocity 0 counts as a release: 0x93 0x3c 0x00 releases note 60 on
        // channel 4.
        return isNoteEvent (event) && (event.data[0] < 0x90 || event.data[2] == 0);
    }

    int channelOf (const juce::MidiMessageMetadata& event) noexcept   { return (event.data[0] & 0x0f) + 1; }
    int noteOf (const juce::MidiMessageMetadata& event) noexcept      { return event.data[1] & 0x7f; }

    void addAll (juce::MidiBuffer& destination, const juce::MidiBuffer& source, int atPosition)
    {
        for (const auto event : source)
            destination.addEvent (event.data, event.numBytes, atPosition);
    }
}

ToggleModeState::ToggleModeState (HostInterface& processor)
    : owner (processor)
{
    toggleOffEvents.reserve (eventCapacity);
    heldNoteEvents.reserve (eventCapacity);

    for (auto* buffer : { &keyboardCorrections, &keyboardInput, &output, &scratch })
        buffer->ensureSize (midiBufferBytes);
}

const juce::MidiBuffer& ToggleModeState::processNextMidiBuffer (const juce::MidiBuffer& blockMidi, int numSamples)
{
    keyboardInput.clear();

    // The exchange reads and lowers the flag in one step, so a reset counts once. Corrections from
    // before it would press keys that the reset let go.
    if (! discardCorrections.exchange (false))
        addAll (keyboardInput, keyboardCorrections, correctionPosition);

    keyboardCorrections.clear();

    for (const auto event : blockMidi)
        keyboardInput.addEvent (event.data, event.numBytes, event.samplePosition);

    // The last argument makes the state insert the notes queued by its noteOn and noteOff into
    // keyboardInput, so the output can be copied only afterwards.
    keyboardState.processNextMidiBuffer (keyboardInput, 0, numSamples, true);

    // The block's own events and the editor's, without the corrections in front.
    output.clear();

    for (const auto event : keyboardInput)
        if (event.samplePosition >= 0)
            output.addEvent (event.data, event.numBytes, event.samplePosition);

    processMidiBuffer (output);
    return output;
}

void ToggleModeState::processMidiBuffer (juce::MidiBuffer& buffer)
{
    if (buffer.isEmpty())
        return;

    const auto ranges = owner.soundSettingsList.getToggleRanges();

    if (ranges.size == 0)
        return;

    toggleOffEvents.clear();
    heldNoteEvents.clear();

    for (const auto event : buffer)
    {
        if (! isNoteEvent (event))
            continue;

        const int channel = channelOf (event);
        const int note = noteOf (event);

        // One entry however many toggle slots share the note.
        if (! isInAnyRange (ranges, note) || ! isNoteSounding (channel, note))
            continue;

        // The lists never grow on the audio thread: a flood beyond them passes unchanged.
        const bool release = isRelease (event);
        // Each list holds the opposite of what arrived: a swallowed release becomes a note-on, a
        // press of a sounding note becomes a note-off.
        auto& list = release ? heldNoteEvents : toggleOffEvents;

        if (list.size() < (size_t) eventCapacity)
            list.push_back ({ release ? juce::MidiMessage::noteOn (channel, note, 0.5f) : juce::MidiMessage::noteOff (channel, note),
                              event.samplePosition });
    }

    if (heldNoteEvents.empty() && toggleOffEvents.empty())
        return;

    // The held entries were made in buffer order, one per release: the next one to drop is
    // always the first remaining release that matches the next entry.
    scratch.clear();
    size_t nextHeld = 0;

    for (const auto event : buffer)
    {
        if (nextHeld < heldNoteEvents.size())
        {
            const auto& held = heldNoteEvents[nextHeld];

            // With releases of notes 60 and 64 both at sample 10, 64 is compared only once 60 has
            // been dropped.
            if (event.samplePosition == held.samplePosition && isRelease (event)
                 && channelOf (event) == held.message.getChannel()
                 && noteOf (event) == held.message.getNoteNumber())
            {
                ++nextHeld;
                continue;
            }
        }

        scratch.addEvent (event.data, event.numBytes, event.samplePosition);
    }

    for (const auto& held : heldNoteEvents)
        keyboardCorrections.addEvent (held.message, correctionPosition);

    // These follow the note-ons because a sounding note pressed and released in one block is in
    // both lists: its key must end up released, as its voice does.
    for (const auto& toggleOff : toggleOffEvents)
    {
        keyboardCorrections.addEvent (toggleOff.message, correctionPosition);
        scratch.addEvent (toggleOff.message, toggleOff.samplePosition + toggleOffDelay);
    }

    buffer.swapWith (scratch);
}

// A voice in its release tail does not count, so a press during the tail starts the note afresh
// instead of getting a note-off.
bool ToggleModeState::isNoteSounding (int midiChannel, int midiNoteNumber) const
{
    auto& synth = owner.synth;

    // The message thread may be adding or removing voices: the list is read under the lock.
    const juce::ScopedLock sl (synth.getLock());

    for (int i = 0; i < synth.getNumVoices(); ++i)
        if (auto* voice = dynamic_cast<BriskoVoice*> (synth.getVoice (i)))
            if (voice->getCurrentlyPlayingNote() == midiNoteNumber && voice->isPlayingChannel (midiChannel)
                 && ! voice->isReleasing())
                return true;

    return false;
}

void ToggleModeState::noteOn (int midiNoteNumber)
{
    if (juce::isPositiveAndBelow (midiNoteNumber, 128))
        keyboardState.noteOn (1, midiNoteNumber, editorVelocity);
}

void ToggleModeState::noteOff (int midiNoteNumber)
{
    if (juce::isPositiveAndBelow (midiNoteNumber, 128))
        keyboardState.noteOff (1, midiNoteNumber, editorVelocity);
}

// These note-offs pass through the rewrite too, which drops releases of sounding notes in toggle
// ranges, so the slot must have left those ranges before the next block. Keys that are not down
// produce no event.
void ToggleModeState::releaseHeldNotes (int lowestNote, int highestNote)
{
    lowestNote = juce::jlimit (0, 127, lowestNote);
    highestNote = juce::jlimit (0, 127, highestNote);

    for (int channel = 1; channel <= 16; ++channel)
        for (int note = lowestNote; note <= highestNote; ++note)
            keyboardState.noteOff (channel, note, 0.0f);
}

void ToggleModeState::resetKeyboard()
{
    keyboardState.reset();
    heldKeys.clear();
    // Only the block processing touches keyboardCorrections, so the reset leaves a flag for its
    // next call instead of clearing the queue here.
    discardCorrections = true;
}
