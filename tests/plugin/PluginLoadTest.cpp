// The built plug-in library, loaded and driven as a VST host does.

#include "PluginHost.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
    // Loads a new plug-in instance for each test, asking for 44100 Hz and blocks of 512 samples. A
    // failed load ends the test in SetUp, so the test bodies use the pointer unchecked.
    class PluginLoadTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            juce::String error;
            plugin = PluginHost::load (juce::File (BRISKO_PLUGIN_FILE), 44100.0, 512, error);
            ASSERT_NE (plugin, nullptr) << error;
        }

        // Takes the flat index over all slots, slot * 85 + number with both counted from 0. The
        // list gives null for an index outside 0 to 679, and that would be dereferenced here.
        juce::AudioProcessorParameter& parameter (int index)
        {
            return *plugin->getParameters()[index];
        }

        std::unique_ptr<juce::AudioPluginInstance> plugin;
    };

    // Single bits of the effect's flags word, read by masking: 1 << 4 is 16 and 1 << 8 is 256. The
    // category below is a plain number and is compared whole.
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
    // The same version comes in two encodings: its digits run together as decimal 111 here, and
    // one byte for each part, 0x010101, in the vendor version.
    EXPECT_EQ (identity.version, 111) << "1.1.1";
    EXPECT_EQ (identity.vendorVersion, 0x010101) << "1.1.1, as the framework answers it";
    EXPECT_EQ (identity.category, vstCategorySynth);
    EXPECT_EQ (identity.numInputs, 2);
    EXPECT_EQ (identity.numOutputs, 2);
    // Eight slots of 85 parameters.
    EXPECT_EQ (identity.numParameters, 680);
    // The tail is counted in samples, so it depends on the rate given at load: five seconds at
    // 44100 Hz are 220500.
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

TEST_F (PluginLoadTest, NamesEverySlotsParametersAndOffersTheAutomatableOnes)
{
    // What a host may automate, by the names of a slot's parameters.
    const juce::StringArray automatable {
        "Position", "Amp", "Grain rate", "Pitch ratio", "Reverse probability", "Pan",
        "Filter cutoff", "Filter resonance", "Filter stereo offset",
        "Grain attack time", "Grain release time", "Grain sustain time", "Grain length multiply",
        "Voice attack time", "Voice decay time", "Voice release time", "Voice sustain level",
        "Voice velocity sensitivity",
        "LFO1 rate", "LFO2 rate",
        "Seq1 grains per step", "Seq1 time per step", "Seq2 grains per step", "Seq2 time per step",
        "Seq3 grains per step", "Seq3 time per step", "Seq4 grains per step", "Seq4 time per step",
        "Macro knob 1", "Macro knob 2", "Macro knob 3", "Macro knob 4",
        "Loop speed", "Loop amount"
    };

    ASSERT_EQ (plugin->getParameters().size(), 680);
    EXPECT_EQ (parameter (0).getName (64), "s1 Position");
    // Index 84 is the last parameter of the first slot and 679 = 7 * 85 + 84 the last of the
    // eighth.
    EXPECT_EQ (parameter (84).getName (64), "s1 Loop tempo sync");
    EXPECT_EQ (parameter (679).getName (64), "s8 Loop tempo sync");

    for (int slot = 0; slot < 8; ++slot)
    {
        const auto prefix = "s" + juce::String (slot + 1) + " ";
        juce::StringArray offered;

        for (int number = 0; number < 85; ++number)
        {
            auto& p = parameter (slot * 85 + number);
            const auto name = p.getName (64);
            ASSERT_TRUE (name.startsWith (prefix)) << name;

            // Every slot names its parameters as the first one does.
            const auto ownName = name.substring (prefix.length());
            // Parameter indices below 85 belong to the first slot, and substring (3) drops its "s1
            // " prefix.
            EXPECT_EQ (ownName, parameter (number).getName (64).substring (3)) << name;
            EXPECT_EQ (p.isAutomatable(), automatable.contains (ownName)) << name;

            if (p.isAutomatable())
                offered.add (ownName);
        }

        // The check by name can't notice a listed name that the slot lacks. Comparing the joined
        // lists does, and it also fixes their order.
        EXPECT_EQ (offered.joinIntoString (", "), automatable.joinIntoString (", ")) << "slot " << slot;
    }
}

TEST_F (PluginLoadTest, SetThenGetGivesTheSameValue)
{
    struct Case { int index; float normalised; };
    // Covers both ends of the index range and of the value range, with slots between: 85 + 2 = 87
    // lies in the second slot and 7 * 85 + 6 = 601 in the eighth.
    const Case cases[] = { { 0, 0.25f }, { 14, 0.5f }, { 85 + 2, 0.75f }, { 7 * 85 + 6, 0.0f }, { 679, 1.0f } };

    for (auto& c : cases)
    {
        parameter (c.index).setValue (c.normalised);
        EXPECT_NEAR (parameter (c.index).getValue(), c.normalised, 1.0e-6) << "index " << c.index;
    }

    // The text shows the parameter in its own range, not the normalised value: 0.5 reads as 2.0.
    parameter (14).setValue (0.5f);
    EXPECT_EQ (parameter (14).getCurrentValueAsText(), "2.0");
}

TEST_F (PluginLoadTest, IsSilentWithoutNotesInBlocksOfAnySize)
{
    // Prepared once for the largest block. The sizes that follow go up and down without another
    // prepare, as a host may vary them up to that maximum.
    plugin->prepareToPlay (44100.0, 1024);

    for (int blockSize : { 1, 13, 64, 480, 1024, 333 })
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;

        for (int repeat = 0; repeat < 4; ++repeat)
        {
            // The buffer is refilled with 0.5 before each call, so a plug-in that left it alone or
            // added to it would fail the silence check.
            for (int channel = 0; channel < 2; ++channel)
                juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 0.5f, blockSize);

            plugin->processBlock (buffer, midi);
            EXPECT_EQ (buffer.getMagnitude (0, blockSize), 0.0f) << "block size " << blockSize;
        }
    }

    plugin->releaseResources();
}

// The values (index * 37) % 100 / 100 differ between neighbours and repeat only after 100 indices,
// so a restore shifted by one slot or one parameter shows up. Index 3 gets 111 % 100 / 100 = 0.11.
TEST_F (PluginLoadTest, RestoresTheStateItSavedBeforeTheCallReturns)
{
    // Quantised parameters store their snapped values: the host's automatable ones are none.
    for (int index = 0; index < 680; ++index)
        if (parameter (index).isAutomatable())
            parameter (index).setValue ((float) ((index * 37) % 100) / 100.0f);

    juce::MemoryBlock state;
    plugin->getStateInformation (state);
    // The framework's binary form of an XML document starts with an eight-byte header, so a state
    // needs more than that to hold any text.
    ASSERT_GT (state.getSize(), 8u);

    juce::String error;
    // A second instance, alive beside the first, so the values can only match by way of the saved
    // state.
    auto other = PluginHost::load (juce::File (BRISKO_PLUGIN_FILE), 44100.0, 512, error);
    ASSERT_NE (other, nullptr) << error;
    other->setStateInformation (state.getData(), (int) state.getSize());

    // Every parameter has its value as soon as the call returns.
    for (int index = 0; index < 680; ++index)
        EXPECT_EQ (other->getParameters()[index]->getValue(), parameter (index).getValue()) << "index " << index;

    // A value the host sets right after the restore stays: nothing applies the state later.
    other->getParameters()[3]->setValue (0.9f);

    // Half a second of processing gives a deferred restore the chance to run. It would put the
    // saved 0.11 back over the 0.9.
    juce::MidiMessageSequence noNotes;
    PluginHost::render (*other, noNotes, 0.5, 44100.0, 512, 2);
    EXPECT_EQ (other->getParameters()[3]->getValue(), 0.9f);
}

TEST_F (PluginLoadTest, AHostValueThatIsNoNumberChangesNothing)
{
    parameter (85 + 6).setValue (0.25f);
    // Reads the value back instead of assuming 0.25, so the comparison is about change and not
    // about rounding.
    const auto before = parameter (85 + 6).getValue();

    // NaN equals nothing, itself included, so storing it would fail the comparison. Clamping an
    // infinity to 0 or 1 would fail too, as the value held is about 0.25.
    for (float bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity() })
    {
        parameter (85 + 6).setValue (bad);
        EXPECT_EQ (parameter (85 + 6).getValue(), before) << bad;
    }
}
