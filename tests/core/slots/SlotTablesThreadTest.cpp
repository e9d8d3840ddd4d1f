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
    SampleTable table (8);
    std::atomic<bool> done { false };
    juce::int64 samplesSeen = 0;

    std::thread audio ([&]
    {
        while (! done.load())
            for (int slot = 0; slot < 8; ++slot)
                if (auto* buffer = table.getLoadedBuffer (slot))
                    samplesSeen += buffer->getNumSamples();
    });

    for (int i = 0; i < 2000; ++i)
    {
        const int slot = i % 8;
        table.setPath (slot, {}, WeakRefBuffer::create (1, 16, 44100.0));

        if (i % 3 == 0)
            table.clearSlot ((slot + 4) % 8);
    }

    done = true;
    audio.join();

    // Only now can no reader hold a dropped buffer.
    table.releaseDroppedBuffers();
    EXPECT_GE (samplesSeen, 0);
}
