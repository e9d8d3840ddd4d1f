/*
 * Lets four threads draw seeds from one shared generator, merges what they collected and compares
 * it with the same number of draws made by a fresh generator on one thread.
 */
#include <gtest/gtest.h>

#include "modulation/ParkMillerRandom.h"

#include <algorithm>
#include <thread>
#include <vector>

// Threads drawing from one generator must together consume exactly the sequence one thread
// would have drawn: no step lost, none handed out twice.
TEST (ParkMillerRandomThread, ConcurrentDrawsShareOneSequence)
{
    constexpr int numThreads = 4;
    constexpr int drawsPerThread = 20000;

    ParkMillerRandom shared;
    std::vector<std::vector<juce::uint32>> drawn ((size_t) numThreads);
    std::vector<std::thread> threads;

    for (int t = 0; t < numThreads; ++t)
    {
        // The reference to the thread's own inner vector is bound here, on the starting thread.
        // The outer vector is already at full size, so the pushes need no lock.
        threads.emplace_back ([&shared, &seeds = drawn[(size_t) t]]
        {
            seeds.reserve ((size_t) drawsPerThread);

            for (int i = 0; i < drawsPerThread; ++i)
                seeds.push_back (shared.nextSeed());
        });
    }

    for (auto& thread : threads)
        thread.join();

    std::vector<juce::uint32> all;

    for (const auto& seeds : drawn)
        all.insert (all.end(), seeds.begin(), seeds.end());

    ParkMillerRandom single;
    std::vector<juce::uint32> expected;

    for (int i = 0; i < numThreads * drawsPerThread; ++i)
        expected.push_back (single.nextSeed());

    // Which thread gets which seed varies between runs, so only sorted contents compare. A seed
    // lost or handed out twice still shows as a difference.
    std::sort (all.begin(), all.end());
    std::sort (expected.begin(), expected.end());
    EXPECT_EQ (all, expected);
}
