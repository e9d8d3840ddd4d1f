#include "JuceAssertions.h"
#include "state/PresetTestSupport.h"

#include <gtest/gtest.h>

// The preset threads as a state machine, driven without a message loop: the manager's timer
// callback is called by hand (PresetTest::finishWork). A worker is held at a known point by
// holding a lock it needs first: the synthesiser's lock for a load (it stops all notes before
// anything else), slot 0's route-list lock for a save (it reads the routes in its first pass).
// Loads on the load thread are the editor's (loadFromMemory, loadPresetFile); a host's restore
// (setStateInformation) runs on its caller's thread.

using namespace PresetTest;

namespace
{
    const double panA = 0.25, panB = -0.5, panC = 0.5, panOwn = 0.75;

    void expectIdleAndPlaying (Instrument& instrument)
    {
        EXPECT_TRUE (finishWork (instrument.manager()));
        EXPECT_FALSE (instrument->isProcessingSuspended());
    }

    void load (Instrument& instrument, const juce::MemoryBlock& state)
    {
        instrument.manager().loadFromMemory (state.getData(), (int) state.getSize());
    }

    void restore (HostInterface& processor, const juce::MemoryBlock& state)
    {
        processor.setStateInformation (state.getData(), (int) state.getSize());
    }

    // Waits for a condition another thread makes true; false when that takes implausibly long
    // (a hang, not a slow machine).
    template <typename Condition>
    bool waitUntil (Condition&& condition)
    {
        for (int i = 0; i < 600000 && ! condition(); ++i)
            juce::Thread::yield();

        return condition();
    }
}

TEST (PresetThreads, AValidLoadAppliesTheStateAndReadsBackWhatWasSetUntilItEnds)
{
    Instrument instrument;
    const auto state = stateWithPan (panA);

    {
        const juce::ScopedLock holdTheLoad (instrument->synth.getLock());
        load (instrument, state);

        EXPECT_TRUE (instrument->isProcessingSuspended());
        EXPECT_TRUE (instrument.manager().isLoading());
        EXPECT_EQ (stateOf (*instrument), state);
    }

    expectIdleAndPlaying (instrument);
    EXPECT_DOUBLE_EQ (plain (*instrument, 0, 5), panA);
    EXPECT_TRUE (instrument.manager().getPresetPath().isEmpty());
    EXPECT_EQ (instrument.editor->lastText, juce::String());
}

TEST (PresetThreads, DataWithoutAStateDocumentKeepsTheOldStateAndResumes)
{
    const char foreign[] = "<?xml version=\"1.0\"?><OTHER/>";
    const char wrongLength[] = "VC2!\x05\x00\x00\x00<a/>";
    juce::MemoryBlock wrongRoot;
    juce::AudioProcessor::copyXmlToBinary (juce::XmlElement ("SOMETHINGELSE"), wrongRoot);
    const auto valid = stateWithPan (panA);

    const std::vector<juce::MemoryBlock> cases {
        {},
        juce::MemoryBlock (foreign, sizeof (foreign)),
        juce::MemoryBlock (wrongLength, sizeof (wrongLength)),
        wrongRoot,
        juce::MemoryBlock (valid.getData(), 20)     // cut short
    };

    Instrument instrument;
    setPlain (*instrument, 0, 5, panOwn);

    for (size_t i = 0; i < cases.size(); ++i)
    {
        for (bool byTheHost : { false, true })
        {
            SCOPED_TRACE (juce::String ((int) i) + (byTheHost ? " restored by the host" : " loaded"));

            if (byTheHost)
                restore (*instrument, cases[i]);
            else
                load (instrument, cases[i]);

            expectIdleAndPlaying (instrument);
            EXPECT_DOUBLE_EQ (plain (*instrument, 0, 5), panOwn);
            EXPECT_FALSE (instrument.manager().getHadEmbeddedAudio());
        }
    }
}

TEST (PresetThreads, DataWithoutAStateDocumentNeverStopsARunningLoad)
{
    Instrument instrument;
    const auto state = stateWithPan (panA);
    const char garbage[] = "VC2!garbage";
    const juce::MemoryBlock garbageBlock (garbage, sizeof (garbage));

    {
        const juce::ScopedLock holdTheLoad (instrument->synth.getLock());
        load (instrument, state);
        load (instrument, garbageBlock);
        restore (*instrument, garbageBlock);

        EXPECT_EQ (stateOf (*instrument), state);
    }

    expectIdleAndPlaying (instrument);
    EXPECT_DOUBLE_EQ (plain (*instrument, 0, 5), panA);
}

TEST (PresetThreads, ANewStateDocumentReplacesARunningLoad)
{
    Instrument instrument;
    const auto first = stateWithPan (panA);
    const auto second = stateWithPan (panB);

    {
        const juce::ScopedLock holdTheLoads (instrument->synth.getLock());
        load (instrument, first);
        load (instrument, second);

        EXPECT_EQ (stateOf (*instrument), second);
    }

    expectIdleAndPlaying (instrument);
    EXPECT_DOUBLE_EQ (plain (*instrument, 0, 5), panB);
}

TEST (PresetThreads, ALoadAskedForDuringASaveWaitsForItAndTheNewestWins)
{
    ScratchFolder folder;
    const auto presetA = folder / "a.bsk", presetB = folder / "b.bsk", target = folder / "saved.bsk";
    ASSERT_TRUE (presetA.replaceWithData (stateWithPan (panA).getData(), stateWithPan (panA).getSize()));
    ASSERT_TRUE (presetB.replaceWithData (stateWithPan (panB).getData(), stateWithPan (panB).getSize()));

    Instrument instrument;
    setPlain (*instrument, 0, 5, panOwn);
    const char garbage[] = "not a state";

    {
        const juce::ScopedLock holdTheSave (instrument->getRouteList (0)->getLock());
        instrument.manager().saveToFile (target);
        instrument.manager().loadPresetFile (presetA);
        instrument.manager().loadPresetFile (presetB);
        instrument.manager().loadFromMemory (garbage, (int) sizeof (garbage));

        // Nothing has started: the path and the state are the old ones, but the host reads
        // back what waits to be loaded.
        EXPECT_TRUE (instrument.manager().isLoading());
        EXPECT_TRUE (instrument.manager().getPresetPath().isEmpty());
        EXPECT_FALSE (instrument->isProcessingSuspended());
        EXPECT_DOUBLE_EQ (plain (*instrument, 0, 5), panOwn);

        juce::MemoryBlock expected;
        presetB.loadFileAsData (expected);
        EXPECT_EQ (stateOf (*instrument), expected);

        // A save is refused while a load waits.
        instrument.manager().saveToFile (folder / "refused.bsk");
    }

    expectIdleAndPlaying (instrument);
    EXPECT_DOUBLE_EQ (plain (*instrument, 0, 5), panB);
    EXPECT_EQ (instrument.manager().getPresetPath(), presetB.getFullPathName());
    EXPECT_FALSE ((folder / "refused.bsk").exists());

    // The save holds the state from before the load.
    HostInterface reader;
    juce::MemoryBlock saved;
    ASSERT_TRUE (target.loadFileAsData (saved));
    restore (reader, saved);
    EXPECT_DOUBLE_EQ (plain (reader, 0, 5), panOwn);
}

TEST (PresetThreads, SlotResetsAreRefusedWhileALoadWaits)
{
    ScratchFolder folder;
    const auto preset = folder / "a.bsk";
    ASSERT_TRUE (preset.replaceWithData (stateWithPan (panA).getData(), stateWithPan (panA).getSize()));

    Instrument instrument;
    setPlain (*instrument, 0, 5, panOwn);

    {
        // A save that cannot finish keeps the load waiting.
        const juce::ScopedLock holdTheSave (instrument->getRouteList (0)->getLock());
        instrument.manager().saveToFile (folder / "saved.bsk");
        instrument.manager().loadPresetFile (preset);
        ASSERT_TRUE (instrument.manager().isLoading());

        instrument->resetSlot (0);
        instrument->clearAllSlots();
        EXPECT_DOUBLE_EQ (plain (*instrument, 0, 5), panOwn);
    }

    expectIdleAndPlaying (instrument);
    EXPECT_DOUBLE_EQ (plain (*instrument, 0, 5), panA);
    EXPECT_EQ (instrument.manager().getPresetPath(), preset.getFullPathName());
}

TEST (PresetThreads, AHostRestoreLetsASaveEndThenWinsOverTheLoadThatWaited)
{
    ScratchFolder folder;
    const auto presetA = folder / "a.bsk", target = folder / "saved.bsk";
    ASSERT_TRUE (presetA.replaceWithData (stateWithPan (panA).getData(), stateWithPan (panA).getSize()));

    Instrument instrument;
    setPlain (*instrument, 0, 5, panOwn);

    {
        const juce::ScopedLock holdTheSave (instrument->getRouteList (0)->getLock());
        instrument.manager().saveToFile (target);
        instrument.manager().loadPresetFile (presetA);
        ASSERT_TRUE (instrument.manager().isLoading());
    }

    // The timer is not called: the waiting load stays waiting, and the host's restore waits
    // for the save alone.
    restore (*instrument, stateWithPan (panB));

    EXPECT_DOUBLE_EQ (plain (*instrument, 0, 5), panB);
    EXPECT_FALSE (instrument.manager().isLoading());
    EXPECT_TRUE (instrument.manager().getPresetPath().isEmpty());

    expectIdleAndPlaying (instrument);
    EXPECT_DOUBLE_EQ (plain (*instrument, 0, 5), panB);

    HostInterface reader;
    juce::MemoryBlock saved;
    ASSERT_TRUE (target.loadFileAsData (saved));
    restore (reader, saved);
    EXPECT_DOUBLE_EQ (plain (reader, 0, 5), panOwn);
}

TEST (PresetThreads, AHostRestoreStopsARunningLoad)
{
    Instrument instrument;

    // Whether the load has begun or not when the host's state arrives, that state is the one
    // that stays.
    for (int round = 0; round < 2; ++round)
    {
        {
            const juce::ScopedLock holdTheLoad (instrument->synth.getLock());
            load (instrument, stateWithPan (panA));
        }

        if (round == 1)
            waitUntil ([&] { return ! instrument.manager().isLoading(); });

        restore (*instrument, stateWithPan (panB));
        EXPECT_DOUBLE_EQ (plain (*instrument, 0, 5), panB);

        expectIdleAndPlaying (instrument);
        EXPECT_DOUBLE_EQ (plain (*instrument, 0, 5), panB);
    }
}

TEST (PresetThreads, ALoadAskedForDuringAHostRestoreStartsWhenItEnds)
{
    Instrument instrument;
    const auto hostState = stateWithPan (panB);

    struct Host : juce::Thread
    {
        Host (HostInterface& p, const juce::MemoryBlock& s) : juce::Thread ("host"), processor (p), state (s) {}
        void run() override    { restore (processor, state); }

        HostInterface& processor;
        const juce::MemoryBlock& state;
    } host (*instrument, hostState);

    {
        // The restore stops the notes first: it waits for this lock, having begun.
        const juce::ScopedLock holdTheRestore (instrument->synth.getLock());
        host.startThread();
        ASSERT_TRUE (waitUntil ([&] { return instrument.manager().isLoading(); }));

        load (instrument, stateWithPan (panC));

        // A save is refused while the restore runs.
        ScratchFolder folder;
        instrument.manager().saveToFile (folder / "refused.bsk");
        EXPECT_FALSE ((folder / "refused.bsk").exists());
    }

    ASSERT_TRUE (host.waitForThreadToExit (-1));
    expectIdleAndPlaying (instrument);
    EXPECT_DOUBLE_EQ (plain (*instrument, 0, 5), panC);
}

TEST (PresetThreads, ASaveIsRefusedWhileALoadRuns)
{
    ScratchFolder folder;
    Instrument instrument;
    const auto state = stateWithPan (panA);

    {
        const juce::ScopedLock holdTheLoad (instrument->synth.getLock());
        load (instrument, state);
        instrument.manager().saveToFile (folder / "refused.bsk");
    }

    expectIdleAndPlaying (instrument);
    EXPECT_FALSE ((folder / "refused.bsk").exists());
}

TEST (PresetThreads, ASaveThatCannotBeWrittenKeepsThePathAndSaysSo)
{
    ScratchFolder folder;
    const auto preset = folder / "current.bsk";
    ASSERT_TRUE (preset.replaceWithData (stateWithPan (panA).getData(), stateWithPan (panA).getSize()));

    Instrument instrument;
    instrument.manager().loadPresetFile (preset);
    ASSERT_TRUE (finishWork (instrument.manager()));
    ASSERT_EQ (instrument.manager().getPresetPath(), preset.getFullPathName());

    // With audio to embed, a written save would set the flag.
    const auto wav = folder / "ramp.wav";
    ASSERT_TRUE (writeWav (wav, 1000));
    instrument->sampleTable.setPath (0, wav.getFullPathName());
    instrument->refreshAllSlots();
    instrument->globalSettings.setEmbedAudioBsk (true);

    // A file cannot be the folder of another one (the framework's file writer asserts on
    // the temporary file it could not make).
    {
        const ExpectedJuceAssertions unwritableFolder;
        instrument.manager().saveToFile (preset.getChildFile ("unwritable.bsk"));
        expectIdleAndPlaying (instrument);
    }

    EXPECT_EQ (instrument.manager().getPresetPath(), preset.getFullPathName());
    EXPECT_FALSE (instrument.manager().getHadEmbeddedAudio());
    EXPECT_EQ (instrument.editor->lastText, "Save failed");
    EXPECT_EQ (instrument.editor->lastColour, juce::Colour (0xffff0000));

    // A save that is written takes the path and clears the status.
    const auto target = folder / "written.bsk";
    instrument.manager().saveToFile (target);

    expectIdleAndPlaying (instrument);
    EXPECT_TRUE (target.existsAsFile());
    EXPECT_EQ (instrument.manager().getPresetPath(), target.getFullPathName());
    EXPECT_TRUE (instrument.manager().getHadEmbeddedAudio());
    EXPECT_EQ (instrument.editor->lastText, juce::String());
    EXPECT_TRUE (instrument.editor->texts.contains ("Copying to disk..."));
}

TEST (PresetThreads, TeardownDuringALoadStopsTheWorkerAndLeavesProcessingRunning)
{
    const auto state = stateWithPan (panA);

    for (int round = 0; round < 2; ++round)
    {
        Instrument instrument;
        load (instrument, state);
        load (instrument, state);

        instrument.manager().stopThreads();
        EXPECT_FALSE (instrument.manager().isBusy());
        EXPECT_FALSE (instrument->isProcessingSuspended());
    }

    // The processor's destructor does the same on its own, before it takes apart what the
    // worker uses: nothing runs its timer, so the load is still the manager's here. A worker
    // left running into the destruction is what ThreadSanitizer reports.
    auto processor = std::make_unique<HostInterface>();
    processor->presetManager.loadFromMemory (state.getData(), (int) state.getSize());
    ASSERT_TRUE (processor->presetManager.isBusy());
    processor.reset();
}

TEST (PresetThreads, HostCallsFromAnotherThreadWhileTheMessageThreadWorks)
{
    Instrument instrument;
    const auto first = stateWithPan (panA);
    const auto second = stateWithPan (panB);

    // The host's last call comes after the message thread's last one, so its state wins.
    struct Host : juce::Thread
    {
        Host (HostInterface& p, const juce::MemoryBlock& s) : juce::Thread ("host"), processor (p), state (s) {}

        void run() override
        {
            for (int i = 0; i < 3; ++i)
            {
                restore (processor, state);
                juce::MemoryBlock readBack;
                processor.getStateInformation (readBack);
            }

            lastCall.wait (-1);
            processor.setStateInformation (state.getData(), (int) state.getSize());
        }

        HostInterface& processor;
        const juce::MemoryBlock& state;
        juce::WaitableEvent lastCall;
    } host (*instrument, second);

    host.startThread();

    for (int i = 0; i < 3; ++i)
    {
        load (instrument, first);
        restore (*instrument, first);
        instrument.manager().timerCallback();
    }

    host.lastCall.signal();
    host.waitForThreadToExit (-1);

    expectIdleAndPlaying (instrument);
    EXPECT_DOUBLE_EQ (plain (*instrument, 0, 5), panB);
}
