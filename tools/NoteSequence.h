#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// Notes to play, with time stamps in seconds.
namespace NoteSequence
{
    // A short phrase played when no notes are given.
    juce::MidiMessageSequence makeDefault();

    // "note:start:length[:velocity]" items separated by commas; note is a MIDI number or a
    // name such as C3 or F#4, times are seconds, velocity 1-127 (default 100).
    // Returns false and sets the error text for an item it cannot read.
    bool parse (const juce::String& text, juce::MidiMessageSequence& result, juce::String& error);

    // All tracks of a standard MIDI file merged, time stamps converted to seconds.
    bool readMidiFile (const juce::File& file, juce::MidiMessageSequence& result, juce::String& error);

    // The time of the last event, in seconds.
    double getEndTime (const juce::MidiMessageSequence& sequence);
}
