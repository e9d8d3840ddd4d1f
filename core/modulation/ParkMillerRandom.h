#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

/** The minimal-standard multiplicative generator (multiplier 16807, 32-bit wrap-around), as
    used for LFO random phases and steps, sequencer random steps and grain channel swaps.

    One shared instance serves the whole process. Plug-in instances in one host may render on
    different threads, so a draw replaces the seed with a compare-exchange and never loses or
    repeats a step of the sequence.
*/
class ParkMillerRandom
{
public:
    static constexpr juce::uint32 initialSeed = 8723638;
    static constexpr juce::uint32 multiplier = 16807;

    explicit ParkMillerRandom (juce::uint32 seed = initialSeed) noexcept  : state (seed) {}

    /** The generator every engine object shares. */
    static ParkMillerRandom& getShared() noexcept;

    /** Advances the sequence and returns the new seed. */
    juce::uint32 nextSeed() noexcept;

    /** The new seed with its top bit cleared, times 2^-31: 0 to 1 (the largest draws round to
        exactly 1 in single precision).
    */
    float nextFloat() noexcept;

private:
    std::atomic<juce::uint32> state;

    JUCE_DECLARE_NON_COPYABLE (ParkMillerRandom)
};
