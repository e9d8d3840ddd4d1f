/*
 * Makes the files the render tests need, starts the render program as a child process, and reads
 * back what it printed and wrote. The files are made once, on the first call of
 * RenderFiles::get(), partly by loading the plug-in into the test program itself; runRender makes
 * that call before anything else, so its {dir} arguments find them. The child's two output streams
 * go to temporary files that are read and deleted after it has ended, and the error output is then
 * filtered for JUCE's own messages. WavFile reads any format into floats, so tests can compare
 * samples whatever their storage.
 */
#include "RenderTestSupport.h"

#include "JuceAssertions.h"
#include "PluginHost.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <vector>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child runs
// with the same environment as the tests.
extern char** environ;

namespace
{
    // Wraps the XML in the binary form in which JUCE plug-ins save their state. It returns void
    // because ASSERT_TRUE leaves the function with a bare return.
    void writeState (const juce::XmlElement& document, const juce::File& file)
    {
        juce::MemoryBlock state;
        juce::AudioProcessor::copyXmlToBinary (document, state);
        ASSERT_TRUE (file.replaceWithData (state.getData(), state.getSize()));
    }

    // Takes the literal as an array so that its size is known: the contents hold zero bytes, at
    // which strlen would stop. The last byte is dropped, as it is the terminator the language
    // adds.
    template <size_t size>
    void writeBytes (const juce::File& file, const char (&bytes)[size])
    {
        ASSERT_TRUE (file.replaceWithData (bytes, size - 1));
    }

    // Slot 1 is "sound0", as the document counts from 0. Both children must exist, since the
    // pointers are used unchecked. The reference points into the document and is good only as long
    // as that lives.
    juce::XmlElement& firstSlotSettings (juce::XmlElement& document)
    {
        return *document.getChildByName ("sound0")->getChildByName ("soundSettings");
    }

    RenderFiles makeFiles()
    {
        RenderFiles files;
        files.folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("render-files");
        files.folder.createDirectory();

        files.tone = files.folder.getChildFile ("tone.wav");
        juce::AudioBuffer<float> tone (1, 44100);

        // A 220 Hz sine at half of full scale, one second long.
        for (int i = 0; i < tone.getNumSamples(); ++i)
            tone.setSample (0, i, (float) (0.5 * std::sin (juce::MathConstants<double>::twoPi * 220.0 * i / 44100.0)));

        juce::String error;
        EXPECT_TRUE (PluginHost::writeWav (tone, files.tone, 44100.0, error)) << error;

        files.text = files.folder.getChildFile ("text.txt");
        files.text.replaceWithText ("not a sound\n");

        // The states start from what a fresh plug-in saves.
        auto plugin = PluginHost::load (juce::File (BRISKO_PLUGIN_FILE), 44100.0, 512, error);
        // EXPECT, because this function returns a value; the null checks that follow stop the work
        // instead.
        EXPECT_NE (plugin, nullptr) << error;
        const auto fresh = plugin != nullptr ? PluginHost::getStateDocument (*plugin) : nullptr;
        EXPECT_NE (fresh, nullptr);

        // Leaves the state files unset, so tests that need them fail as well.
        if (fresh == nullptr)
            return files;

        // A deep copy, here and for the next state, so that the changes made for one file do not
        // turn up in another.
        auto keys = std::make_unique<juce::XmlElement> (*fresh);
        firstSlotSettings (*keys).setAttribute ("centreNote", 62);
        firstSlotSettings (*keys).setAttribute ("noteRangeMin", 55);
        firstSlotSettings (*keys).setAttribute ("noteRangeMax", 65);
        files.keysState = files.folder.getChildFile ("keys.state");
        writeState (*keys, files.keysState);

        auto quantised = std::make_unique<juce::XmlElement> (*fresh);
        quantised->getChildByName ("sound0")->setAttribute ("Grain_rate_quantized", 1);
        files.quantisedState = files.folder.getChildFile ("quantised.state");
        writeState (*quantised, files.quantisedState);

        auto firstGrain = PluginHost::stateWithSampleInFirstSlot (*plugin, files.tone);
        firstGrain->getChildByName ("sound0")->setAttribute ("Grain_rate_quantized", 1);
        firstSlotSettings (*firstGrain).setAttribute ("quantiseFirstGrain", 1);
        files.firstGrainState = files.folder.getChildFile ("first-grain.state");
        writeState (*firstGrain, files.firstGrainState);

        files.cutState = files.folder.getChildFile ("cut.state");
        // The length field says 255, but only the 17 characters of the element follow it.
        writeBytes (files.cutState, "VC2!\xff\0\0\0<DOVIRODAVEDOVI/>");

        files.otherState = files.folder.getChildFile ("other.state");
        // Here the length is right: 15 for the 14 characters and the zero byte written out after
        // them. The file must be refused for its contents, not for its size.
        writeBytes (files.otherState, "VC2!\x0f\0\0\0<OtherPlugin/>\0");
        return files;
    }

    // Deleting the file frees its name for the next run and keeps the folder from filling up.
    std::string readAndDelete (const juce::File& file)
    {
        const auto text = file.loadFileAsString().toStdString();
        file.deleteFile();
        return text;
    }

    /** Built with JUCE's assertions compiled in, the program and the plug-in it loads (two
        copies of JUCE) name JUCE's version when they start and log the checks of decimal XML
        names while they read a state. Those lines are left out of what the program said; any
        other assertion fails the test.
    */
    std::string withoutJuceDiagnostics (const std::string& text)
    {
        std::string kept;
        size_t start = 0;

        while (start < text.size())
        {
            // The last line may lack a newline; find then returns npos and min turns that into the
            // end of the text. For "a\nb" the ends are 1 and 3.
            const auto end = std::min (text.find ('\n', start), text.size());
            const auto line = text.substr (start, end - start);
            const juce::String message (line);

            if (message.startsWith ("JUCE Assertion failure"))
            {
                EXPECT_TRUE (isDecimalXmlNameCheck (message)) << "the render program: " << line;
            }

            // An unexpected assertion has failed the test above and also stays in the text, so it
            // shows up in the messages of later expectations.
            if (! (message.startsWith ("JUCE v") || isDecimalXmlNameCheck (message)))
                kept += text.substr (start, end + 1 - start);

            start = end + 1;
        }

        return kept;
    }
}

const RenderFiles& RenderFiles::get()
{
    // Created on the first call and kept until the program ends. Expectations that fail inside
    // makeFiles are reported by the test that happened to come first.
    static const RenderFiles files = makeFiles();
    return files;
}

int RenderRun::countLines (const std::string& text) const
{
    return (int) std::count (text.begin(), text.end(), '\n');
}

RenderRun runRender (const juce::StringArray& arguments)
{
    const auto& files = RenderFiles::get();
    // Picks names not yet in use, so files left by another run are not overwritten.
    const auto outFile = files.folder.getNonexistentChildFile ("stdout", ".txt");
    const auto errFile = files.folder.getNonexistentChildFile ("stderr", ".txt");

    std::vector<std::string> words { BRISKO_RENDER_PROGRAM };

    for (auto& argument : arguments)
        words.push_back (argument.replace ("{dir}", files.folder.getFullPathName()).toStdString());

    std::vector<char*> argv;

    // These pointers lead into the strings of words, which must not be added to or changed until
    // the child has been started.
    for (auto& word : words)
        argv.push_back (word.data());

    // The null pointer marks the end of the list for posix_spawn.
    argv.push_back (nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    // Streams 1 and 2 go to files rather than pipes. The child can then print any amount without
    // waiting for someone to read it.
    posix_spawn_file_actions_addopen (&actions, 1, outFile.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen (&actions, 2, errFile.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    RenderRun run;
    pid_t child = 0;
    // No shell takes part, so spaces, quotes and colons in arguments arrive as written. The result
    // is an error number, 0 on success.
    const int spawned = posix_spawn (&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy (&actions);

    int status = 0;

    // Only a normal exit sets the code. A failed start or an end by a signal, such as a crash,
    // leaves the -1 from the declaration.
    if (spawned == 0 && waitpid (child, &status, 0) == child && WIFEXITED (status))
        run.exitCode = WEXITSTATUS (status);

    // Comes after waitpid, when the child has finished writing.
    run.out = readAndDelete (outFile);
    run.err = withoutJuceDiagnostics (readAndDelete (errFile));
    return run;
}

WavFile WavFile::read (const juce::File& file)
{
    WavFile wav;
    juce::WavAudioFormat format;
    // The reader takes over the stream, hence the release(); the true asks for the stream to be
    // deleted if no reader can be made.
    std::unique_ptr<juce::AudioFormatReader> reader (format.createReaderFor (file.createInputStream().release(), true));

    // Returns the defaults, with no channels and rate 0, for the caller's expectations to catch.
    if (reader == nullptr)
        return wav;

    wav.sampleRate = reader->sampleRate;
    wav.bitsPerSample = (int) reader->bitsPerSample;
    wav.isFloat = reader->usesFloatingPointData;
    wav.audio.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
    // Integer samples are converted to floats on the way, with full scale at 1.0.
    reader->read (&wav.audio, 0, (int) reader->lengthInSamples, 0, true, true);
    return wav;
}

float WavFile::getPeak() const
{
    return audio.getNumSamples() > 0 ? audio.getMagnitude (0, audio.getNumSamples()) : 0.0f;
}
