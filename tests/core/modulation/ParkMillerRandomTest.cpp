/*
 * Checks the generator draw by draw against an independent 64-bit calculation of the same
 * multiplicative sequence, then with a seed worked backwards so that the next draw is the largest
 * one.
 */
#include <gtest/gtest.h>

#include "modulation/ParkMillerRandom.h"

#include <cstdint>

namespace
{
    // Independent reference: the product in 64 bits, reduced to 32.
    std::uint32_t referenceStep (std::uint32_t seed)
    {
        return (std::uint32_t) (((std::uint64_t) seed * 16807u) & 0xffffffffu);
    }

    float referenceValue (std::uint32_t seed)
    {
        return (float) ((double) (seed & 0x7fffffffu) / 2147483648.0);
    }
}

TEST (ParkMillerRandom, FollowsTheMultiplicativeSequenceFromTheLoadSeed)
{
    ParkMillerRandom generator;
    std::uint32_t seed = 8723638;

    for (int i = 0; i < 1000; ++i)
    {
        seed = referenceStep (seed);
        const auto value = generator.nextFloat();
        ASSERT_EQ (value, referenceValue (seed)) << "draw " << i;
        ASSERT_GE (value, 0.0f);
        ASSERT_LE (value, 1.0f);
    }
}

TEST (ParkMillerRandom, LargestDrawsRoundToOne)
{
    // The seed whose successor is 0x7fffffff: multiply by the inverse of 16807 mod 2^32.
    std::uint32_t inverse = 1;

    // Newton's step doubles the number of correct low bits, 1, 2, 4, 8, 16, then 32 after the
    // fifth pass.
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - 16807u * inverse;

    ASSERT_EQ (16807u * inverse, 1u);

    ParkMillerRandom generator (0x7fffffffu * inverse);
    // 2147483647 / 2147483648 needs 31 significant bits, more than a float holds, so it rounds up
    // to 1.
    EXPECT_EQ (generator.nextFloat(), 1.0f);
}
