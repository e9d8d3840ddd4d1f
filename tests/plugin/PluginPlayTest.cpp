// Notes and saved states through the built plug-in library, as a host plays and stores them.

#include "PluginHost.h"

#include <gtest/gtest.h>

namespace
{
    // Loading, the written tone and rendering share this rate, so the sample plays without a rate
    // difference between file and host.
    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 256;

    juce::File getSettingsFile()
    {
        return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                   .getChildFile ("Plenthor").getChildFile ("The Brisko").getChildFile ("AppData.xml");
    }

    // A second of a two-partial tone, written at test time.
    void writeTone (const juce::File& file)
    {
        // One second, mono. Both partials complete whole cycles in it, 220 and 330, and their sum
        // stays within 0.4 + 0.2 = 0.6, clear of clipping.
        const int length = (int) sampleRate;
        juce::AudioBuffer<float> audio (1, length);

        for (int i = 0; i < length; ++i)
            audio.setSample (0, i, (float) (0.4 * std::sin (juce::MathConstants<double>::twoPi * 220.0 * i / sampleRate)
                                          + 0.2 * std::sin (juce::MathConstants<double>::twoPi * 330.0 * i / sampleRate)));

        juce::String error;
        ASSERT_TRUE (PluginHost::writeWav (audio, file, sampleRate, error)) << error;
    }

    // ASSERT macros return without a value and so can't be used in this function. A failure is
    // recorded with its text, and the callers stop on the null pointer themselves.
    std::unique_ptr<juce::AudioPluginInstance> loadPlugin()
    {
        juce::String error;
        auto plugin = PluginHost::load (juce::File (BRISKO_PLUGIN_FILE), sampleRate, blockSize, error);
        EXPECT_NE (plugin, nullptr) << error;
        return plugin;
    }

    // Parses the plug-in's chunk, giving null when it isn't in the framework's XML form.
    std::unique_ptr<juce::XmlElement> readChunk (juce::AudioPluginInstance& plugin)
    {
        const auto chunk = PluginHost::getChunk (plugin);
        return juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
    }

    // The host's restore is applied when the call returns.
    bool setChunk (juce::AudioPluginInstance& plugin, const juce::XmlElement& document)
    {
        juce::MemoryBlock chunk;
        juce::AudioProcessor::copyXmlToBinary (document, chunk);
        return PluginHost::setChunk (plugin, chunk);
    }

    // Plays one middle C on channel 1 from time 0. The time from noteSeconds to totalSeconds
    // captures the release: 0.5 and 1.5 leave one second after the note-off.
    juce::AudioBuffer<float> playNote (juce::AudioPluginInstance& plugin, double noteSeconds, double totalSeconds)
    {
        juce::MidiMessageSequence notes;
        notes.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100).withTimeStamp (0.0));
        notes.addEvent (juce::MidiMessage::noteOff (1, 60).withTimeStamp (noteSeconds));
        return PluginHost::render (plugin, notes, totalSeconds, sampleRate, blockSize, 2);
    }

    // Looks at each sample because a peak measurement isn't a dependable test for NaN, which
    // compares false with everything.
    bool isFinite (const juce::AudioBuffer<float>& audio)
    {
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            for (int i = 0; i < audio.getNumSamples(); ++i)
                if (! std::isfinite (audio.getSample (channel, i)))
                    return false;

        return true;
    }

    class PluginPlayTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // createTempFile only picks an unused name, so the folder has to be created in the
            // next step.
            folder = juce::File::createTempFile ("brisko-play");
            ASSERT_TRUE (folder.createDirectory());
            tone = folder.getChildFile ("tone.wav");
            writeTone (tone);
        }

        void TearDown() override
        {
            folder.deleteRecursively();
            // Removes the settings a test may have written, so the embedding switch doesn't carry
            // over into the next test.
            getSettingsFile().deleteFile();
        }

        juce::File folder, tone;
    };
}

TEST_F (PluginPlayTest, TheChunkReadsBackAsItWasSet)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);

    auto state = PluginHost::stateWithSampleInFirstSlot (*plugin, tone);
    ASSERT_NE (state, nullptr);
    // Slots count from 0 here, so this is the fourth one, read back below at index 3 * 85 + 3 =
    // 258.
    state->getChildByName ("sound3")->setAttribute ("Pitch_ratio", 0.375);

    // In the framework's own form, which adds an XML declaration the instrument never writes.
    juce::MemoryBlock chunk;
    juce::AudioProcessor::copyXmlToBinary (*state, chunk);
    ASSERT_TRUE (PluginHost::setChunk (*plugin, chunk));

    // Read back at once: the state was applied and written out again, in the instrument's own
    // form, as the same document.
    EXPECT_NEAR (plugin->getParameters()[3 * 85 + 3]->getValue(), 0.375f, 1.0e-6f);

    const auto readBack = PluginHost::getChunk (*plugin);
    // Equal bytes would mean that the plug-in had merely echoed what it was given.
    EXPECT_NE (readBack, chunk);

    const auto again = juce::AudioProcessor::getXmlFromBinary (readBack.getData(), (int) readBack.getSize());
    ASSERT_NE (again, nullptr);
    // The false makes the order of attributes count as well as their values.
    EXPECT_TRUE (again->isEquivalentTo (state.get(), false));
    EXPECT_EQ (again->getChildByName ("sound0")->getStringAttribute ("file"), tone.getFullPathName());

    // Another instance given those bytes hands back the same bytes.
    auto other = loadPlugin();
    ASSERT_NE (other, nullptr);
    ASSERT_TRUE (PluginHost::setChunk (*other, readBack));
    // The instrument's own form is a fixed point: restoring it and saving again changes no byte.
    EXPECT_EQ (PluginHost::getChunk (*other), readBack);
    EXPECT_NEAR (other->getParameters()[3 * 85 + 3]->getValue(), 0.375f, 1.0e-6f);
}

TEST_F (PluginPlayTest, AStateWithEmbeddedAudioPlaysTheSameWithoutTheFile)
{
    // The settings are in place before the first instance loads, so they can be read from the
    // start. The folder may not exist yet on a fresh machine.
    ASSERT_TRUE (getSettingsFile().getParentDirectory().createDirectory());
    ASSERT_TRUE (getSettingsFile().replaceWithText ("<AppData><settings embedAudioDaw=\"1\"/></AppData>"));

    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);

    auto state = PluginHost::stateWithSampleInFirstSlot (*plugin, tone);
    ASSERT_NE (state, nullptr);
    ASSERT_TRUE (setChunk (*plugin, *state));

    auto saved = readChunk (*plugin);
    ASSERT_NE (saved, nullptr);
    // Establishes that the saved state really carries the audio, without which the comparison
    // below would prove nothing about embedding.
    ASSERT_NE (saved->getChildByName ("sound0")->getChildByName ("embeddedAudio"), nullptr);
    const auto original = playNote (*plugin, 0.5, 1.5);

    // The file goes after the reference render and before the new instance gets its state, which
    // leaves the embedded copy as the source of the sound.
    ASSERT_TRUE (tone.deleteFile());

    auto fresh = loadPlugin();
    ASSERT_NE (fresh, nullptr);
    ASSERT_TRUE (setChunk (*fresh, *saved));
    const auto restored = playNote (*fresh, 0.5, 1.5);

    ASSERT_TRUE (isFinite (restored));
    // Two silent renders would also match sample by sample, so the restored one must be audible
    // first.
    EXPECT_GT (restored.getMagnitude (0, restored.getNumSamples()), 0.01f);

    // The default patch draws no random numbers: the restored audio is the same, sample by sample.
    ASSERT_EQ (restored.getNumSamples(), original.getNumSamples());

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < original.getNumSamples(); ++i)
            ASSERT_NEAR (restored.getSample (channel, i), original.getSample (channel, i), 1.0e-6f)
                << "channel " << channel << ", sample " << i;
}
