// The editor opens and closes while another thread plays, as in a host; and two instances
// keep their editors open side by side.

#include "rig/EditorRig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
    /** Plays notes on slot 1 block after block on its own thread until stopped, as a host's
        audio thread does while the user opens and closes the editor.
    */
    class AudioThread
    {
    public:
        explicit AudioThread (HostInterface& p)
            : processor (p),
              thread ([this] { run(); })
        {
        }

        ~AudioThread()
        {
            stop = true;
            thread.join();
        }

        /** Waits until the thread has played at least this many more blocks. */
        void waitForBlocks (int count)
        {
            const auto target = blocks.load() + count;
            while (blocks.load() < target)
                std::this_thread::yield();
        }

    private:
        void run()
        {
            juce::AudioBuffer<float> audio (2, EditorRig::blockSize);
            juce::MidiBuffer midi;

            for (int block = 0; ! stop; ++block)
            {
                midi.clear();

                if (block % 8 == 0)
                    midi.addEvent (juce::MidiMessage::noteOn (1, 60 + (block / 8) % 12, 0.8f), 0);
                else if (block % 8 == 5)
                    midi.addEvent (juce::MidiMessage::allNotesOff (1), 0);

                midi.addEvent (juce::MidiMessage::controllerEvent (1, 1 + block % 100, 64), 1);

                audio.clear();
                const juce::ScopedLock sl (processor.getCallbackLock());
                processor.processBlock (audio, midi);
                ++blocks;
            }
        }

        HostInterface& processor;
        std::atomic<bool> stop { false };
        std::atomic<int> blocks { 0 };
        std::thread thread;
    };
}

TEST (EditorLifetime, OpensAndClosesFiftyTimesWhileBlocksArePlayed)
{
    EditorRig rig;
    AudioThread audio (rig.processor());

    for (int i = 0; i < 50; ++i)
    {
        auto& window = rig.openEditor();
        audio.waitForBlocks (2);
        window.timerCallback();
        window.setSize (300 + 10 * i, 200 + 10 * i);
        audio.waitForBlocks (1);
        window.timerCallback();
        rig.closeEditor();
        EditorRig::pumpMessages();
    }

    EXPECT_FALSE (rig.hasEditor());
    EXPECT_EQ (rig.processor().getActiveEditor(), nullptr);
}

TEST (EditorLifetime, TwoInstancesWithTheirEditorsOpen)
{
    EditorRig first, second;
    auto& one = first.openEditor();
    auto& two = second.openEditor();

    AudioThread audioOne (first.processor());
    AudioThread audioTwo (second.processor());
    audioOne.waitForBlocks (4);
    audioTwo.waitForBlocks (4);

    one.timerCallback();
    two.timerCallback();
    two.getTopbar().getSetupButton().triggerClick();
    EditorRig::pumpMessages();

    EXPECT_TRUE (two.isInSetupMode());
    EXPECT_FALSE (one.isInSetupMode()) << "one instance's clicks stay in its own editor";
    EXPECT_NE (&one.getLookAndFeel(), &two.getLookAndFeel()) << "each editor draws with its own skin";

    // Closing one leaves the other drawing with its own skin.
    first.closeEditor();
    EditorRig::pumpMessages();
    two.timerCallback();
    const auto picture = two.createComponentSnapshot (two.getLocalBounds());
    EXPECT_EQ (picture.getPixelAt (2, 2), two.findColour (juce::ResizableWindow::backgroundColourId));
}
