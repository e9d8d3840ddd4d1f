/*
 * Turns the command line into the settings of one render and holds the help text. The parser walks
 * the arguments once from left to right, checks each value and input file as it meets it, and
 * returns the first problem as text, or an empty string when all is well. Notes, MIDI files,
 * controller moves and pedal spans all collect in one event sequence, from which the events to
 * play and the render's length are worked out on request. Parameter settings are only recorded,
 * since no plug-in is at hand here to check their names or values.
 */
#include "RenderOptions.h"

#include "NoteSequence.h"
#include "PlainNumbers.h"
#include "slots/SlotAudioFormats.h"

#include <juce_audio_formats/juce_audio_formats.h>

// A raw string, so line breaks and indentation appear as typed. The ranges it states are enforced
// separately in parse; change both together.
const char* const RenderOptions::usage =
R"(usage: brisko-render [options]

Plays notes through The Brisko, loaded the way a VST host loads it, and writes a WAV file.
With no options it makes a sample of its own for slot 1, plays a short phrase and writes
brisko-render.wav. Times are in seconds; notes are MIDI numbers or names, C3 = 60.

The sound
  --state FILE           restore a saved host state or a .bsk preset first
  --sample FILE          play this audio file (WAV, AIFF, FLAC, Ogg Vorbis, MP3) from slot 1.
                         After --state the slot keeps the state's keys; otherwise every key
                         plays it, C3 at the file's own pitch
  --key-range LOW:HIGH   the keys that play the sample, e.g. C1:C5 or 36:84
  --centre-note NOTE     the key that plays the sample at its own pitch
  --no-sample            play the slots as the plug-in or the state has them
  --set NAME=VALUE       set a parameter to a value in its own units, as a host shows it:
                         --set "s1 Filter cutoff=800Hz" --set "s1 Grain rate=0.05".
                         NAME is the host's name (slot s1 to s8, then the parameter) or its
                         index; a value outside the parameter's range is refused. Repeatable
  --set-normalised NAME=POSITION
                         set a parameter's knob position, 0 to 1, as a host stores it

What is played
  --notes LIST           notes as note:start:length[:velocity],...  e.g. C3:0:2,E3:0.5:1.5:90
                         (velocity 1-127, default 100)
  --midi FILE            play a standard MIDI file (at its own tempo)
  --cc LIST              controller moves as controller:value[:time],...  e.g. 1:127:0.5
                         (controller and value 0-127, time default 0)
  --sustain LIST         hold the sustain pedal as start:length,...  e.g. 0:3
  --tempo BPM            the host's tempo, 1 to 999 (default 120); tempo-synced LFOs,
                         sequencers and the looper follow it
  --start BEATS          the song position when the render starts, in beats from the start
                         of bar 1 (default 0; bars of 4 beats)
  --seconds N            the render's length, up to 600 (default: the last event plus 2)

The output
  --out FILE             the WAV file to write (default brisko-render.wav)
  --format 16|24|float   16- or 24-bit integer, or 32-bit float (default: float, which keeps
                         samples over 0 dBFS)
  --rate HZ              sample rate, 8000 to 384000 (default 44100)
  --block N              block size, 1 to 65536 (default 512)
  --channels 1|2         mono or stereo (default 2)
  --save-state FILE      write the plug-in's state when done, as a host saves it (--state
                         reads it back)

Looking inside (these stop before playing)
  --info                 the plug-in's identity, and each parameter with its value and range
  --print-state          the state document after --state, --sample and --set, as XML
  --print-parameters     every parameter's value after --state, --sample and --set

  --plugin FILE          the plug-in library (default: the one this build made)
  --verbose              also show the identity and the framework's messages while loading
  --help                 this text

An option's value may also follow an equals sign: --tempo=90.

After a render it prints the peak level, the samples over 0 dBFS and any sample that is no
number (NaN or infinite). It exits with 0 when all went well and with 1, saying why, when an
option is wrong, a file cannot be read, or the output holds such a sample.
)";

namespace
{
    // Must stay in lower case: checkStateFile lowers the file's letters before comparing, not
    // these.
    const char* const stateRootTag = "dovirodavedovi";

    // A relative path starts at the working directory; an absolute one replaces it.
    juce::File toFile (const juce::String& text)
    {
        return juce::File::getCurrentWorkingDirectory().getChildFile (text);
    }

    // Both bounds are allowed. On failure the result is left untouched, so a refused tempo of 0
    // does not overwrite the default of 120.
    bool readNumberInRange (const juce::String& text, double lowest, double highest, double& result)
    {
        double value = 0.0;

        if (! PlainNumbers::read (text, value) || value < lowest || value > highest)
            return false;

        result = value;
        return true;
    }

    bool isBlank (char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    }

    // The plug-in's state, in the framework's binary XML wrapper: "VC2!", the text's length as
    // a 32-bit little-endian number, the XML text. Checked byte by byte, without parsing.
    juce::String checkStateFile (const juce::File& file)
    {
        const auto path = file.getFullPathName();
        juce::MemoryBlock data;

        if (! file.existsAsFile())
            return "no state file at " + path;

        if (! file.loadFileAsData (data))
            return "cannot read the state file " + path;

        const auto* bytes = static_cast<const char*> (data.getData());
        const auto size = data.getSize();

        // The header takes 8 bytes, so 9 is the least that can hold any text. This also keeps size
        // - 8 below from wrapping round.
        if (size < 9 || std::memcmp (bytes, "VC2!", 4) != 0)
            return path + " is not a saved state or .bsk preset";

        const auto length = (juce::uint32) juce::ByteOrder::littleEndianInt (bytes + 4);

        // The stored length may be shorter than what follows but not longer: a file of 108 bytes
        // can claim at most 100.
        if (length == 0 || length > size - 8)
            return path + " is cut short or damaged";

        // The root element, after an optional XML declaration.
        size_t i = 8;
        // At most the first 512 bytes of text are searched. As the length has been checked, end
        // never passes the data.
        const size_t end = 8 + std::min ((size_t) length, (size_t) 512);

        while (i < end && isBlank (bytes[i]))
            ++i;

        if (i + 1 < end && bytes[i] == '<' && bytes[i + 1] == '?')
        {
            while (i + 1 < end && ! (bytes[i] == '?' && bytes[i + 1] == '>'))
                ++i;

            // Steps over the closing "?>". When none was found, i lands beyond end and the checks
            // below refuse the file without reading there.
            i += 2;

            while (i < end && isBlank (bytes[i]))
                ++i;
        }

        const auto tagLength = std::strlen (stateRootTag);
        // Leaves room for '<', the name and one byte after it. With the 14-letter name and i at 8,
        // the name fills bytes 9 to 22 and byte 23 must still lie before end.
        bool isBriskoState = i + tagLength + 1 < end && bytes[i] == '<';

        for (size_t k = 0; k < tagLength && isBriskoState; ++k)
            isBriskoState = juce::CharacterFunctions::toLowerCase ((juce::juce_wchar) (unsigned char) bytes[i + 1 + k])
                                == (juce::juce_wchar) stateRootTag[k];

        // The byte after the name must end it, or a longer name with the same beginning would
        // pass.
        const auto after = isBriskoState ? bytes[i + 1 + tagLength] : 0;

        if (! isBriskoState || ! (isBlank (after) || after == '>' || after == '/'))
            return path + " holds no state of The Brisko";

        return {};
    }

    // Opens the file with the formats registered for the slots, so a broken or empty file is
    // refused before any rendering. The reader is closed again on return; only the verdict is
    // kept.
    juce::String checkAudioFile (const juce::File& file)
    {
        const auto path = file.getFullPathName();

        if (! file.existsAsFile())
            return "no audio file at " + path;

        juce::AudioFormatManager formats;
        registerSlotAudioFormats (formats);
        std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

        if (reader == nullptr)
            return path + " is not an audio file that can be read (WAV, AIFF, FLAC, Ogg Vorbis or MP3)";

        if (reader->lengthInSamples <= 0)
            return path + " holds no audio";

        return {};
    }

    // The file itself need not exist yet, only its folder. The option's name is passed in to begin
    // the error text.
    juce::String checkOutputFolder (const juce::File& file, const juce::String& option)
    {
        if (! file.getParentDirectory().isDirectory())
            return option + ": there is no folder " + file.getParentDirectory().getFullPathName();

        if (file.isDirectory())
            return option + ": " + file.getFullPathName() + " is a folder";

        return {};
    }

    // Splits at the first '=', so a value may contain more of them but a name cannot. Blanks
    // around both parts are dropped. The setting is filled in even when the result is false, so
    // the caller must test that before adding it.
    bool readSetting (const juce::String& text, bool isNormalised, RenderOptions::ParameterSetting& setting)
    {
        setting.name = text.upToFirstOccurrenceOf ("=", false, false).trim();
        setting.value = text.fromFirstOccurrenceOf ("=", false, false).trim();
        setting.isNormalised = isNormalised;
        return text.containsChar ('=') && setting.name.isNotEmpty() && setting.value.isNotEmpty();
    }
}

// Meant for a fresh object: switches stay on once set, and events and settings are added to what
// is there. After an error the fields are partly filled and should not be used. For options that
// hold a single value, the last one given wins. Checks that involve several options wait until the
// loop is done, so their order on the command line does not matter.
juce::String RenderOptions::parse (const juce::StringArray& arguments, const juce::File& defaultPlugin)
{
    plugin = defaultPlugin;
    output = juce::File::getCurrentWorkingDirectory().getChildFile ("brisko-render.wav");

    // These lists decide whether an option takes a value. A new valued option needs an entry here
    // and a branch below; with the entry alone it would be accepted and do nothing.
    const juce::StringArray switches { "--help", "-h", "--info", "--print-state", "--print-parameters",
                                       "--verbose", "--no-sample" };
    const juce::StringArray valued { "--plugin", "--state", "--sample", "--key-range", "--centre-note", "--set",
                                     "--set-normalised", "--notes", "--midi", "--cc", "--sustain", "--tempo",
                                     "--start", "--seconds", "--out", "--format", "--rate", "--block",
                                     "--channels", "--save-state" };
    bool outputGiven = false;

    for (int i = 0; i < arguments.size(); ++i)
    {
        auto option = arguments[i];
        juce::String value;
        bool hasValue = false;

        // Only the first '=' separates the option, so "--set=s1 Filter cutoff=800Hz" leaves "s1
        // Filter cutoff=800Hz" for readSetting to split again.
        if (option.startsWith ("--") && option.containsChar ('='))
        {
            value = option.fromFirstOccurrenceOf ("=", false, false);
            option = option.upToFirstOccurrenceOf ("=", false, false);
            hasValue = true;
        }

        if (switches.contains (option))
        {
            if (hasValue)
                return option + " takes no value";

            showHelp = showHelp || option == "--help" || option == "-h";
            showInfo = showInfo || option == "--info";
            printState = printState || option == "--print-state";
            printParameters = printParameters || option == "--print-parameters";
            verbose = verbose || option == "--verbose";
            noSample = noSample || option == "--no-sample";
            continue;
        }

        if (! valued.contains (option))
            return option.startsWith ("-") ? "unknown option " + option
                                           : "unexpected " + option + " (options begin with --)";

        if (! hasValue)
        {
            if (i + 1 >= arguments.size())
                return option + " needs a value";

            // The next argument is taken whatever it looks like, so "--start -1" reaches the range
            // check instead of being read as an option.
            value = arguments[++i];
        }

        juce::String error;
        const auto bad = [&] (const juce::String& expected) { return option + " " + value + ": expected " + expected; };

        if (option == "--plugin")
        {
            plugin = toFile (value);
        }
        else if (option == "--state")
        {
            state = toFile (value);

            if (auto problem = checkStateFile (state); problem.isNotEmpty())
                return problem;
        }
        else if (option == "--sample")
        {
            sample = toFile (value);

            if (auto problem = checkAudioFile (sample); problem.isNotEmpty())
                return problem;
        }
        else if (option == "--key-range")
        {
            const int low = NoteSequence::parseNote (value.upToFirstOccurrenceOf (":", false, false));
            const int high = NoteSequence::parseNote (value.fromFirstOccurrenceOf (":", false, false));

            // A negative number from parseNote marks a bad note. A bad upper note needs no test of
            // its own: once low is 0 or more, a negative high is below it. Equal notes are
            // allowed, for a single key.
            if (! value.containsChar (':') || low < 0 || high < low)
                return bad ("LOW:HIGH, two notes, the lower first, e.g. C1:C5 or 36:84");

            lowestNote = low;
            highestNote = high;
        }
        else if (option == "--centre-note")
        {
            const int note = NoteSequence::parseNote (value);

            if (note < 0)
                return bad ("a note, e.g. C3 or 60");

            centreNote = note;
        }
        else if (option == "--set" || option == "--set-normalised")
        {
            ParameterSetting setting;

            if (! readSetting (value, option == "--set-normalised", setting))
                return bad (option == "--set" ? "NAME=VALUE, e.g. \"s1 Filter cutoff=800Hz\""
                                              : "NAME=POSITION, e.g. \"s1 Filter cutoff=0.5\"");

            settings.add (setting);
        }
        else if (option == "--notes")
        {
            // Adds to the shared events, so repeated --notes and --midi options play together.
            if (! NoteSequence::addNotes (value, events, error))
                return "--notes: " + error;

            hasNotes = true;
        }
        else if (option == "--midi")
        {
            midiFile = toFile (value);

            if (! NoteSequence::addMidiFile (midiFile, events, error))
                return error;

            hasNotes = true;
        }
        else if (option == "--cc")
        {
            if (! NoteSequence::addControllers (value, events, error))
                return "--cc: " + error;
        }
        else if (option == "--sustain")
        {
            if (! NoteSequence::addSustain (value, events, error))
                return "--sustain: " + error;
        }
        else if (option == "--tempo")
        {
            if (! readNumberInRange (value, 1.0, 999.0, transport.bpm))
                return bad ("a tempo from 1 to 999 BPM");
        }
        else if (option == "--start")
        {
            if (! readNumberInRange (value, 0.0, 1.0e6, transport.startBeat))
                return bad ("a song position in beats, 0 or more");
        }
        else if (option == "--seconds")
        {
            // Zero passes the range but is refused here, because getLength takes 0 to mean that no
            // length was given.
            if (! readNumberInRange (value, 0.0, maxSeconds, seconds) || seconds <= 0.0)
                return bad ("a length in seconds, more than 0 and at most 600");
        }
        else if (option == "--out")
        {
            output = toFile (value);
            outputGiven = true;
        }
        else if (option == "--format")
        {
            if (value == "16")          format = WavFormat::int16;
            else if (value == "24")     format = WavFormat::int24;
            else if (value == "float")  format = WavFormat::float32;
            else                        return bad ("16, 24 or float");
        }
        else if (option == "--rate")
        {
            if (! readNumberInRange (value, 8000.0, 384000.0, sampleRate))
                return bad ("a sample rate from 8000 to 384000 Hz");
        }
        else if (option == "--block")
        {
            // Writes into blockSize before the range is tested; a bad number ends the parse, so it
            // is not used.
            if (! PlainNumbers::readInteger (value, blockSize) || blockSize < 1 || blockSize > 65536)
                return bad ("a block size from 1 to 65536 samples");
        }
        else if (option == "--channels")
        {
            if (value != "1" && value != "2")
                return bad ("1 or 2");

            numChannels = value.getIntValue();
        }
        else if (option == "--save-state")
        {
            saveState = toFile (value);

            if (auto problem = checkOutputFolder (saveState, option); problem.isNotEmpty())
                return problem;
        }
    }

    // Checked after the loop, so only the last --out counts. The default output lies in the
    // working directory and skips this check.
    if (outputGiven)
        if (auto problem = checkOutputFolder (output, "--out"); problem.isNotEmpty())
            return problem;

    // An empty File means that the option was not given.
    if (noSample && sample != juce::File())
        return "--sample and --no-sample ask for different things";

    // --key-range sets both ends together, so testing the lowest note covers the highest too.
    const bool setsKeys = centreNote.has_value() || lowestNote.has_value();

    if (setsKeys && sample == juce::File() && ! usesMadeSample())
        return "--key-range and --centre-note set how slot 1 plays the sample given with --sample";

    // A length from --seconds is already within the limit, so only late events can fail here: a
    // last event at 599 s gives 601 s with the added 2.
    if (getLength() > maxSeconds)
        return "the notes last " + juce::String (NoteSequence::getEndTime (events), 1)
               + " s; a render lasts at most 600 s (--seconds)";

    return {};
}

// The default phrase steps in only when neither --notes nor --midi was given, so controller moves
// and pedal spans on their own act on that phrase. Note-ons are matched to their note-offs again
// after the merge, as the added events change the sequence.
juce::MidiMessageSequence RenderOptions::getEventsToPlay() const
{
    auto played = hasNotes ? juce::MidiMessageSequence() : NoteSequence::makeDefault();
    played.addSequence (events, 0.0);
    played.updateMatchedPairs();
    return played;
}

// Without --seconds, 2 s follow the last event so that the sound can ring out: events ending at
// 3.5 s give 5.5 s.
double RenderOptions::getLength() const
{
    return seconds > 0.0 ? seconds : NoteSequence::getEndTime (getEventsToPlay()) + 2.0;
}
