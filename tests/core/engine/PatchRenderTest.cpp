#include <gtest/gtest.h>

#include "EnginePatches.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <ostream>

// The benchmark's patches rendered through the processor, against what the engine rendered
// before its grain loop and filter were rewritten for speed. The fixtures are 32-bit float
// WAV files of 16 blocks each; they were written by this test, from the source tree, with
//     BRISKO_WRITE_ENGINE_FIXTURES=tests/core/engine/fixtures build/tests/brisko_core_tests --gtest_filter='*PatchRender*'
// on the engine as it was then (scalar double-precision interpolation, four filter passes
// per sample).
namespace
{
    using namespace EnginePatches;

    struct PatchCase
    {
        const char* name;
        const Patch* patch;
        int skippedBlocks;      // rendered first, not compared
    };

    void PrintTo (const PatchCase& c, std::ostream* os)    { *os << c.name; }

    constexpr int comparedBlocks = 16;

    juce::AudioBuffer<float> renderPatch (const PatchCase& c)
    {
        Player player (*c.patch);
        juce::AudioBuffer<float> result (2, comparedBlocks * blockSize);

        for (int i = 0; i < c.skippedBlocks; ++i)
            player.render();

        for (int block = 0; block < comparedBlocks; ++block)
        {
            player.render();

            for (int channel = 0; channel < 2; ++channel)
                result.copyFrom (channel, block * blockSize, player.audio, channel, 0, blockSize);
        }

        return result;
    }

    juce::File fixtureFolder()
    {
        const auto sourceDir = juce::SystemStats::getEnvironmentVariable ("BRISKO_TEST_SOURCE_DIR", {});
        return sourceDir.isEmpty() ? juce::File() : juce::File (sourceDir).getChildFile ("tests/core/engine/fixtures");
    }

    juce::String fixtureName (const PatchCase& c)
    {
        return juce::String ("patch-") + c.name + ".wav";
    }

    bool writeFixture (const juce::File& file, const juce::AudioBuffer<float>& audio)
    {
        file.deleteFile();
        juce::WavAudioFormat format;
        std::unique_ptr<juce::AudioFormatWriter> writer (
            format.createWriterFor (file.createOutputStream().release(), sampleRate, 2, 32, {}, 0));
        return writer != nullptr && writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }

    juce::AudioBuffer<float> readFixture (const juce::File& file)
    {
        juce::WavAudioFormat format;
        std::unique_ptr<juce::AudioFormatReader> reader (format.createReaderFor (file.createInputStream().release(), true));
        juce::AudioBuffer<float> audio;

        if (reader != nullptr)
        {
            audio.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
            reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
        }

        return audio;
    }

    // The difference's energy against the reference's, in dB.
    double differenceDb (const juce::AudioBuffer<float>& reference, const juce::AudioBuffer<float>& other)
    {
        double signal = 0.0, error = 0.0;

        for (int channel = 0; channel < reference.getNumChannels(); ++channel)
        {
            for (int i = 0; i < reference.getNumSamples(); ++i)
            {
                const double r = reference.getSample (channel, i);
                const double d = other.getSample (channel, i) - r;
                signal += r * r;
                error += d * d;
            }
        }

        return error > 0.0 ? 10.0 * std::log10 (error / signal) : -400.0;
    }

    class PatchRender : public ::testing::TestWithParam<PatchCase> {};
}

TEST_P (PatchRender, SoundsAsTheEngineDidBefore)
{
    const auto& c = GetParam();
    const auto rendered = renderPatch (c);
    ASSERT_GT (rendered.getRMSLevel (0, 0, rendered.getNumSamples()), 1.0e-3f);

    const auto writeFolder = juce::SystemStats::getEnvironmentVariable ("BRISKO_WRITE_ENGINE_FIXTURES", {});

    if (writeFolder.isNotEmpty())
    {
        const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (writeFolder);
        ASSERT_TRUE (folder.createDirectory());
        ASSERT_TRUE (writeFixture (folder.getChildFile (fixtureName (c)), rendered));
        return;
    }

    const auto fixture = readFixture (fixtureFolder().getChildFile (fixtureName (c)));
    ASSERT_EQ (fixture.getNumSamples(), rendered.getNumSamples()) << "set BRISKO_TEST_SOURCE_DIR to the source tree (ctest does)";
    ASSERT_EQ (fixture.getNumChannels(), 2);

    EXPECT_LT (differenceDb (fixture, rendered), -100.0);
}

INSTANTIATE_TEST_SUITE_P (Engine, PatchRender, ::testing::Values (
    PatchCase { "maximum", &maximum, 0 },
    PatchCase { "typical", &typical, 16 },
    PatchCase { "layered", &layered, 8 }),
    [] (const auto& info) { return std::string (info.param.name); });
