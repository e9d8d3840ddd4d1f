/*
 * Scans a finished render once, sample by sample in each channel, for its peak, its overs and its
 * NaN or infinite values.
 */
#include "AudioCheck.h"

#include <cmath>

AudioCheck AudioCheck::of (const juce::AudioBuffer<float>& audio)
{
    AudioCheck check;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        const auto* samples = audio.getReadPointer (channel);

        for (int i = 0; i < audio.getNumSamples(); ++i)
        {
            if (! std::isfinite (samples[i]))
            {
                ++check.nonFiniteSamples;
                // A NaN or infinity must reach neither the peak nor the count of overs.
                continue;
            }

            const auto magnitude = std::abs (samples[i]);
            check.peak = std::max (check.peak, magnitude);

            if (magnitude > 1.0f)
                ++check.samplesOverFullScale;
        }
    }

    return check;
}
