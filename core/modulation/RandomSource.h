#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** Random values from 0 to 1, renewed every so many grains and either held or given as
    one-grain impulses; uniform, or Gaussian around a mean.

    Every source has its own generator, seeded independently of every other one, so Rnd 1,
    Rnd 2 and the sources of different voices never draw the same sequence.
*/
class RandomSource
{
public:
    /** The most values one control tick hands out; a further read gets a fresh value that is
        not kept, so reading never allocates.
    */
    static constexpr int maxValues = 256;

    /** Gaussian draws that miss 0..1 are retried this often, then the last one is clamped. */
    static constexpr int maxGaussianDraws = 64;

    RandomSource();

    /** Restarts the generator from a known seed. */
    void setSeed (juce::int64 seed) noexcept        { generator.setSeed (seed); }

    /** One grain passed: renews the values every period grains. */
    void advance() noexcept;

    /** The value for the next reader within this control tick. */
    float getValue() noexcept;

    /** One new value: uniform when sigma is above 0.8, else Gaussian. */
    float generate() noexcept;

    /** Renew every n grains (at least 1); the grain count restarts. */
    void setFrequency (int n) noexcept;

    // Values that are not finite are ignored.
    void setMean (float newMean) noexcept;
    void setSigma (float newSigma) noexcept;
    void setImpulse (bool shouldPulse) noexcept             { impulse = shouldPulse; }
    void setMultipleValues (bool shouldUseMany) noexcept    { multipleValues = shouldUseMany; }

    /** Mean, sigma, impulse mode, multiple values and frequency. */
    void copySettings (const RandomSource& source) noexcept;

    void resetGrainCounter() noexcept                       { grainCounter = 0; }
    void resetReadPosition() noexcept                       { readPosition = 0; }

    int getFrequency() const noexcept                       { return frequency; }
    int getPeriod() const noexcept                          { return period; }
    int getGrainCounter() const noexcept                    { return grainCounter; }

private:
    float drawGaussian() noexcept;
    double zigguratMagnitude (bool& positive) noexcept;
    juce::uint32 nextBits() noexcept                        { return (juce::uint32) generator.nextInt(); }
    double nextUnit() noexcept                              { return nextBits() * (1.0 / 4294967296.0); }

    juce::Random generator;
    int grainCounter = 0;
    int frequency = 1;
    int period = 1;
    int readPosition = 0;
    std::vector<float> values;
    float mean = 0.5f;
    float sigma = 0.8f;
    bool impulse = false;
    bool multipleValues = true;
};
