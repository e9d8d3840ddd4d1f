/*
 * Draws random numbers by repeatedly multiplying one atomic seed, which lets threads share a
 * generator.
 */
#include "modulation/ParkMillerRandom.h"

ParkMillerRandom& ParkMillerRandom::getShared() noexcept
{
    static ParkMillerRandom shared;
    return shared;
}

juce::uint32 ParkMillerRandom::nextSeed() noexcept
{
    auto current = state.load (std::memory_order_relaxed);
    juce::uint32 next;

    do
    {
        // A failed exchange reloads current, so the product is computed again from the newest
        // seed.
        next = current * multiplier;
    }
    while (! state.compare_exchange_weak (current, next, std::memory_order_relaxed));

    return next;
}

float ParkMillerRandom::nextFloat() noexcept
{
    return (float) ((double) (nextSeed() & 0x7fffffffu) * (1.0 / 2147483648.0));
}
