/*
 * Renders on one thread while the main thread keeps editing the same processor, and passes when
 * the samples stay finite and both threads come to an end. Two atomics link the threads: finished
 * ends the rendering, and allFinite carries the verdict back, read after the join.
 */
#include <gtest/gtest.h>

#include "host/HostInterface.h"

#include <atomic>
#include <cmath>
#include <thread>

namespace
{
    std::unique_ptr<WeakRefBuffer> makeNoise (int numSamples)
    {
        auto buffer = WeakRefBuffer::create (2, numSamples, 44100.0);
        // Seeding with the length makes a buffer of a given size the same on each run.
        juce::Random random (numSamples);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < numSamples; ++i)
                buffer->getWritePointer (channel)[i] = random.nextFloat() - 0.5f;

        return buffer;
    }
}

// The audio thread renders blocks, with notes, as a host does (under the callback lock) while
// the message thread plays the editor's keys, switches toggle mode, replaces and resets the
// slot's audio and resizes the voices and their grain pools.
TEST (EngineThread, RenderingOverlapsEditsOfSlotsVoicesAndKeys)
{
    HostInterface processor;
    processor.prepareToPlay (44100.0, 256);
    processor.sampleTable.setPath (0, "first.wav", makeNoise (20000));
    processor.refreshSlots (0, 0);

    std::atomic<bool> finished { false };
    std::atomic<bool> allFinite { true };

    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, 256);

        // At least 50 blocks are rendered, even if the edits finish first.
        for (int block = 0; ! finished.load() || block < 50; ++block)
        {
            juce::MidiBuffer midi;

            if (block % 8 == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1 + block % 3, 24 + block % 12, 0.8f), 10);

            // Subtracting 4 finds the note again: block 16 starts note 28 on channel 2, and block
            // 20 ends that one.
            if (block % 8 == 4)
                midi.addEvent (juce::MidiMessage::noteOff (1 + (block - 4) % 3, 24 + (block - 4) % 12), 20);

            // The lock is released at the end of each pass, which gives the edits a chance to take
            // it between blocks.
            const juce::ScopedLock sl (processor.getCallbackLock());
            processor.processBlock (buffer, midi);

            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    if (! std::isfinite (buffer.getSample (channel, i)))
                        allFinite = false;
        }
    });

    for (int i = 0; i < 60; ++i)
    {
        processor.toggleMode.noteOn (24 + i % 12);
        // The mode changes while a key is down: at i = 2 the key goes down with toggle mode on and
        // comes up with it off.
        processor.soundSettingsList.setToggleModeIsOn (i % 4 < 2, 0);
        processor.toggleMode.noteOff (24 + i % 12);

        if (i % 10 == 5)
        {
            processor.sampleTable.setPath (0, "next" + juce::String (i) + ".wav", makeNoise (5000 + 100 * i));
            processor.refreshSlots (0, 0);
        }

        if (i % 20 == 10)
            processor.resetSlot (1);

        if (i % 15 == 7)
        {
            processor.toggleMode.releaseHeldNotes (24, 35);
            processor.setMaxGrainsPerVoice (50 + i);
            // The count goes 15, 10, 15, 10, so voices are both added and removed.
            processor.setNumVoices (8 + i % 10);
        }

        std::this_thread::sleep_for (std::chrono::milliseconds (1));
    }

    finished = true;
    audio.join();

    EXPECT_TRUE (allFinite.load());
}
