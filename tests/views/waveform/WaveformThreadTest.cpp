// The waveform's reading threads against the threads that change the slots: the thumbnail's
// cache thread while another thread drops the slot's audio, and loading files into slots
// while the audio thread plays.

#include "WaveformTestSupport.h"

#include "controllers/ControllerSet.h"
#include "slots/SlotAudioFormats.h"
#include "waveform/BriskoThumbnail.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace waveform_test;

TEST (WaveformThreads, ASlotsAudioDroppedWhileTheThumbnailReadsItIsSafe)
{
    juce::AudioFormatManager formats;
    registerSlotAudioFormats (formats);
    juce::AudioThumbnailCache cache (8);
    SampleTable table (8);

    for (int round = 0; round < 40; ++round)
    {
        // Long enough that reading takes many slices; each round's audio differs, so the
        // cache never has it already.
        table.setPath (2, {}, WeakRefBuffer::create (2, 200000 + round, 44100.0));
        auto shared = table.shareBuffer (2);
        ASSERT_NE (shared, nullptr);
        shared->getWritePointer (0)[0] = 0.5f;

        BriskoThumbnail thumb (44, formats, cache);
        ASSERT_TRUE (thumb.setSourceFromInputSource (shared));
        shared.reset();

        // Another thread drops the slot's audio and deletes it, as a load does, while the
        // cache thread reads it.
        std::thread dropper ([&table, round]
        {
            if (round % 2 == 0)
                std::this_thread::yield();

            table.clearSlot (2);
            table.releaseDroppedBuffers();
        });

        dropper.join();

        // Reading stops where the audio went (or it finished first). Once the thumbnail
        // lets go, the last reference hands the audio back and a release deletes it.
        thumb.clear();
        table.releaseDroppedBuffers();
        EXPECT_FALSE (table.hasDroppedBuffers());
    }
}

TEST (WaveformThreads, LoadingFilesWhileTheAudioThreadPlaysIsSafe)
{
    EditorRig rig;
    rig.openEditor();
    auto& controller = *ControllerSet::of (rig.processor())->waveformDisplayController;

    juce::TemporaryFile folder;
    folder.getFile().createDirectory();
    juce::Array<juce::File> files;

    for (auto* name : { "a.wav", "b.wav" })
    {
        files.add (folder.getFile().getChildFile (name));
        ASSERT_TRUE (writeAudio (files.getLast(), tone (name[0] == 'a' ? 300.0 : 500.0, 0.5f, 20000, 2)));
    }

    std::atomic<bool> stop { false };
    std::atomic<int> blocks { 0 };
    auto& processor = rig.processor();

    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, EditorRig::blockSize);
        juce::MidiBuffer midi;

        for (int block = 0; ! stop; ++block)
        {
            midi.clear();

            if (block % 4 == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 24 + block % 12, 0.9f), 0);

            buffer.clear();
            const juce::ScopedLock sl (processor.getCallbackLock());
            processor.processBlock (buffer, midi);
            ++blocks;
        }
    });

    for (int round = 0; round < 30; ++round)
    {
        const auto before = blocks.load();
        controller.loadChosenFiles ({ files[round % 2], files[(round + 1) % 2] }, 0);
        processor.sampleTable.setPath (1, files[round % 2].getFullPathName());     // shares slot 0's or 1's file
        EditorRig::pumpMessages();

        while (blocks.load() < before + 2)
            std::this_thread::yield();
    }

    stop = true;
    audio.join();

    EXPECT_EQ (processor.getSampleFilePath (0), files[1].getFullPathName());
    EXPECT_FALSE (processor.isProcessingSuspended());
}
