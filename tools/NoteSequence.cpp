/*
 * Builds MIDI sequences, timed in seconds, from comma-separated lists, from a MIDI file or from a
 * built-in phrase. The list parsers differ only in the small reader each passes to addItems, which
 * splits the text, lets the reader add events to a copy and swaps the copy in once every item was
 * read. Whatever the source, the note-ons are matched with their note-offs at the end, so sources
 * can be added one after another to the same sequence.
 */
#include "NoteSequence.h"

#include "PlainNumbers.h"

namespace
{
    constexpr int sustainPedal = 64;

    // Leaves the pair unmatched; the caller runs updateMatchedPairs once all notes are in. The
    // velocity must be above 0, as a note-on with velocity 0 means note-off in MIDI.
    void addNote (juce::MidiMessageSequence& sequence, int note, double start, double length, int velocity)
    {
        sequence.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity).withTimeStamp (start));
        sequence.addEvent (juce::MidiMessage::noteOff (1, note).withTimeStamp (start + length));
    }

    // A note name with an octave, C3 being MIDI note 60.
    int parseNoteName (const juce::String& text)
    {
        static const char* const letters = "CDEFGAB";
        // Semitones above C, in the order of the letters above.
        static const int pitchClasses[] = { 0, 2, 4, 5, 7, 9, 11 };
        const auto upper = text.toUpperCase();
        const int letter = upper.isNotEmpty() ? juce::String (letters).indexOfChar (upper[0]) : -1;

        if (letter < 0)
            return -1;

        int pitchClass = pitchClasses[letter];
        auto octaveText = upper.substring (1);

        if (octaveText.startsWithChar ('#'))
            ++pitchClass;
        else if (octaveText.startsWithChar ('B'))
            --pitchClass;

        if (octaveText.startsWithChar ('#') || octaveText.startsWithChar ('B'))
            octaveText = octaveText.substring (1);

        int octave = 0;

        // A plus sign before the octave is refused, and the bound on the octave keeps the sum
        // below small.
        if (! octaveText.startsWithChar ('+') && PlainNumbers::readInteger (octaveText, octave) && std::abs (octave) <= 10)
        {
            // C3 gives (3 + 2) * 12 + 0 = 60 and Bb-1 gives 12 + 10 = 22. Accidentals may cross
            // the octave, as Cb3 = 59 does, but Cb-2 (-1) and G#8 (128) fall outside MIDI's range.
            const int note = (octave + 2) * 12 + pitchClass;
            return juce::isPositiveAndBelow (note, 128) ? note : -1;
        }

        return -1;
    }

    bool readTime (const juce::String& text, double& seconds)
    {
        // From 0 to 24 hours, both included.
        return PlainNumbers::read (text, seconds) && seconds >= 0.0 && seconds <= 24.0 * 3600.0;
    }

    bool readMidiValue (const juce::String& text, int& value, int lowest)
    {
        return PlainNumbers::readInteger (text, value) && value >= lowest && value <= 127;
    }

    // Reads every item with the given reader into a copy, so a bad item changes nothing.
    template <typename ItemReader>
    bool addItems (const juce::String& text, juce::MidiMessageSequence& sequence, juce::String& error,
                   const juce::String& what, const juce::String& form, ItemReader readItem)
    {
        auto items = juce::StringArray::fromTokens (text, ",", "");
        items.trim();
        // Empty items are dropped, so a stray or trailing comma does no harm.
        items.removeEmptyStrings();

        if (items.isEmpty())
        {
            error = "no " + what + " in \"" + text + "\" (expected " + form + ")";
            return false;
        }

        auto result = sequence;

        for (auto& item : items)
        {
            auto fields = juce::StringArray::fromTokens (item, ":", "");
            // Empty fields are kept, unlike empty items, because a field's meaning depends on its
            // position.
            fields.trim();

            if (! readItem (fields, result))
            {
                error = "cannot read \"" + item + "\" (expected " + form + ")";
                return false;
            }
        }

        // Matching runs over old and new events together. Where a note starts again before its
        // note-off, the framework adds a note-off at the second start.
        result.updateMatchedPairs();
        sequence.swapWith (result);
        return true;
    }
}

int NoteSequence::parseNote (const juce::String& text)
{
    int note = -1;

    // Text that reads as an integer is settled here: "128" is refused, not tried as a name.
    if (PlainNumbers::readInteger (text, note))
        return juce::isPositiveAndBelow (note, 128) ? note : -1;

    return parseNoteName (text.trim());
}

juce::MidiMessageSequence NoteSequence::makeDefault()
{
    juce::MidiMessageSequence sequence;
    const int notes[] = { 48, 55, 60, 64, 67 };

    // The notes enter half a second apart and pile up into a chord: the first sounds from 0 to 3.0
    // s, the last from 2.0 to 3.4 s.
    for (int i = 0; i < 5; ++i)
        addNote (sequence, notes[i], i * 0.5, 3.0 - i * 0.4, 100);

    sequence.updateMatchedPairs();
    return sequence;
}

bool NoteSequence::addNotes (const juce::String& text, juce::MidiMessageSequence& sequence, juce::String& error)
{
    return addItems (text, sequence, error, "notes", "note:start:length[:velocity], e.g. C3:0:1.5:100",
                     [] (const juce::StringArray& fields, juce::MidiMessageSequence& result)
                     {
                         // Reading the first field before counting them is fine, as a StringArray
                         // gives an empty string for an index it lacks.
                         const int note = parseNote (fields[0]);
                         double start = 0.0, length = 0.0;
                         int velocity = 100;

                         // Without a fourth field the velocity stays 100.
                         if (fields.size() < 3 || fields.size() > 4 || note < 0
                             || ! readTime (fields[1], start) || ! readTime (fields[2], length) || length <= 0.0
                             || (fields.size() == 4 && ! readMidiValue (fields[3], velocity, 1)))
                             return false;

                         addNote (result, note, start, length, velocity);
                         return true;
                     });
}

bool NoteSequence::addControllers (const juce::String& text, juce::MidiMessageSequence& sequence, juce::String& error)
{
    return addItems (text, sequence, error, "controllers", "controller:value[:time], e.g. 1:64:0.5",
                     [] (const juce::StringArray& fields, juce::MidiMessageSequence& result)
                     {
                         int controller = 0, value = 0;
                         double time = 0.0;

                         if (fields.size() < 2 || fields.size() > 3
                             || ! readMidiValue (fields[0], controller, 0) || ! readMidiValue (fields[1], value, 0)
                             || (fields.size() == 3 && ! readTime (fields[2], time)))
                             return false;

                         // Without a third field the time is still 0, so the value is set from the
                         // start.
                         result.addEvent (juce::MidiMessage::controllerEvent (1, controller, value).withTimeStamp (time));
                         return true;
                     });
}

bool NoteSequence::addSustain (const juce::String& text, juce::MidiMessageSequence& sequence, juce::String& error)
{
    return addItems (text, sequence, error, "pedal presses", "start:length, e.g. 0.5:2",
                     [] (const juce::StringArray& fields, juce::MidiMessageSequence& result)
                     {
                         double start = 0.0, length = 0.0;

                         if (fields.size() != 2 || ! readTime (fields[0], start) || ! readTime (fields[1], length)
                             || length <= 0.0)
                             return false;

                         // "0.5:2" presses the pedal at 0.5 s and lets it go at 2.5 s.
                         result.addEvent (juce::MidiMessage::controllerEvent (1, sustainPedal, 127).withTimeStamp (start));
                         result.addEvent (juce::MidiMessage::controllerEvent (1, sustainPedal, 0).withTimeStamp (start + length));
                         return true;
                     });
}

bool NoteSequence::addMidiFile (const juce::File& file, juce::MidiMessageSequence& sequence, juce::String& error)
{
    juce::FileInputStream stream (file);
    juce::MidiFile midiFile;

    if (! stream.openedOk())
    {
        error = "cannot read the MIDI file " + file.getFullPathName();
        return false;
    }

    if (! midiFile.readFrom (stream))
    {
        error = file.getFullPathName() + " is not a standard MIDI file";
        return false;
    }

    // Must come before the merge: ticks become seconds through this file's own tempo events and
    // resolution, which the merged sequence knows nothing of.
    midiFile.convertTimestampTicksToSeconds();

    for (int track = 0; track < midiFile.getNumTracks(); ++track)
        sequence.addSequence (*midiFile.getTrack (track), 0.0);

    sequence.updateMatchedPairs();
    return true;
}

double NoteSequence::getEndTime (const juce::MidiMessageSequence& sequence)
{
    // Events are held in time order, so the last one's time is the end; an empty sequence ends at
    // 0.
    return sequence.getNumEvents() > 0 ? sequence.getEndTime() : 0.0;
}
