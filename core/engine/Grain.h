#pragma once

#include <juce_core/juce_core.h>

/** One grain of a voice; also what the editor's grain display receives.

    Public interface:
        isActive(), getTotalLength(), makeInactive()
        fitToSample (numSourceSamples)   shortens the grain so its reads stay inside the source

    The lengths are stored attack, release, sustain, while the grain plays attack, sustain,
    release: a linear envelope, 0 at the first sample, rising by 1 / attack, 1 from the end
    of the attack up to and including counter attack + sustain, then falling by 1 / release
    to 1 / release at the last sample (GrainRenderer). A grain is active while counter < attackLength + releaseLength + sustainLength;
    a default-constructed grain (counter 1, all lengths 0) is inactive. The grain pool keeps
    a grain's total length near 2^30 samples at most, so the sum never wraps.
*/
struct Grain
{
    double position = 0.0;              // read position in source samples
    double increment = 0.0;             // source samples per output sample; negative plays backwards
    juce::uint32 counter = 1;           // output samples rendered so far
    juce::uint32 attackLength = 0;
    juce::uint32 releaseLength = 0;
    juce::uint32 sustainLength = 0;
    float gain = 0.0f;
    float panRight = 0.0f;              // max (pan, 0)
    float panLeft = 0.0f;               // |min (pan, 0)|
    bool swapChannels = false;

    juce::uint32 getTotalLength() const noexcept    { return attackLength + releaseLength + sustainLength; }
    bool isActive() const noexcept                  { return counter < getTotalLength(); }

    void makeInactive() noexcept
    {
        counter = 1;
        attackLength = releaseLength = sustainLength = 0;
    }

    /** Shortens the grain in proportion until its end lies 6 samples inside a source of
        numSourceSamples, keeping its start; a grain left with less than 1 % of its length
        becomes inactive.
    */
    void fitToSample (int numSourceSamples) noexcept;
};
