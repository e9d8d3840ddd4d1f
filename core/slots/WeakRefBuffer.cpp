#include "slots/WeakRefBuffer.h"

#include <cmath>
#include <limits>

bool WeakRefBuffer::isUsableShape (juce::int64 numChannels, juce::int64 numSamples, double rate) noexcept
{
    if (numChannels < 1 || numSamples < 1 || numSamples > std::numeric_limits<int>::max())
        return false;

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

std::unique_ptr<WeakRefBuffer> WeakRefBuffer::readFrom (juce::AudioFormatReader& reader)
{
    auto result = create ((juce::int64) reader.numChannels, reader.lengthInSamples, reader.sampleRate);

    if (result == nullptr)
        return {};

    auto& audio = result->audio;

    if (! reader.read (&audio, 0, audio.getNumSamples(), 0, true, true))
        return {};

    return result;
}

WeakRefBuffer::WeakRefBuffer (int numChannels, int numSamples, double rate)
    : audio (numChannels, numSamples),
      sampleRate (rate)
{
    audio.clear();
}
