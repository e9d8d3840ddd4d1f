#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <functional>
#include <limits>
#include <memory>

/** One slot's audio held whole in memory as 32-bit float channels, with the rate it was
    recorded at. Sounds and thumbnails hold it through juce::WeakReference, which empties
    when the buffer is deleted.

    Audio comes in through readFrom and copyFrom, which read a sample that is not a finite
    number (NaN or infinity in a float file or in raw data) as 0, and limit a larger one to
    maxSampleMagnitude: one such sample would otherwise reach every grain that passes it,
    and the output.

    A buffer always has at least one channel, at least one sample and a positive, finite
    sample rate: anything else is refused when it is made, so no reader divides by zero.
*/
class WeakRefBuffer
{
public:
    /** Largest number of samples (all channels together) held for one file: 1 GiB of floats. */
    static constexpr juce::int64 maxTotalSamples = juce::int64 (1) << 28;

    /** The largest magnitude a sample keeps: mixed with every gain of the engine at its
        maximum it stays a finite float. A grain reads at most 1.25 x the sample (the cubic's
        overshoot), pans both channels into one (2) at Amp 1 and Gain 4; 1000 grains a voice,
        32 voices and as much again in stolen notes fading out, folded into one output
        channel (1.5). The resonant filter peaks at 1 / sqrt (damping), below 2^12 for any
        resonance under 1 that a float holds (at 1 it lets nothing in): it is given 2^20.
    */
    static constexpr float maxSampleMagnitude = std::numeric_limits<float>::max()
                                                  / (1.25f * 2.0f * 1.0f * 4.0f * 1000.0f * 64.0f * 1.5f * 1048576.0f);

    /** A silent buffer of that shape, or nullptr when the shape is unusable. */
    static std::unique_ptr<WeakRefBuffer> create (juce::int64 numChannels, juce::int64 numSamples, double sampleRate);

    /** The reader's whole audio, or nullptr when the reader reports an unusable shape, fails
        to read or shouldStop (checked between pieces of the file, may be empty) answers true:
        a caller never receives part of a file.
    */
    static std::unique_ptr<WeakRefBuffer> readFrom (juce::AudioFormatReader& reader,
                                                    const std::function<bool()>& shouldStop = {});

    /** Fills a channel from getNumSamples() floats. */
    void copyFrom (int channel, const float* source);

    static bool isUsableShape (juce::int64 numChannels, juce::int64 numSamples, double sampleRate) noexcept;

    int getNumChannels() const noexcept                          { return audio.getNumChannels(); }
    int getNumSamples() const noexcept                           { return audio.getNumSamples(); }
    double getSampleRate() const noexcept                        { return sampleRate; }

    const float* getReadPointer (int channel) const noexcept     { return audio.getReadPointer (channel); }
    float* getWritePointer (int channel) noexcept                { return audio.getWritePointer (channel); }

    const juce::AudioSampleBuffer& getAudio() const noexcept     { return audio; }

private:
    WeakRefBuffer (int numChannels, int numSamples, double sampleRate);

    /** Non-finite samples become 0, larger ones than maxSampleMagnitude are limited to it. */
    void limitSamples (int channel, int start, int numSamples) noexcept;

    juce::AudioSampleBuffer audio;
    JUCE_DECLARE_WEAK_REFERENCEABLE (WeakRefBuffer)
    double sampleRate;

    JUCE_DECLARE_NON_COPYABLE (WeakRefBuffer)
};
