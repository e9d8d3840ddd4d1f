#include <gtest/gtest.h>

#include "slots/SampleTable.h"
#include "slots/SoundSettingsList.h"

#include <atomic>
#include <thread>

// The audio thread reads slot settings and looks up loaded audio while the message thread
// changes them; under ThreadSanitizer these show any access that is not atomic or locked.

TEST (SlotTablesThread, SettingsAreReadWhileTheyAreWritten)
{
    SoundSettingsList list;
    std::atomic<bool> done { false };
    bool outOfRange = false;

    std::thread audio ([&]
    {
        while (! done.load())
        {
            for (int slot = 0; slot < 8; ++slot)
            {
                const auto& s = *list.get (slot);

                if (! s.isSilent() && s.isInKeyRange (60))
                    outOfRange = outOfRange || ! juce::isPositiveAndBelow (s.getCentreNote(), 128)
                                            || ! juce::isPositiveAndBelow (s.getFilterType(), 4);
            }

            for (auto& range : list.getToggleRanges())
                outOfRange = outOfRange || ! juce::isPositiveAndBelow (range.low, 128)
                                        || ! juce::isPositiveAndBelow (range.high, 128);
        }
    });

    for (int i = 0; i < 20000; ++i)
    {
        const int slot = i % 8;
        list.setNoteRangeMin (i % 128, slot);
        list.setCentreNote (i % 100, slot);
        list.setToggleModeIsOn ((i & 1) != 0, slot);
        list.setSoloed ((i % 3) == 0, slot);
        list.setMuted ((i % 5) == 0, slot);
        list.setName ("Slot " + juce::String (i), slot);

        if (i % 1000 == 0)
            list.setDefaults (slot);
    }

    done = true;
    audio.join();
    EXPECT_FALSE (outOfRange);
}

TEST (SlotTablesThread, LoadedAudioIsLookedUpWhileSlotsChange)
{
    // Each slot only ever receives buffers of 16 samples that hold its own number, so whatever
    // the reader finds must be whole and belong to the slot it asked for, even after it was
    // dropped. Under the sanitizers a buffer freed while readable is reported as well.
    constexpr int length = 16;
    SampleTable table (8);
    std::atomic<bool> readerStarted { false }, done { false };
    int buffersSeen = 0, wrongBuffers = 0;

    std::thread audio ([&]
    {
        do
        {
            for (int slot = 0; slot < 8; ++slot)
            {
                if (auto* buffer = table.getLoadedBuffer (slot))
                {
                    ++buffersSeen;
                    const auto* samples = buffer->getReadPointer (0);

                    if (buffer->getNumChannels() != 1 || buffer->getNumSamples() != length
                         || samples[0] != (float) slot || samples[length - 1] != (float) slot)
                        ++wrongBuffers;
                }
            }

            readerStarted = true;
        }
        while (! done.load());
    });

    while (! readerStarted.load())
        std::this_thread::yield();

    for (int i = 0; i < 2000; ++i)
    {
        const int slot = i % 8;
        auto buffer = WeakRefBuffer::create (1, length, 44100.0);
        juce::FloatVectorOperations::fill (buffer->getWritePointer (0), (float) slot, length);
        table.setPath (slot, {}, std::move (buffer));

        if (i % 3 == 0)
            table.clearSlot ((slot + 4) % 8);
    }

    done = true;
    audio.join();

    // Only now can no reader hold a dropped buffer.
    table.releaseDroppedBuffers();
    EXPECT_EQ (wrongBuffers, 0) << "of " << buffersSeen;
}
