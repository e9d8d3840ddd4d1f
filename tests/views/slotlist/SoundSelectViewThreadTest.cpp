// The slot list lights its rows from notes that the host's audio thread plays while the
// message thread ticks: the keyboard tells the list from the audio thread.

#include "rig/EditorRig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST (SoundSelectViewThreads, RowsFollowNotesPlayedOnTheAudioThread)
{
    EditorRig rig;
    auto& processor = rig.processor();
    auto& list = rig.openEditor().getSlotList();

    // Slot 1 plays keys 24-35, slot 2 keys 36-47; the last block leaves key 40 held.
    constexpr int blocks = 400;
    std::atomic<int> played { 0 };

    std::thread audio ([&processor, &played]
    {
        juce::AudioBuffer<float> buffer (2, EditorRig::blockSize);
        juce::MidiBuffer midi;

        for (int block = 0; block < blocks; ++block)
        {
            midi.clear();
            const auto note = block % 2 == 0 ? 30 : 40;
            midi.addEvent (juce::MidiMessage::noteOff (1, note == 30 ? 40 : 30), 0);
            midi.addEvent (juce::MidiMessage::noteOn (1, note, 0.8f), 1);

            buffer.clear();
            const juce::ScopedLock sl (processor.getCallbackLock());
            processor.processBlock (buffer, midi);
            ++played;
        }
    });

    while (played.load() < blocks)
        list.timerCallback();

    audio.join();
    list.timerCallback();

    EXPECT_FALSE (list.getRow (0).getPlayButton().getToggleState());
    EXPECT_TRUE (list.getRow (1).getPlayButton().getToggleState());
}
