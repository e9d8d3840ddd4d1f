#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

/** A ring buffer that carries records from any number of writer threads to one reader.

    One slot always stays empty, so a ring of capacity c holds c - 1 records. A full ring
    grows to 1.5 times its capacity instead of refusing a record.

    Two locks keep the sides apart:
    - writerLock serialises the writers; the reader never touches it.
    - fifoLock is held by a writer only while it rebuilds the ring, and by the reader while it
      takes one record out. The reader only tries it, so a pop never waits: a busy lock makes
      pop return false and the record stays for the next attempt.

    pop() swaps the record out instead of copying it: a record that owns memory (a quanta list)
    leaves the ring without an allocation on the reader's side, and whatever the caller's record
    held before is released later by a writer when it reuses the slot.
*/
template <typename Record>
class LockedRingFifo
{
public:
    LockedRingFifo (int capacity, const Record& defaultRecordToUse = {})
        : buffer ((size_t) std::max (1, capacity), defaultRecordToUse),
          defaultRecord (defaultRecordToUse)
    {
    }

    /** Adds a record, growing the ring when it is full. Never drops a record; may block on
        other writers and allocate, so the audio thread uses tryPush() instead.
    */
    bool push (const Record& record)
    {
        const juce::ScopedLock writerScope (writerLock);

        if (isFull())
            grow();

        store (record);
        return true;
    }

    /** Adds a record without waiting or allocating: false, and the record is dropped, when
        another writer is busy or the ring is full.
    */
    bool tryPush (const Record& record)
    {
        const juce::ScopedTryLock writerScope (writerLock);

        if (! writerScope.isLocked() || isFull())
            return false;

        store (record);
        return true;
    }

    /** Takes the oldest record: false when the ring is empty or a writer is growing it. */
    bool pop (Record& destination)
    {
        const juce::ScopedTryLock readScope (fifoLock);

        if (! readScope.isLocked())
            return false;

        // Both indices are read under the lock, so a grow cannot move them in between.
        const auto read = readIndex.load();

        if (read == writeIndex.load())
            return false;

        const auto next = (read + 1) % (int) buffer.size();

        using std::swap;
        swap (destination, buffer[(size_t) next]);
        readIndex.store (next);
        return true;
    }

    /** The ring's current size; waits for a writer, so not for the audio thread. */
    int getCapacity() const
    {
        const juce::ScopedLock writerScope (writerLock);
        return (int) buffer.size();
    }

    /** The lock that a growing writer holds and that pop() tries. Holding it pauses the reader
        without losing anything; writers carry on until the ring is full.
    */
    juce::CriticalSection& getFifoLock() noexcept    { return fifoLock; }

private:
    // Only called with writerLock held, so the ring's size cannot change underneath.
    bool isFull() const
    {
        return (writeIndex.load() + 1) % (int) buffer.size() == readIndex.load();
    }

    void store (const Record& record)
    {
        const auto next = (writeIndex.load() + 1) % (int) buffer.size();
        buffer[(size_t) next] = record;
        writeIndex.store (next);    // publishes the record
    }

    void grow()
    {
        const auto oldCapacity = buffer.size();
        const auto newCapacity = std::max (oldCapacity + 1, (size_t) ((float) oldCapacity * 1.5f));

        // Built before taking the lock, so the reader is kept out only while records move.
        std::vector<Record> grown (newCapacity, defaultRecord);

        {
            const juce::ScopedLock growScope (fifoLock);

            // The reader may have taken records since the ring looked full.
            auto read = (size_t) readIndex.load();
            const auto write = (size_t) writeIndex.load();
            size_t count = 0;

            while (read != write)
            {
                read = (read + 1) % oldCapacity;
                grown[++count] = std::move (buffer[read]);
            }

            buffer.swap (grown);
            readIndex.store (0);
            writeIndex.store ((int) count);
        }
    }

    std::vector<Record> buffer;
    std::atomic<int> readIndex { 0 };     // the slot read last
    std::atomic<int> writeIndex { 0 };    // the slot written last
    juce::CriticalSection fifoLock;
    mutable juce::CriticalSection writerLock;
    const Record defaultRecord;

    JUCE_DECLARE_NON_COPYABLE (LockedRingFifo)
};
