// The built plug-in library, loaded and driven as a VST host does.

#include "PluginHost.h"

#include <gtest/gtest.h>

namespace
{
    class PluginLoadTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            juce::String error;
            plugin = PluginHost::load (juce::File (BRISKO_PLUGIN_FILE), 44100.0, 512, error);
            ASSERT_NE (plugin, nullptr) << error;
        }

        juce::AudioProcessorParameter& parameter (int index)
        {
            return *plugin->getParameters()[index];
        }

        std::unique_ptr<juce::AudioPluginInstance> plugin;
    };

    constexpr int vstFlagHasEditor = 1 << 0;
    constexpr int vstFlagCanReplacing = 1 << 4;
    constexpr int vstFlagProgramChunks = 1 << 5;
    constexpr int vstFlagIsSynth = 1 << 8;
    constexpr int vstFlagNoSoundInStop = 1 << 9;
    constexpr int vstCategorySynth = 2;
}

TEST_F (PluginLoadTest, AnswersWithItsIdentity)
{
    const auto identity = PluginHost::readIdentity (*plugin);

    EXPECT_EQ (identity.effectName, "The Brisko");
    EXPECT_EQ (identity.vendor, "Plenthor");
    EXPECT_EQ (identity.uniqueId, 0x4272736B);
    EXPECT_EQ (identity.version, 100);
    EXPECT_EQ (identity.category, vstCategorySynth);
    EXPECT_EQ (identity.numInputs, 2);
    EXPECT_EQ (identity.numOutputs, 2);
    EXPECT_EQ (identity.numParameters, 680);
    EXPECT_EQ (identity.tailSamples, 5 * 44100);
    EXPECT_EQ (identity.midiInputChannels, 16);
    EXPECT_EQ (identity.midiOutputChannels, 0);

    EXPECT_NE (identity.flags & vstFlagHasEditor, 0);
    EXPECT_NE (identity.flags & vstFlagCanReplacing, 0);
    EXPECT_NE (identity.flags & vstFlagProgramChunks, 0);
    EXPECT_NE (identity.flags & vstFlagIsSynth, 0);
    EXPECT_EQ (identity.flags & vstFlagNoSoundInStop, 0);

    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
}

TEST_F (PluginLoadTest, NamesTheParametersOfEverySlot)
{
    ASSERT_EQ (plugin->getParameters().size(), 680);

    EXPECT_EQ (parameter (0).getName (64), "s1 Position");
    EXPECT_EQ (parameter (84).getName (64), "s1 Loop tempo sync");
    EXPECT_EQ (parameter (85).getName (64), "s2 Position");
    EXPECT_EQ (parameter (85 + 35).getName (64), "s2 LFO1 rate");
    EXPECT_EQ (parameter (679).getName (64), "s8 Loop tempo sync");
}

TEST_F (PluginLoadTest, ReportsTheAutomatableSubset)
{
    auto isAutomatableNumber = [] (int p)
    {
        return (p >= 0 && p <= 8) || (p >= 15 && p <= 23) || p == 35 || p == 41 || p == 61 || p == 62
            || p == 66 || p == 67 || p == 71 || p == 72 || (p >= 76 && p <= 83);
    };

    for (int index = 0; index < 680; ++index)
        EXPECT_EQ (parameter (index).isAutomatable(), isAutomatableNumber (index % 85)) << "index " << index;
}

TEST_F (PluginLoadTest, SetThenGetGivesTheSameValue)
{
    struct Case { int index; float normalised; };
    const Case cases[] = { { 0, 0.25f }, { 14, 0.5f }, { 85 + 2, 0.75f }, { 7 * 85 + 6, 0.0f }, { 679, 1.0f } };

    for (auto& c : cases)
    {
        parameter (c.index).setValue (c.normalised);
        EXPECT_NEAR (parameter (c.index).getValue(), c.normalised, 1.0e-6) << "index " << c.index;
    }

    parameter (14).setValue (0.5f);
    EXPECT_EQ (parameter (14).getCurrentValueAsText(), "2.0");
}

TEST_F (PluginLoadTest, IsSilentWithoutNotesInBlocksOfAnySize)
{
    plugin->prepareToPlay (44100.0, 1024);

    for (int blockSize : { 1, 13, 64, 480, 1024, 333 })
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;

        for (int repeat = 0; repeat < 4; ++repeat)
        {
            for (int channel = 0; channel < 2; ++channel)
                juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 0.5f, blockSize);

            plugin->processBlock (buffer, midi);
            EXPECT_EQ (buffer.getMagnitude (0, blockSize), 0.0f) << "block size " << blockSize;
        }
    }

    plugin->releaseResources();
}

TEST_F (PluginLoadTest, RestoresTheStateItSaved)
{
    parameter (3).setValue (0.3f);
    parameter (5 * 85 + 7).setValue (0.9f);

    juce::MemoryBlock state;
    plugin->getStateInformation (state);
    ASSERT_GT (state.getSize(), 8u);

    juce::String error;
    auto other = PluginHost::load (juce::File (BRISKO_PLUGIN_FILE), 44100.0, 512, error);
    ASSERT_NE (other, nullptr) << error;
    other->setStateInformation (state.getData(), (int) state.getSize());

    // The state is applied on a worker thread of the plug-in, slot after slot: wait for both.
    auto restored = [&]
    {
        return std::abs (other->getParameters()[3]->getValue() - 0.3f) <= 1.0e-6f
            && std::abs (other->getParameters()[5 * 85 + 7]->getValue() - 0.9f) <= 1.0e-6f;
    };

    for (int attempt = 0; attempt < 500 && ! restored(); ++attempt)
        juce::Thread::sleep (10);

    EXPECT_NEAR (other->getParameters()[3]->getValue(), 0.3f, 1.0e-6);
    EXPECT_NEAR (other->getParameters()[5 * 85 + 7]->getValue(), 0.9f, 1.0e-6);
}
