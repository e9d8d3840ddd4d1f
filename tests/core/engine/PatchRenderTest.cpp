/*
 * Renders three patches and holds each result against a reference, with -100 dB as the limit for
 * the difference. One test compares the scalar render with a stored WAV file, or writes that file
 * when the write variable is set; the other compares each SIMD render with a scalar one made in
 * the same run. Both render while an OnlyTarget object is alive, so that object has to be
 * constructed before renderPatch is called.
 */
#include <gtest/gtest.h>

#include "EnginePatches.h"
#include "engine/EngineTestRig.h"

#include <hwy/highway.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <ostream>

// The benchmark's patches rendered through the processor by the portable scalar build of the
// engine's inner loops, against what the engine rendered before those loops were rewritten
// for speed; and by every SIMD build this CPU runs, against the scalar one. The fixtures are 32-bit float
// WAV files of 16 blocks each; they were written by this test, from the source tree, with
//     BRISKO_WRITE_ENGINE_FIXTURES=tests/core/engine/fixtures build/tests/brisko_core_tests --gtest_filter='*PatchRender*'
// on the engine as it was then (scalar double-precision interpolation, four filter passes
// per sample).
namespace
{
    using namespace EnginePatches;
    using EngineTest::differenceDb;
    using EngineTest::OnlyTarget;

    struct PatchCase
    {
        const char* name;
        const Patch* patch;
        int skippedBlocks;      // rendered first, not compared
    };

    void PrintTo (const PatchCase& c, std::ostream* os)    { *os << c.name; }

    constexpr int comparedBlocks = 16;

    // Each call builds its own Player, so two renders of one case start alike and differ only by
    // the target in force. The result is 16 blocks long whatever skippedBlocks is; "typical"
    // renders 32 blocks and keeps the last 16.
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
        // A JUCE file output stream appends to an existing file, so an old fixture has to go first
        // or the new WAV data would land behind it.
        file.deleteFile();
        juce::WavAudioFormat format;
        // The writer takes over the released stream and completes the file when it is destroyed on
        // return.
        std::unique_ptr<juce::AudioFormatWriter> writer (
            format.createWriterFor (file.createOutputStream().release(), sampleRate, 2, 32, {}, 0));
        return writer != nullptr && writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }

    juce::AudioBuffer<float> readFixture (const juce::File& file)
    {
        juce::WavAudioFormat format;
        auto stream = file.createInputStream();
        juce::AudioBuffer<float> audio;

        if (stream == nullptr)
            return audio;

        // Passing true lets the format delete the stream if it can't make a reader; otherwise the
        // reader owns it.
        std::unique_ptr<juce::AudioFormatReader> reader (format.createReaderFor (stream.release(), true));

        if (reader != nullptr)
        {
            // The size comes from the file, so a fixture of another length or channel count is
            // caught by the caller's assertions. A file that can't be read gives an empty buffer.
            audio.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
            reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
        }

        return audio;
    }

    class PatchRender : public ::testing::TestWithParam<PatchCase> {};
}

TEST_P (PatchRender, SoundsAsTheEngineDidBefore)
{
    const auto& c = GetParam();
    // The lambda limits the scalar restriction to the render itself.
    const auto rendered = [&]
    {
        const OnlyTarget scalar (HWY_SCALAR);
        return renderPatch (c);
    }();

    // Rules out a silent render, which would match a silent reference or be stored as a fixture.
    ASSERT_GT (rendered.getRMSLevel (0, 0, rendered.getNumSamples()), 1.0e-3f);

    const auto writeFolder = juce::SystemStats::getEnvironmentVariable ("BRISKO_WRITE_ENGINE_FIXTURES", {});

    // In write mode the test returns here and compares nothing.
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

    // -100 dB is an amplitude ratio of 0.00001, which leaves room for rounding but not for an
    // audible change.
    EXPECT_LT (differenceDb (fixture, rendered), -100.0);
}

TEST_P (PatchRender, EveryInstructionSetSoundsAsThePortableOne)
{
    const auto& c = GetParam();
    const auto portable = [&]
    {
        const OnlyTarget scalar (HWY_SCALAR);
        return renderPatch (c);
    }();

    for (const auto target : EngineTest::simdTargets())
    {
        // Declared inside the loop, so one target's restriction ends before the next begins.
        const OnlyTarget only (target);
        const auto rendered = renderPatch (c);
        EXPECT_LT (differenceDb (portable, rendered), -100.0) << hwy::TargetName (target);
    }
}

INSTANTIATE_TEST_SUITE_P (Engine, PatchRender, ::testing::Values (
    PatchCase { "maximum", &maximum, 0 },
    PatchCase { "typical", &typical, 16 },
    PatchCase { "layered", &layered, 8 }),
    [] (const auto& info) { return std::string (info.param.name); });
