// What the render program says about its output, and how it stores samples that do not fit.

#include "AudioCheck.h"
#include "PluginHost.h"
#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
    // A NaN compares unequal to everything, itself included, so the tests look for it with
    // std::isnan or by counting, not with EXPECT_EQ.
    constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();

    // Builds a stereo buffer from two lists. They must be equally long, because the left one alone
    // sets the number of samples.
    juce::AudioBuffer<float> makeBuffer (std::initializer_list<float> left, std::initializer_list<float> right)
    {
        juce::AudioBuffer<float> audio (2, (int) left.size());
        std::copy (left.begin(), left.end(), audio.getWritePointer (0));
        std::copy (right.begin(), right.end(), audio.getWritePointer (1));
        return audio;
    }
}

TEST (RenderOutputTest, CountsSamplesOverFullScaleAndSamplesThatAreNoNumber)
{
    // Of the eight samples three are not finite. Among the rest -1.5 and 1.25 lie over full scale,
    // while 1.0 is exactly on it and does not count. The peak is a magnitude, hence 1.5 from -1.5,
    // and infinity does not take part in it.
    const auto check = AudioCheck::of (makeBuffer ({ 0.5f, -1.5f, notANumber, 1.0f }, { infinity, -infinity, -0.25f, 1.25f }));

    EXPECT_EQ (check.peak, 1.5f);
    EXPECT_EQ (check.samplesOverFullScale, 2);
    EXPECT_EQ (check.nonFiniteSamples, 3);

    // Two channels with no samples at all: the peak must come out as 0, not as some starting value
    // of the search.
    const auto silence = AudioCheck::of (juce::AudioBuffer<float> (2, 0));
    EXPECT_EQ (silence.peak, 0.0f);
    EXPECT_EQ (silence.nonFiniteSamples, 0);
}

TEST (RenderOutputTest, EachFormatStoresWhatItCan)
{
    // Has one sample of each kind: ordinary, over full scale, NaN, infinite and exactly -1.
    const auto audio = makeBuffer ({ 0.5f, 1.5f, notANumber, -0.25f }, { -infinity, -1.0f, 0.125f, 0.0f });

    // The value over is what the 1.5 in the left channel should read back as.
    struct Case { WavFormat format; int bits; bool isFloat; float over; float tolerance; };
    // Integers clip 1.5 to their largest step, just under 1: for 16 bits 32767 / 32768, about
    // 0.00003 short and within the tolerance of 0.0001. Float has to return the exact value.
    const Case cases[] =
    {
        { WavFormat::float32, 32, true, 1.5f, 0.0f },
        { WavFormat::int24, 24, false, 1.0f, 1.0e-6f },
        { WavFormat::int16, 16, false, 1.0f, 1.0e-4f },
    };

    for (auto& c : cases)
    {
        const auto file = RenderFiles::get().folder.getChildFile ("format" + juce::String (c.bits) + ".wav");
        juce::String error;
        ASSERT_TRUE (PluginHost::writeWav (audio, file, 48000.0, error, c.format)) << error;

        const auto wav = WavFile::read (file);
        // ASSERT, since the lines below read samples by index.
        ASSERT_EQ (wav.audio.getNumSamples(), 4);
        EXPECT_EQ (wav.bitsPerSample, c.bits);
        EXPECT_EQ (wav.isFloat, c.isFloat);
        EXPECT_EQ (wav.sampleRate, 48000.0);
        EXPECT_NEAR (wav.audio.getSample (0, 0), 0.5f, c.tolerance);
        EXPECT_NEAR (wav.audio.getSample (0, 1), c.over, c.tolerance);
        EXPECT_NEAR (wav.audio.getSample (1, 2), 0.125f, c.tolerance);

        if (c.isFloat)
        {
            EXPECT_TRUE (std::isnan (wav.audio.getSample (0, 2)));
            EXPECT_EQ (wav.audio.getSample (1, 0), -infinity);
        }
        else
        {
            // An integer has no code for NaN or infinity, so both must be stored as silence.
            // Infinity in particular must not turn into a full-scale click.
            EXPECT_EQ (wav.audio.getSample (0, 2), 0.0f);
            EXPECT_EQ (wav.audio.getSample (1, 0), 0.0f);
        }
    }
}
