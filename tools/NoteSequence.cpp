#include "NoteSequence.h"

namespace
{
    void addNote (juce::MidiMessageSequence& sequence, int note, double start, double length, int velocity)
    {
        sequence.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity).withTimeStamp (start));
        sequence.addEvent (juce::MidiMessage::noteOff (1, note).withTimeStamp (start + length));
    }

    // A note name with an octave, C3 being MIDI note 60.
    int parseNoteName (const juce::String& text)
    {
        static const char* const names[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
        const auto upper = text.toUpperCase();

        for (int pitchClass = 11; pitchClass >= 0; --pitchClass)
        {
            const juce::String name (names[pitchClass]);

            if (! upper.startsWith (name))
                continue;

            const auto octaveText = upper.substring (name.length());

            if (octaveText.isEmpty() || ! octaveText.trimCharactersAtStart ("-").containsOnly ("0123456789"))
                return -1;

            const int note = (octaveText.getIntValue() + 2) * 12 + pitchClass;
            return juce::isPositiveAndBelow (note, 128) ? note : -1;
        }

        return -1;
    }

    int parseNote (const juce::String& text)
    {
        if (text.containsOnly ("0123456789") && text.isNotEmpty())
        {
            const int note = text.getIntValue();
            return juce::isPositiveAndBelow (note, 128) ? note : -1;
        }

        return parseNoteName (text);
    }

    bool isNumber (const juce::String& text)
    {
        return text.isNotEmpty() && text.containsOnly ("0123456789.") && text.indexOfChar ('.') == text.lastIndexOfChar ('.');
    }
}

juce::MidiMessageSequence NoteSequence::makeDefault()
{
    juce::MidiMessageSequence sequence;
    const int notes[] = { 48, 55, 60, 64, 67 };

    for (int i = 0; i < 5; ++i)
        addNote (sequence, notes[i], i * 0.5, 3.0 - i * 0.4, 100);

    sequence.updateMatchedPairs();
    return sequence;
}

bool NoteSequence::parse (const juce::String& text, juce::MidiMessageSequence& result, juce::String& error)
{
    juce::MidiMessageSequence sequence;
    auto items = juce::StringArray::fromTokens (text, ",", "");
    items.trim();
    items.removeEmptyStrings();

    if (items.isEmpty())
    {
        error = "No notes in \"" + text + "\"";
        return false;
    }

    for (auto& item : items)
    {
        auto fields = juce::StringArray::fromTokens (item, ":", "");
        fields.trim();

        const int note = fields.size() >= 3 ? parseNote (fields[0]) : -1;
        const bool timesValid = fields.size() >= 3 && isNumber (fields[1]) && isNumber (fields[2]);
        const int velocity = fields.size() >= 4 && fields[3].containsOnly ("0123456789") ? fields[3].getIntValue() : 100;

        if (note < 0 || ! timesValid || fields.size() > 4 || velocity < 1 || velocity > 127
            || fields[2].getDoubleValue() <= 0.0)
        {
            error = "Cannot read the note \"" + item + "\" (expected note:start:length[:velocity])";
            return false;
        }

        addNote (sequence, note, fields[1].getDoubleValue(), fields[2].getDoubleValue(), velocity);
    }

    sequence.updateMatchedPairs();
    result = sequence;
    return true;
}

bool NoteSequence::readMidiFile (const juce::File& file, juce::MidiMessageSequence& result, juce::String& error)
{
    juce::FileInputStream stream (file);
    juce::MidiFile midiFile;

    if (! stream.openedOk() || ! midiFile.readFrom (stream))
    {
        error = "Cannot read the MIDI file " + file.getFullPathName();
        return false;
    }

    midiFile.convertTimestampTicksToSeconds();

    juce::MidiMessageSequence sequence;

    for (int track = 0; track < midiFile.getNumTracks(); ++track)
        sequence.addSequence (*midiFile.getTrack (track), 0.0);

    sequence.updateMatchedPairs();
    result = sequence;
    return true;
}

double NoteSequence::getEndTime (const juce::MidiMessageSequence& sequence)
{
    return sequence.getNumEvents() > 0 ? sequence.getEndTime() : 0.0;
}
