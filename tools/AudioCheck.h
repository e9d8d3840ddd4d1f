#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// What the render program reports about the audio it wrote.
struct AudioCheck
{
    float peak = 0.0f;                      // the largest magnitude among the finite samples
    juce::int64 samplesOverFullScale = 0;   // finite samples beyond -1 or +1 (over 0 dBFS)
    juce::int64 nonFiniteSamples = 0;       // NaN or infinite

    static AudioCheck of (const juce::AudioBuffer<float>& audio);
};
