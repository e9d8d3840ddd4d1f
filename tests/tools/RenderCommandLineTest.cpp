// The render program's command line as a person uses it: what it says, how it exits, what it writes.

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
    using Check = std::function<void (const RenderRun&)>;

    // One row of the table: the arguments to pass, the exit code to expect, a piece of text that
    // must appear, and an optional closer look at the run. It is a plain aggregate, so the rows
    // can be written as braced lists in the order of these fields.
    struct CommandLine
    {
        // Becomes the last part of the gtest test name, so it has to be unique in the table and
        // made of letters, digits or underscores. A space or a dash here would stop the suite from
        // being registered.
        const char* name;
        // Not a StringArray: gtest keeps the table until exit, past JUCE's leak check.
        std::vector<juce::String> arguments;
        // Also decides which stream is searched for the text below: 0 selects the normal output,
        // anything else the error output.
        int exitCode;
        // A fragment, not the whole output: it is looked up with find, so text before and after it
        // is ignored. Tabs and a closing \n in a row are part of the fragment and tie it to a
        // complete field or line end.
        const char* said;       // in the error output of a failure, the normal output of a success
        // Left out by most rows. The empty function compares equal to nullptr, and the test then
        // skips this step.
        Check check = {};
    };

    // Calls RenderFiles::get(), which makes the files on its first call and loads the plug-in to
    // do so. Call it from inside a check, while a test runs, and not while the table is being
    // built during static initialisation.
    juce::File inFolder (const char* name)
    {
        return RenderFiles::get().folder.getChildFile (name);
    }

    // Returns a check and reads nothing yet: the file exists only after the row's command line has
    // run. For a row of 1.0 seconds at 48000 Hz it expects 48000 samples in every channel; a
    // length that falls between two samples is rounded up.
    Check wav (const char* name, double seconds, int channels, double rate, int bits, bool isFloat)
    {
        // Captures by value, because the check outlives this call. For the name only the pointer
        // is copied, so pass a string literal or something else that lives as long as the table.
        return [=] (const RenderRun&)
        {
            // When no reader can be made for the file, read() returns a WavFile with no channels,
            // no samples and rate 0, so the expectations below fail without a separate test for
            // it.
            const auto file = WavFile::read (inFolder (name));
            EXPECT_EQ (file.audio.getNumChannels(), channels);
            EXPECT_EQ (file.audio.getNumSamples(), (int) std::ceil (seconds * rate));
            EXPECT_EQ (file.sampleRate, rate);
            EXPECT_EQ (file.bitsPerSample, bits);
            EXPECT_EQ (file.isFloat, isFloat);
            // A file of the right length and format could still hold nothing but zeros. The peak
            // tells a played note from an empty render.
            EXPECT_GT (file.getPeak(), 0.01f) << "silent";
        };
    }

    // For renders without --verbose: nothing in the error output and a single line in the normal
    // one. runRender has already taken JUCE's own start-up and XML name messages out of the error
    // output, so a build with assertions passes too.
    Check quiet()
    {
        return [] (const RenderRun& run)
        {
            EXPECT_EQ (run.err, "");
            // Counts newline characters, so the one line must be ended, and a further unfinished
            // line would not be noticed.
            EXPECT_EQ (run.countLines (run.out), 1) << run.out;
        };
    }

    // Joins two checks for a row that needs both, as the record has room for one. Neither may be
    // empty, since calling an empty std::function throws.
    Check both (Check first, Check second)
    {
        // Keeps copies of both functions. The second normally runs even if the first has failed,
        // because the checks here use EXPECT, which reports and goes on.
        return [=] (const RenderRun& run) { first (run); second (run); };
    }

    // The opposite of the table's text column: this must not appear. It searches the normal output
    // only, so it suits rows that succeed.
    Check notSaid (const char* text)
    {
        // The text is kept as a pointer and has to outlive the table, as a string literal does.
        return [=] (const RenderRun& run) { EXPECT_EQ (run.out.find (text), std::string::npos) << run.out; };
    }

    // Five notes that all start at 0 and last 1, so their levels add up. Together with the raised
    // gain they drive the output over full scale. It must stay above the table, which copies it:
    // objects in one source file are initialised in the order they are written.
    const juce::String loudChord = "C3:0:1,E3:0:1,G3:0:1,C4:0:1,E4:0:1";

    // Each row runs the program once, in a test of its own. Numbers in the texts can be worked out
    // from the arguments: a note that starts at 700 and lasts 1 gives "701.0 s", and a knob
    // position of 0.5 on a gain from 0.0 to 4.0 shows as 2.0. Slot 1's cutoff is parameter 6 and
    // slot 2's is 91, so a slot takes 85 indices, and eight slots fill 0 to 679. Adding a
    // parameter shifts these indices.
    const CommandLine commandLines[] =
    {
        // Mistakes on the command line, each refused before anything is played.
        { "UnknownOption",      { "--bogus" }, 1, "unknown option --bogus" },
        { "StrayWord",          { "brisko.wav" }, 1, "unexpected brisko.wav (options begin with --)" },
        { "MissingValue",       { "--tempo" }, 1, "--tempo needs a value" },
        { "SwitchWithValue",    { "--info=yes" }, 1, "--info takes no value" },
        { "BadFormat",          { "--format", "8" }, 1, "--format 8: expected 16, 24 or float" },
        { "BadTempo",           { "--tempo=fast" }, 1, "expected a tempo from 1 to 999 BPM" },
        { "BadStart",           { "--start", "-1" }, 1, "expected a song position in beats" },
        { "TooLong",            { "--seconds", "601" }, 1, "at most 600" },
        { "NotesTooLong",       { "--notes", "C3:700:1" }, 1, "the notes last 701.0 s" },
        { "BadKeyRange",        { "--key-range", "C5:C1" }, 1, "the lower first" },
        { "BadSetting",         { "--set", "s1 Gain" }, 1, "expected NAME=VALUE" },
        { "SampleAndNoSample",  { "--sample", "{dir}/tone.wav", "--no-sample" }, 1, "ask for different things" },
        { "KeysWithoutSample",  { "--state", "{dir}/keys.state", "--key-range", "C1:C5" }, 1,
                                "set how slot 1 plays the sample given with --sample" },
        { "NoOutputFolder",     { "--out", "{dir}/none/x.wav" }, 1, "--out: there is no folder" },

        // Notes, controllers and files are checked before the plug-in loads: a missing
        // plug-in would otherwise be the complaint.
        { "BadNote",            { "--notes", "C3:0", "--plugin", "{dir}/none.so" }, 1,
                                "--notes: cannot read \"C3:0\" (expected note:start:length[:velocity]" },
        { "BadNoteName",        { "--notes", "H3:0:1", "--plugin", "{dir}/none.so" }, 1, "cannot read \"H3:0:1\"" },
        { "BadVelocity",        { "--notes", "C3:0:1:abc", "--plugin", "{dir}/none.so" }, 1, "cannot read \"C3:0:1:abc\"" },
        { "BadController",      { "--cc", "1:200", "--plugin", "{dir}/none.so" }, 1, "--cc: cannot read \"1:200\"" },
        { "BadSustain",         { "--sustain", "0", "--plugin", "{dir}/none.so" }, 1, "--sustain: cannot read \"0\"" },
        { "MidiFileIsText",     { "--midi", "{dir}/text.txt", "--plugin", "{dir}/none.so" }, 1, "is not a standard MIDI file" },
        { "SampleIsText",       { "--sample", "{dir}/text.txt", "--plugin", "{dir}/none.so" }, 1,
                                "text.txt is not an audio file that can be read" },
        { "SampleMissing",      { "--sample", "{dir}/none.wav" }, 1, "no audio file at" },
        { "StateMissing",       { "--state", "{dir}/none.state" }, 1, "no state file at" },
        { "StateIsText",        { "--state", "{dir}/text.txt", "--plugin", "{dir}/none.so" }, 1,
                                "text.txt is not a saved state or .bsk preset" },
        { "StateCutShort",      { "--state", "{dir}/cut.state" }, 1, "cut.state is cut short or damaged" },
        { "StateOfAnotherPlugIn", { "--state", "{dir}/other.state" }, 1, "other.state holds no state of The Brisko" },
        { "PluginIsText",       { "--plugin", "{dir}/text.txt" }, 1, "cannot load the plug-in: Not a VST plug-in" },

        // Parameters, by the names and in the units the plug-in shows.
        { "UnknownParameter",   { "--set", "s1 Gian=1" }, 1, "--set: no parameter named \"s1 Gian\"" },
        { "NameWithoutSlot",    { "--set", "Gain=1" }, 1, "did you mean \"s1 Gain\", \"s2 Gain\", \"s3 Gain\", ...?" },
        { "IndexOutOfRange",    { "--set", "680=1" }, 1, "no parameter 680 (the indices run from 0 to 679)" },
        { "ValueOverRange",     { "--set", "s1 Gain=4.5" }, 1, "s1 Gain: 4.5 is out of range (0.0 to 4.0)" },
        { "ValueUnderRange",    { "--set", "s1 Filter cutoff=5Hz" }, 1, "s1 Filter cutoff: 5Hz is out of range (10Hz to 20000Hz)" },
        { "WrongUnit",          { "--set", "s1 Filter cutoff=8kHz" }, 1, "s1 Filter cutoff is set in Hz" },
        { "UnitOnPlainNumber",  { "--set", "s1 Gain=2dB" }, 1, "s1 Gain takes a plain number" },
        { "NoNumber",           { "--set", "s1 Gain=loud" }, 1, "s1 Gain takes a number, 0.0 to 4.0; not \"loud\"" },
        { "UnknownNoteValue",   { "--state", "{dir}/quantised.state", "--set", "s1 Grain rate=0.05" }, 1,
                                "s1 Grain rate shows 1/64, 1/32, 1/16, 1/8, 1/4, 1/2, 1, 2, 4; not \"0.05\"" },
        { "PositionOverOne",    { "--set-normalised", "s1 Gain=1.5" }, 1, "a knob position is a number from 0 to 1" },

        { "SetByNameAndUnit",   { "--set", "s1 Filter cutoff=800Hz", "--print-parameters" }, 0, "6\ts1 Filter cutoff\t800Hz\n" },
        { "SetWithoutUnit",     { "--set", "s2 filter_cutoff=800", "--print-parameters" }, 0, "91\ts2 Filter cutoff\t800Hz\n" },
        { "SetByIndex",         { "--set", "14=2", "--print-parameters" }, 0, "14\ts1 Gain\t2.0\n" },
        { "SetNegative",        { "--set", "s1 Pan=-0.25", "--print-parameters" }, 0, "5\ts1 Pan\t-0.25\n" },
        { "SetNoteValue",       { "--state", "{dir}/quantised.state", "--set", "s1 Grain rate=1/16", "--print-parameters" }, 0,
                                "2\ts1 Grain rate\t1/16\n" },
        { "SetNormalised",      { "--set-normalised", "s1 Gain=0.5", "--print-parameters" }, 0, "14\ts1 Gain\t2.0\n" },
        { "LaterSettingWins",   { "--set", "s1 Gain=3", "--set", "s1 Gain=0.5", "--print-parameters" }, 0, "14\ts1 Gain\t0.5\n" },

        // Looking inside: these stop before playing.
        { "Help",               { "--help" }, 0, "--format 16|24|float" },
        { "Info",               { "--info" }, 0, "6\ts1 Filter cutoff\t17000Hz\t10Hz to 20000Hz\tautomatable\n",
                                [] (const RenderRun& run) { EXPECT_NE (run.out.find ("unique id: Brsk (0x4272736b)\n"), std::string::npos); } },
        { "StateAfterLoad",     { "--state", "{dir}/keys.state", "--print-parameters" }, 0, "679\ts8 Loop tempo sync\t0.0\n" },
        { "SampleKeepsStateKeys", { "--state", "{dir}/keys.state", "--sample", "{dir}/tone.wav", "--print-state" }, 0,
                                "centreNote=\"62\" noteRangeMin=\"55\" noteRangeMax=\"65\"",
                                [] (const RenderRun& run) { EXPECT_NE (run.out.find ("tone.wav\""), std::string::npos); } },
        { "SampleWithKeys",     { "--state", "{dir}/keys.state", "--sample", "{dir}/tone.wav", "--key-range", "C2:84",
                                  "--centre-note", "C#3", "--print-state" }, 0,
                                "centreNote=\"61\" noteRangeMin=\"48\" noteRangeMax=\"84\"" },
        { "SampleOnFreshSlot",  { "--sample", "{dir}/tone.wav", "--print-state" }, 0,
                                "centreNote=\"60\" noteRangeMin=\"0\" noteRangeMax=\"127\"" },

        // Renders: quiet unless asked, 32-bit float unless told.
        { "DefaultRender",      { "--out", "{dir}/default.wav" }, 0, "wrote ",
                                both (quiet(), wav ("default.wav", 5.4, 2, 44100.0, 32, true)) },
        { "Render24",           { "--format", "24", "--seconds", "1", "--out", "{dir}/r24.wav" }, 0, "24-bit; peak -",
                                both (quiet(), wav ("r24.wav", 1.0, 2, 44100.0, 24, false)) },
        { "Render16Mono",       { "--format", "16", "--channels", "1", "--rate", "48000", "--seconds", "1", "--out", "{dir}/r16.wav" },
                                0, "48000 Hz, mono, 16-bit", wav ("r16.wav", 1.0, 1, 48000.0, 16, false) },
        { "Verbose",            { "--verbose", "--seconds", "0.5", "--out", "{dir}/v.wav", "--set", "s1 Gain=2" }, 0, "name: The Brisko\n",
                                [] (const RenderRun& run)
                                {
                                    // This message comes from JUCE's logging. It gets through
                                    // runRender's filter, which drops only version lines and the
                                    // checks of decimal XML names.
                                    EXPECT_NE (run.err.find ("Attempting to load VST"), std::string::npos) << run.err;
                                    // With --verbose the setting is reported back as the plug-in
                                    // shows it: 2 was given, 2.0 is printed.
                                    EXPECT_NE (run.out.find ("s1 Gain: 2.0\n"), std::string::npos) << run.out;
                                } },
        { "LoudChordFloat",     { "--set", "s1 Gain=4", "--set", "s1 Amp=1", "--notes", loudChord, "--out", "{dir}/loud.wav" }, 0,
                                " samples over 0 dBFS (kept in the float file)",
                                [] (const RenderRun&) { EXPECT_GT (WavFile::read (inFolder ("loud.wav")).getPeak(), 1.0f); } },
        { "LoudChord24",        { "--set", "s1 Gain=4", "--set", "s1 Amp=1", "--notes", loudChord, "--format", "24",
                                  "--out", "{dir}/loud24.wav" }, 0, " samples over 0 dBFS (clipped in the file; --format float keeps them)",
                                both (notSaid ("no samples over"), [] (const RenderRun&)
                                      { EXPECT_LE (WavFile::read (inFolder ("loud24.wav")).getPeak(), 1.0f); }) },
        { "SoftNoteNoOvers",    { "--notes", "C3:0:1:20", "--seconds", "2", "--out", "{dir}/soft.wav" }, 0,
                                "2.00 s, 44100 Hz, stereo, 32-bit float; peak -", notSaid (" samples over 0 dBFS (") },
        { "ControllersAndPedal", { "--notes", "C3:0:0.5", "--cc", "1:127:0,7:100", "--sustain", "0:1.5", "--out", "{dir}/cc.wav" }, 0,
                                "wrote ", wav ("cc.wav", 3.5, 2, 44100.0, 32, true) },
    };

    // The default would print the record's bytes.
    void PrintTo (const CommandLine& commandLine, std::ostream* stream)
    {
        *stream << commandLine.name;
    }

    // Needs no set-up of its own; it ties the table's record type to the TEST_P below and to the
    // suite that supplies the rows.
    class RenderCommandLineTest : public ::testing::TestWithParam<CommandLine> {};
}

// Runs one row and judges it in three steps: exit code, text, then the row's own check. All three
// use EXPECT or plain calls, so a single run reports everything that is off.
TEST_P (RenderCommandLineTest, ExitsAndSaysWhatIsExpected)
{
    const auto& commandLine = GetParam();
    // Copies the words into a StringArray that lives only for this call. The {dir} in them is
    // still unreplaced; runRender puts the folder's path in.
    const auto run = runRender (juce::StringArray (commandLine.arguments.data(), (int) commandLine.arguments.size()));

    // A program that could not be started or was ended by a signal leaves -1 here, which matches
    // neither 0 nor 1. Both outputs are printed, as the reason may be in either.
    EXPECT_EQ (run.exitCode, commandLine.exitCode) << run.out << run.err;

    // Chosen by the expected code, not the actual one. If a row meant to fail succeeds, the empty
    // error output makes the next expectation fail as well.
    const auto& said = commandLine.exitCode == 0 ? run.out : run.err;
    EXPECT_NE (said.find (commandLine.said), std::string::npos) << "out:\n" << run.out << "\nerr:\n" << run.err;

    // The comparison is needed because calling an empty std::function would throw.
    if (commandLine.check != nullptr)
        commandLine.check (run);
}

// The lambda names each test after its row instead of a running number, so a single row can be
// picked with a gtest filter and keeps its name when others are added.
INSTANTIATE_TEST_SUITE_P (Table, RenderCommandLineTest, ::testing::ValuesIn (commandLines),
                          [] (const auto& info) { return std::string (info.param.name); });
