/*
 * Drives a ring queue through push, tryPush, pop, getCapacity and its lock, and checks order,
 * growth and refusal from outside. Records carry a running number, so a lost, repeated or swapped
 * one shows up as a wrong value when the queue is drained. The capacities follow one rule: a ring
 * of n places keeps its size up to n - 1 records, and the push that would fill the last place
 * makes it grow by half, or by one for a ring of one. One test adds a second thread that holds the
 * lock.
 */
#include <gtest/gtest.h>

#include "queues/LockedRingFifo.h"
#include "queues/ThreadQueues.h"

#include <atomic>
#include <thread>

namespace
{
    ParameterChange change (int sequence)
    {
        ParameterChange c;
        c.value = sequence;
        // The remainder repeats, 85 giving 0 again, so checks of order go by value, which stays
        // distinct.
        c.parameter = (juce::uint32) (sequence % 85);
        c.slot = 0;
        return c;
    }

    // Pops everything and checks it is first, first + 1, ... first + count - 1.
    void expectSequence (LockedRingFifo<ParameterChange>& fifo, int first, int count)
    {
        ParameterChange out;

        for (int i = 0; i < count; ++i)
        {
            // A failed ASSERT leaves this helper alone; the calling test carries on after it.
            ASSERT_TRUE (fifo.pop (out)) << "record " << i;
            EXPECT_EQ (out.value, first + i);
        }

        EXPECT_FALSE (fifo.pop (out));
    }
}

TEST (LockedRingFifoTest, NewFifoHasNothingToPop)
{
    LockedRingFifo<ParameterChange> fifo (8, change (-1));
    ParameterChange out = change (42);

    EXPECT_FALSE (fifo.pop (out));
    EXPECT_EQ (out.value, 42.0);     // left untouched
}

TEST (LockedRingFifoTest, FullRingGrowsByHalfAndKeepsTheOrder)
{
    LockedRingFifo<ParameterChange> fifo (4);

    for (int i = 0; i < 3; ++i)
        fifo.push (change (i));

    EXPECT_EQ (fifo.getCapacity(), 4);

    // Fourth record in four places: 4 + 4 / 2 = 6.
    fifo.push (change (3));
    EXPECT_EQ (fifo.getCapacity(), 6);
    expectSequence (fifo, 0, 4);
}

TEST (LockedRingFifoTest, GrainEventsGrowFrom128To192To288)
{
    EngineEventQueues queues;
    auto& fifo = queues.grainEvents;

    // 200 records pass two growths: the 128th push gives 128 + 64 = 192 and the 192nd gives 192 +
    // 96 = 288.
    for (int i = 0; i < 200; ++i)
    {
        GrainEvent event;
        event.grain.counter = (juce::uint32) i;
        event.slot = i % 8;
        fifo.push (event);

        if (i == 126)
        {
            EXPECT_EQ (fifo.getCapacity(), 128);
        }
        else if (i == 127)
        {
            EXPECT_EQ (fifo.getCapacity(), 192);
        }
    }

    EXPECT_EQ (fifo.getCapacity(), 288);

    GrainEvent out;

    for (int i = 0; i < 200; ++i)
    {
        ASSERT_TRUE (fifo.pop (out));
        EXPECT_EQ (out.grain.counter, (juce::uint32) i);
        EXPECT_EQ (out.slot, i % 8);
    }

    EXPECT_FALSE (fifo.pop (out));
}

TEST (LockedRingFifoTest, GrowingKeepsTheOrderWhenTheRingHasWrapped)
{
    // Moves the indices round the ring first, so the queued records straddle its end.
    for (int offset = 0; offset < 7; ++offset)
    {
        SCOPED_TRACE (offset);
        LockedRingFifo<ParameterChange> fifo (7);
        ParameterChange out;

        // Pushing and popping in pairs leaves the ring empty with both indices moved on by offset;
        // 0 to 6 covers the starting places of a ring of seven.
        for (int i = 0; i < offset; ++i)
        {
            fifo.push (change (-1));
            ASSERT_TRUE (fifo.pop (out));
        }

        for (int i = 0; i < 20; ++i)
            fifo.push (change (i));

        expectSequence (fifo, 0, 20);
    }
}

TEST (LockedRingFifoTest, CapacityOneGrowsToo)
{
    LockedRingFifo<ParameterChange> fifo (1);

    // Half of one rounds down to nothing, so growth has to add at least one place.
    fifo.push (change (0));
    EXPECT_EQ (fifo.getCapacity(), 2);

    for (int i = 1; i < 5; ++i)
        fifo.push (change (i));

    EXPECT_GE (fifo.getCapacity(), 6);
    expectSequence (fifo, 0, 5);

    // A capacity below one is taken as one.
    LockedRingFifo<ParameterChange> empty (0);
    empty.push (change (7));
    expectSequence (empty, 7, 1);
}

TEST (LockedRingFifoTest, PopGivesUpWhileTheLockIsHeldElsewhere)
{
    LockedRingFifo<ParameterChange> fifo (16);
    fifo.push (change (0));
    fifo.push (change (1));

    std::atomic<bool> locked { false }, release { false };

    // The lock is taken on another thread because a juce::CriticalSection lets its own thread in
    // again, and pop would then succeed.
    std::thread holder ([&]
    {
        const juce::ScopedLock sl (fifo.getFifoLock());
        locked = true;

        while (! release)
            std::this_thread::yield();
    });

    while (! locked)
        std::this_thread::yield();

    ParameterChange out;
    // Two records are queued, so false here means the lock was busy, not that the ring is empty. A
    // pop that waited would hang, as the holder lets go after release is set below.
    EXPECT_FALSE (fifo.pop (out));

    // Writers are not held up by a reader's lock.
    fifo.push (change (2));

    release = true;
    holder.join();

    expectSequence (fifo, 0, 3);
}

TEST (LockedRingFifoTest, TryPushDropsWhenFullInsteadOfGrowing)
{
    LockedRingFifo<ParameterChange> fifo (4);

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE (fifo.tryPush (change (i)));

    // A ring of four refuses the fourth record; popping one makes room for it again.
    EXPECT_FALSE (fifo.tryPush (change (3)));
    EXPECT_EQ (fifo.getCapacity(), 4);

    ParameterChange out;
    ASSERT_TRUE (fifo.pop (out));
    EXPECT_TRUE (fifo.tryPush (change (3)));
    expectSequence (fifo, 1, 3);
}

TEST (LockedRingFifoTest, ListsSurviveGrowthAndLeaveByPop)
{
    LockedRingFifo<QuantaChange> fifo (2);

    for (int i = 0; i < 10; ++i)
    {
        QuantaChange c;
        c.quanta.assign ((size_t) i + 1, (double) i);
        c.parameter = i;
        fifo.push (c);
    }

    QuantaChange out;
    // pop has to replace this list, not add to it.
    out.quanta = { 99.0 };

    for (int i = 0; i < 10; ++i)
    {
        ASSERT_TRUE (fifo.pop (out));
        EXPECT_EQ (out.parameter, i);
        EXPECT_EQ (out.quanta, std::vector<double> ((size_t) i + 1, (double) i));
    }
}

TEST (LockedRingFifoTest, QueueGroupsStartWithTheirCapacitiesAndFlags)
{
    ParameterQueues parameters;
    DisplayQueues displays;
    EngineEventQueues events;

    EXPECT_EQ (parameters.parameterChanges.getCapacity(), 8192);
    EXPECT_EQ (parameters.quantaChanges.getCapacity(), 1024);
    EXPECT_EQ (parameters.stepChanges.getCapacity(), 2048);
    EXPECT_EQ (displays.parameterDisplays.getCapacity(), 4096);
    EXPECT_EQ (displays.stepLists.getCapacity(), 512);
    EXPECT_EQ (events.grainEvents.getCapacity(), 128);
    EXPECT_EQ (events.stepPositions.getCapacity(), 128);
    EXPECT_EQ (events.controllerNumbers.getCapacity(), 256);

    EXPECT_EQ (displays.editorOpen.load(), 0);
    EXPECT_EQ (events.editorOpen.load(), 1);

    // 8192 grows to 12288.
    for (int i = 0; i < 8192; ++i)
        parameters.parameterChanges.push (change (i));

    EXPECT_EQ (parameters.parameterChanges.getCapacity(), 12288);
}
