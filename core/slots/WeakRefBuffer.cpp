/*
 * Builds buffers of a checked shape and fills them with finite, bounded samples. create tests the
 * shape before the private constructor allocates, and readFrom starts with create, so a bad header
 * costs no memory. Both ways of filling store first and then run limitSamples over what they
 * stored.
 */
#include "slots/WeakRefBuffer.h"

#include <cmath>
#include <limits>
#include <vector>

bool WeakRefBuffer::isUsableShape (juce::int64 numChannels, juce::int64 numSamples, double rate) noexcept
{
    if (numChannels < 1 || numSamples < 1 || numSamples > std::numeric_limits<int>::max())
        return false;

    // Dividing avoids the overflow that numChannels * numSamples could cause. With 2^27 samples
    // the quotient is 2, so two channels pass; one sample more gives 1 and two are refused. It
    // also bounds numChannels, so create can cast both values to int.
    if (numChannels > maxTotalSamples / numSamples)
        return false;

    return std::isfinite (rate) && rate > 0.0;
}

std::unique_ptr<WeakRefBuffer> WeakRefBuffer::create (juce::int64 numChannels, juce::int64 numSamples, double rate)
{
    if (! isUsableShape (numChannels, numSamples, rate))
        return {};

    return std::unique_ptr<WeakRefBuffer> (new WeakRefBuffer ((int) numChannels, (int) numSamples, rate));
}

std::unique_ptr<WeakRefBuffer> WeakRefBuffer::readFrom (juce::AudioFormatReader& reader,
                                                        const std::function<bool()>& shouldStop)
{
    // In pieces, so that a long file can be given up part way.
    constexpr int pieceSamples = 65536;

    auto result = create ((juce::int64) reader.numChannels, reader.lengthInSamples, reader.sampleRate);

    if (result == nullptr)
        return {};

    const int numChannels = result->getNumChannels();
    const int numSamples = result->getNumSamples();
    std::vector<float*> channels ((size_t) numChannels);

    for (int start = 0; start < numSamples; start += pieceSamples)
    {
        if (shouldStop != nullptr && shouldStop())
            return {};

        // The last piece may be shorter: 100000 samples are read as 65536 and then 34464.
        const int count = juce::jmin (pieceSamples, numSamples - start);

        for (int c = 0; c < numChannels; ++c)
            channels[(size_t) c] = result->getWritePointer (c) + start;

        if (! reader.read (channels.data(), numChannels, start, count))
            return {};

        for (int c = 0; c < numChannels; ++c)
            result->limitSamples (c, start, count);
    }

    return result;
}

void WeakRefBuffer::copyFrom (int channel, const float* source)
{
    if (! juce::isPositiveAndBelow (channel, getNumChannels()))
        return;

    audio.copyFrom (channel, 0, source, getNumSamples());
    limitSamples (channel, 0, getNumSamples());
}

void WeakRefBuffer::limitSamples (int channel, int start, int numSamples) noexcept
{
    auto* samples = audio.getWritePointer (channel, start);

    // The finite test comes first because NaN fails every comparison and would pass through jlimit
    // unchanged.
    for (int i = 0; i < numSamples; ++i)
        samples[i] = std::isfinite (samples[i]) ? juce::jlimit (-maxSampleMagnitude, maxSampleMagnitude, samples[i])
                                                : 0.0f;
}

WeakRefBuffer::WeakRefBuffer (int numChannels, int numSamples, double rate)
    : audio (numChannels, numSamples),
      sampleRate (rate)
{
    // The allocation leaves the samples uninitialised; create promises silence.
    audio.clear();
}
