#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <functional>
#include <memory>

/** One slot's audio held whole in memory as 32-bit float channels, with the rate it was
    recorded at. Sounds and thumbnails hold it through juce::WeakReference, which empties
    when the buffer is deleted.

    Audio comes in through readFrom and copyFrom, which read a sample that is not a finite
    number (NaN or infinity in a float file or in raw data) as 0: one such sample would
    otherwise reach every grain that passes it, and the output.

    A buffer always has at least one channel, at least one sample and a positive, finite
    sample rate: anything else is refused when it is made, so no reader divides by zero.
*/
class WeakRefBuffer
{
public:
    /** Largest number of samples (all channels together) held for one file: 1 GiB of floats. */
    static constexpr juce::int64 maxTotalSamples = juce::int64 (1) << 28;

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

    void clearNonFiniteSamples (int channel, int start, int numSamples) noexcept;

    juce::AudioSampleBuffer audio;
    JUCE_DECLARE_WEAK_REFERENCEABLE (WeakRefBuffer)
    double sampleRate;

    JUCE_DECLARE_NON_COPYABLE (WeakRefBuffer)
};
