#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// What the render program plays, as MIDI events with time stamps in seconds, on channel 1.
namespace NoteSequence
{
    // A short phrase played when no notes are given.
    juce::MidiMessageSequence makeDefault();

    // A MIDI note number 0-127, or a name with an octave such as C3, F#4 or Bb-1 (C3 = 60).
    // -1 when the text is neither.
    int parseNote (const juce::String& text);

    // Each parser reads a comma-separated list, adds its events to the sequence and returns
    // true, or leaves the sequence as it was and sets the error text for the first item it
    // cannot read.

    // "note:start:length[:velocity]": seconds, velocity 1-127 (default 100).
    bool addNotes (const juce::String& text, juce::MidiMessageSequence& sequence, juce::String& error);

    // "controller:value[:time]": controller 0-127, value 0-127, time in seconds (default 0).
    bool addControllers (const juce::String& text, juce::MidiMessageSequence& sequence, juce::String& error);

    // "start:length": the sustain pedal (controller 64) held down for that many seconds.
    bool addSustain (const juce::String& text, juce::MidiMessageSequence& sequence, juce::String& error);

    // All tracks of a standard MIDI file, merged, time stamps converted to seconds.
    bool addMidiFile (const juce::File& file, juce::MidiMessageSequence& sequence, juce::String& error);

    // The time of the last event, in seconds.
    double getEndTime (const juce::MidiMessageSequence& sequence);
}
