// What the render program plays: the host's transport, output that is no number, saved states.

#include "PluginHost.h"
#include "RenderTestSupport.h"

#include <gtest/gtest.h>

namespace
{
    juce::File inFolder (const juce::String& name)
    {
        return RenderFiles::get().folder.getChildFile (name);
    }

    // Runs the program with the given arguments plus --out and returns the audio it wrote. The
    // arguments are taken by value because --out is added to them. The audio is held in memory, so
    // a later render may reuse the file name.
    juce::AudioBuffer<float> render (juce::StringArray arguments, const juce::String& name)
    {
        arguments.addArray ({ "--out", inFolder (name).getFullPathName() });
        const auto run = runRender (arguments);
        // EXPECT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ (run.exitCode, 0) << run.err;
        return WavFile::read (inFolder (name)).audio;
    }

    // Compares bit by bit, with no tolerance. That is stricter than comparing numbers for zeros,
    // where 0.0 and -0.0 differ, and it lets equal NaN patterns match.
    bool areSame (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
    {
        // Has to come first: the byte count below is taken from a alone and would run past the end
        // of a shorter b.
        if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
            return false;

        for (int channel = 0; channel < a.getNumChannels(); ++channel)
            if (std::memcmp (a.getReadPointer (channel), b.getReadPointer (channel), sizeof (float) * (size_t) a.getNumSamples()) != 0)
                return false;

        return true;
    }

    // Renders the same note with the loop turned on. Only the sync switch, "0" for per second or
    // "1" for per beat, and the tempo vary, so any difference between two results comes from
    // these.
    juce::AudioBuffer<float> renderLooper (const char* tempoSync, const char* bpm, const juce::String& name)
    {
        return render ({ "--set", "s1 Loop amount=100", "--set", "s1 Loop speed=2", "--set", juce::String ("s1 Loop tempo sync=") + tempoSync,
                         "--tempo", bpm, "--notes", "C3:0:1", "--seconds", "1.5" }, name);
    }
}

TEST (RenderPlayTest, TheTempoReachesThePlugIn)
{
    // The looper moves its position per second or per beat: at 60 BPM both are the same.
    const auto perSecondAt60 = renderLooper ("0", "60", "seconds60.wav");
    const auto perSecondAt180 = renderLooper ("0", "180", "seconds180.wav");
    const auto perBeatAt60 = renderLooper ("1", "60", "beats60.wav");
    const auto perBeatAt180 = renderLooper ("1", "180", "beats180.wav");

    // Two silent renders would also be the same, so one of them is first shown to hold sound.
    EXPECT_GT (perBeatAt60.getMagnitude (0, perBeatAt60.getNumSamples()), 0.01f);
    // Without sync the tempo must change nothing. With sync, 60 BPM makes a beat one second long
    // and must match the unsynced render, while at 180 BPM a beat lasts a third of a second and
    // the result must differ.
    EXPECT_TRUE (areSame (perSecondAt60, perSecondAt180));
    EXPECT_TRUE (areSame (perBeatAt60, perSecondAt60));
    EXPECT_FALSE (areSame (perBeatAt180, perBeatAt60));
}

TEST (RenderPlayTest, TheStartPositionReachesThePlugIn)
{
    // The state's first grain waits for the next note-value step of the song position.
    const auto play = [] (const char* startBeat, const juce::String& name)
    {
        // The note starts at 0.1, a little after the transport, so its first grain has a step to
        // wait for. The start beat is the only thing that changes between calls.
        return render ({ "--state", RenderFiles::get().firstGrainState.getFullPathName(), "--notes", "C3:0.1:1",
                         "--seconds", "1.5", "--start", startBeat }, name);
    };

    const auto fromBarOne = play ("0", "bar1.wav");

    EXPECT_GT (fromBarOne.getMagnitude (0, fromBarOne.getNumSamples()), 0.01f);
    // The same start must give the same bits. Without this, the difference found on the next line
    // could be mere chance from one run to the next.
    EXPECT_TRUE (areSame (play ("0", "again.wav"), fromBarOne));
    EXPECT_FALSE (areSame (play ("0.3", "later.wav"), fromBarOne));
}

TEST (RenderPlayTest, OutputThatIsNoNumberIsAnError)
{
    for (auto* format : { "float", "24" })
    {
        const auto file = inFolder (juce::String ("nan-") + format + ".wav");
        // 0.1 s at 44100 Hz is 4410 samples, which is ten blocks of 441. The 20 bad samples
        // expected below therefore come to two a block, and sample 441, checked at the end, is the
        // first of the second block.
        const auto run = runRender ({ "--plugin", BRISKO_NON_FINITE_PLUGIN, "--no-sample", "--notes", "C3:0:0.1",
                                      "--seconds", "0.1", "--block", "441", "--format", format, "--out", file.getFullPathName() });

        EXPECT_EQ (run.exitCode, 1) << format;
        EXPECT_NE (run.err.find ("the output holds 20 samples that are no number (NaN or infinite)"), std::string::npos) << run.err;
        // The peak is still reported, from the finite samples: -20 dBFS is an amplitude of 0.1.
        EXPECT_NE (run.out.find ("peak -20.0 dBFS"), std::string::npos) << run.out;

        // Written all the same, to look at: float keeps them, integers cannot hold them.
        const auto wav = WavFile::read (file);
        ASSERT_EQ (wav.audio.getNumSamples(), 4410);
        EXPECT_EQ (std::isnan (wav.audio.getSample (0, 441)), juce::String (format) == "float");
    }
}

// Sets two values in different slots, saves, and lets a second run of the program load the file,
// so nothing can be carried over except through the state.
TEST (RenderPlayTest, ASavedStateRestoresWhatWasSet)
{
    const auto saved = inFolder ("cutoff.state");
    const auto run = runRender ({ "--set", "s1 Filter cutoff=800Hz", "--set", "s3 Pan=0.5", "--seconds", "0.5",
                                  "--out", inFolder ("cutoff.wav").getFullPathName(), "--save-state", saved.getFullPathName() });
    // Without a good first run there may be no state to load, so the test stops here.
    ASSERT_EQ (run.exitCode, 0) << run.err;

    const auto restored = runRender ({ "--state", saved.getFullPathName(), "--print-parameters" });
    EXPECT_EQ (restored.exitCode, 0) << restored.err;
    EXPECT_NE (restored.out.find ("6\ts1 Filter cutoff\t800Hz\n"), std::string::npos);
    // Pan is parameter 5 in slot 1. Slot 3 lies two slots of 85 further on, which makes 175.
    EXPECT_NE (restored.out.find ("175\ts3 Pan\t0.50\n"), std::string::npos);
}

// Saves the state of a render that names no sample, looks into its XML for a file path, then plays
// the state in a second run.
TEST (RenderPlayTest, TheDefaultRendersStateKeepsItsSoundNotATemporaryFile)
{
    const auto saved = inFolder ("default.state");
    const auto first = render ({ "--save-state", saved.getFullPathName() }, "first.wav");

    juce::MemoryBlock chunk;
    ASSERT_TRUE (saved.loadFileAsData (chunk));
    const auto document = juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
    ASSERT_NE (document, nullptr);
    // ASSERT, because the next expectation uses the element through a pointer.
    ASSERT_NE (document->getChildByName ("sound0"), nullptr);
    // A path here would point at a file the state depends on. On failure the path found is
    // printed.
    EXPECT_FALSE (document->getChildByName ("sound0")->hasAttribute ("file"))
        << document->getChildByName ("sound0")->getStringAttribute ("file");

    // Played again from the state alone, it sounds as it did.
    const auto again = render ({ "--state", saved.getFullPathName() }, "again.wav");
    // Asks for at least half the first render's peak. This tells the restored sound from silence
    // without demanding the same samples.
    EXPECT_GT (again.getMagnitude (0, again.getNumSamples()), 0.5f * first.getMagnitude (0, first.getNumSamples()));
}
