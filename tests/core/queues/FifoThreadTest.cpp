#include <gtest/gtest.h>

#include "queues/LockedRingFifo.h"
#include "queues/QueueRecords.h"

#include <atomic>
#include <thread>
#include <vector>

namespace
{
    // Each record names its writer and its sequence number, twice: once in a plain field and
    // once inside its own list, so a torn copy or a slot reused too early shows up.
    QuantaChange makeRecord (int writer, int sequence)
    {
        QuantaChange record;
        record.slot = (juce::uint8) writer;
        record.parameter = sequence;
        record.quanta.assign ((size_t) (sequence % 5) + 1, (double) sequence);
        return record;
    }

    // Runs the writers while one reader drains the FIFO, and checks that every writer's
    // records arrive complete, once each and in the order they were pushed.
    void runStress (int numWriters, int recordsPerWriter, int initialCapacity)
    {
        LockedRingFifo<QuantaChange> fifo (initialCapacity);
        std::atomic<bool> go { false };
        std::atomic<int> pushed { 0 };
        std::vector<std::thread> writers;

        for (int writer = 0; writer < numWriters; ++writer)
        {
            writers.emplace_back ([&fifo, &go, &pushed, writer, recordsPerWriter]
            {
                while (! go)
                    std::this_thread::yield();

                for (int sequence = 0; sequence < recordsPerWriter; ++sequence)
                {
                    fifo.push (makeRecord (writer, sequence));
                    ++pushed;
                }
            });
        }

        std::vector<int> expected ((size_t) numWriters, 0);
        int received = 0, faults = 0;
        const int total = numWriters * recordsPerWriter;
        QuantaChange out;

        go = true;

        // The reader starts once the first ring is full, so it certainly grows under load.
        while (pushed < initialCapacity)
            std::this_thread::yield();

        while (received < total && faults == 0)
        {
            if (! fifo.pop (out))
            {
                std::this_thread::yield();
                continue;
            }

            const int writer = out.slot;

            if (writer >= numWriters || out.parameter != expected[(size_t) writer]
                || out.quanta != makeRecord (writer, out.parameter).quanta)
            {
                ADD_FAILURE() << "writer " << writer << " sent " << out.parameter
                              << " where " << (writer < numWriters ? expected[(size_t) writer] : -1) << " was due";
                ++faults;
            }
            else
            {
                ++expected[(size_t) writer];
                ++received;
            }
        }

        for (auto& t : writers)
            t.join();

        EXPECT_FALSE (fifo.pop (out));        // nothing duplicated or left behind
        EXPECT_GT (fifo.getCapacity(), initialCapacity);
    }
}

TEST (FifoThreadTest, OneWriterWhileTheRingGrows)
{
    runStress (1, 20000, 4);
}

TEST (FifoThreadTest, TwoWritersShareOneRing)
{
    runStress (2, 10000, 2);
}

TEST (FifoThreadTest, RingOfCapacityOneUnderLoad)
{
    runStress (3, 3000, 1);
}
