/*
 * Tests preset files, host saves and restores, and embedded audio through the calls an editor or a
 * host makes. Loading and saving preset files goes on in the background, so a test calls
 * finishWork before it looks at the outcome, while a restore through setStateInformation is
 * complete on return. Embedded audio comes from a preset whose WAV file no longer exists, so a
 * sound that appears can only have come out of the preset. Several tests read the result in a
 * second, fresh processor, which proves that it is in the data and not just in memory.
 */
#include "state/PresetTestSupport.h"
#include "state/StateDocument.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace PresetTest;

namespace
{
    /** A preset file whose slot 0 carries the audio of a WAV file that is then deleted. */
    juce::File writePresetWithEmbeddedAudio (const ScratchFolder& folder)
    {
        const auto wav = folder / "gone.wav";
        const auto preset = folder / "embedded.bsk";

        HostInterface source;
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this function
        // returns a file.
        EXPECT_TRUE (writeWav (wav, 800));
        source.sampleTable.setPath (0, wav.getFullPathName());
        source.refreshAllSlots();
        source.globalSettings.setEmbedAudioBsk (true);
        source.presetManager.saveToFile (preset);
        // The save has to be over before the WAV file goes and before the caller opens the preset.
        EXPECT_TRUE (finishWork (source.presetManager));

        wav.deleteFile();
        return preset;
    }

    // Counts the root's children that have at least one child element of this name, so a slot adds
    // at most 1. Data that cannot be read counts as 0, the same as a state without the element.
    int countOf (const juce::MemoryBlock& state, const char* tag)
    {
        auto document = StateDocument::readStateDocument (state.getData(), state.getSize());
        int count = 0;

        if (document != nullptr)
            for (auto* slot : document->getChildIterator())
                count += slot->getChildByName (tag) != nullptr ? 1 : 0;

        return count;
    }
}

TEST (PresetManager, OnlyLoadsAndPresetSavesSetTheEmbeddedAudioFlag)
{
    ScratchFolder folder;
    const auto preset = writePresetWithEmbeddedAudio (folder);

    Instrument instrument;
    auto& manager = instrument.manager();
    manager.loadPresetFile (preset);
    ASSERT_TRUE (finishWork (manager));
    EXPECT_TRUE (manager.getHadEmbeddedAudio());
    ASSERT_NE (instrument->getSampleBuffer (0), nullptr);

    // A host save and a clipboard copy that embed audio leave the flag as the load set it.
    instrument->globalSettings.setEmbedAudioDaw (true);
    manager.clearPresetPath();
    const auto hostState = stateOf (*instrument);
    EXPECT_EQ (countOf (hostState, "embeddedAudio"), 1);
    instrument->clipboard.copySlot (0);

    // Each call of stateWithPan builds its own block, and both last until the statement ends.
    // Pointer and size fit together because equal pans give states of equal length.
    instrument->setStateInformation (stateWithPan (0.1).getData(), (int) stateWithPan (0.1).getSize());
    ASSERT_TRUE (finishWork (manager));
    EXPECT_FALSE (manager.getHadEmbeddedAudio());

    instrument->clipboard.copySlot (0);
    // Called for its effect only: the flag is now off, and neither a copy nor a host save may turn
    // it on.
    stateOf (*instrument);
    EXPECT_FALSE (manager.getHadEmbeddedAudio());
    // The clipboard is a file outside this test's objects, so it would outlast them.
    SlotClipboard::getClipboardFile().deleteFile();
}

TEST (PresetManager, HostSavesReuseTheCurrentPresetsAudioEveryTime)
{
    ScratchFolder folder;
    const auto preset = writePresetWithEmbeddedAudio (folder);

    Instrument instrument;
    instrument->globalSettings.setEmbedAudioDaw (true);
    instrument.manager().loadPresetFile (preset);
    ASSERT_TRUE (finishWork (instrument.manager()));

    // Copied from the cached preset, never taken out of it: every save holds the same audio.
    const auto first = stateOf (*instrument);
    const auto second = stateOf (*instrument);
    EXPECT_EQ (countOf (first, "embeddedAudio"), 1);
    // Compares the whole blocks byte for byte, which also rules out anything that changes from one
    // save to the next.
    EXPECT_EQ (first, second);

    // A fresh instance restores the audio from the host state alone.
    HostInterface restored;
    restored.setStateInformation (first.getData(), (int) first.getSize());
    ASSERT_TRUE (finishWork (restored.presetManager));
    auto* buffer = restored.getSound (0)->getSampleBuffer();
    ASSERT_NE (buffer, nullptr);
    // 800 is the length that writePresetWithEmbeddedAudio gave its WAV file.
    EXPECT_EQ (buffer->getNumSamples(), 800);
}

TEST (PresetManager, PresetFilesLoadWithTheirPathAndResaveOverThemselves)
{
    ScratchFolder folder;
    const auto preset = folder / "p.bsk";
    ASSERT_TRUE (preset.replaceWithData (stateWithPan (0.25).getData(), stateWithPan (0.25).getSize()));
    const auto notAState = folder / "text.bsk";
    ASSERT_TRUE (notAState.replaceWithText ("hello"));

    Instrument instrument;
    auto& manager = instrument.manager();

    // A missing file starts no work at all, so the next check needs no finishWork.
    manager.loadPresetFile (folder / "missing.bsk");
    EXPECT_FALSE (manager.isBusy());

    manager.loadPresetFile (preset);
    ASSERT_TRUE (finishWork (manager));
    EXPECT_EQ (manager.getPresetPath(), preset.getFullPathName());
    EXPECT_DOUBLE_EQ (plain (*instrument, 0, 5), 0.25);

    // Differs from the 0.25 in the file, so the reader below can tell a real resave from an
    // untouched file.
    setPlain (*instrument, 0, 5, -0.75);
    manager.resavePreset();
    ASSERT_TRUE (finishWork (manager));

    HostInterface reader;
    reader.presetManager.loadPresetFile (preset);
    ASSERT_TRUE (finishWork (reader.presetManager));
    EXPECT_DOUBLE_EQ (plain (reader, 0, 5), -0.75);

    // A chosen file that holds no state loads nothing: the preset and the state stay.
    manager.loadPresetFile (notAState);
    ASSERT_TRUE (finishWork (manager));
    EXPECT_EQ (manager.getPresetPath(), preset.getFullPathName());
    EXPECT_DOUBLE_EQ (plain (*instrument, 0, 5), -0.75);
    // A load that finds nothing to apply must still leave the processor running.
    EXPECT_FALSE (instrument->isProcessingSuspended());
}

TEST (PresetManager, ExtractsEmbeddedAudioOnlyWhenTheLastDocumentCarriedSome)
{
    ScratchFolder folder;
    const auto preset = writePresetWithEmbeddedAudio (folder);
    const auto out = folder / "out";
    ASSERT_TRUE (out.createDirectory());

    Instrument instrument;
    auto& manager = instrument.manager();
    // Nothing has been loaded yet, so there is nothing to extract and the count is 0.
    EXPECT_EQ (manager.extractEmbeddedAudio (out), 0);

    manager.loadPresetFile (preset);
    ASSERT_TRUE (finishWork (manager));
    EXPECT_EQ (manager.extractEmbeddedAudio (out), 1);
    EXPECT_EQ (out.getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST (PresetManager, APresetSaveSetsTheEmbeddedAudioFlagToItsSetting)
{
    ScratchFolder folder;
    const auto wav = folder / "ramp.wav";
    ASSERT_TRUE (writeWav (wav, 800));

    // Embedding on, with no audio to embed; then embedding off, with audio in a slot.
    Instrument instrument;
    auto& manager = instrument.manager();
    instrument->globalSettings.setEmbedAudioBsk (true);
    manager.saveToFile (folder / "empty.bsk");
    ASSERT_TRUE (finishWork (manager));
    // The flag follows the setting in force at the save, not whether a slot had audio to embed.
    EXPECT_TRUE (manager.getHadEmbeddedAudio());

    instrument->sampleTable.setPath (0, wav.getFullPathName());
    instrument->refreshAllSlots();
    instrument->globalSettings.setEmbedAudioBsk (false);
    manager.saveToFile (folder / "plain.bsk");
    ASSERT_TRUE (finishWork (manager));
    EXPECT_FALSE (manager.getHadEmbeddedAudio());
}

TEST (PresetManager, AHostRestoreIsDoneWhenItReturns)
{
    // Slots have 85 parameters each, so index 88 is parameter 3 of slot 1. The loop below sets
    // (index * 37) % 101 / 100: index 3 gives 111 % 101 = 10, hence 0.10. Neighbours get different
    // values, so a restore that is off by one place is caught.
    HostInterface source;

    // Quantised parameters store their snapped values: they keep theirs.
    for (int index = 0; index < source.getNumParameters(); ++index)
        if (! source.slotParameters[index / 85]->getParameterCopy (index % 85).hasActiveQuanta())
            source.setParameter (index, (float) ((index * 37) % 101) / 100.0f);

    // A name is not a parameter, so it shows that the rest of the state is restored too.
    source.soundSettingsList.get (4)->setName ("restored");
    const auto state = stateOf (source);

    Instrument instrument;
    auto& manager = instrument.manager();
    instrument->setStateInformation (state.getData(), (int) state.getSize());

    // Every parameter reads its value at once, and nothing is left to apply it later: the
    // editor was told the load began and ended.
    EXPECT_FALSE (manager.isBusy());
    EXPECT_FALSE (instrument->isProcessingSuspended());
    EXPECT_EQ (instrument->soundSettingsList.get (4)->getName(), "restored");
    // texts keeps every status shown and lastText the latest, so together they show a start and a
    // cleared end.
    EXPECT_TRUE (instrument.editor->texts.contains ("Loading"));
    EXPECT_EQ (instrument.editor->lastText, juce::String());

    for (int index = 0; index < source.getNumParameters(); ++index)
        EXPECT_EQ (instrument->getParameter (index), source.getParameter (index)) << "index " << index;

    // A value set right after the restore stays once every load asked for is done.
    instrument->setParameter (85 + 3, 0.9f);
    // Gives work left over from the restore its chance to run. Applied late, it would put the
    // source's value back over 0.9.
    ASSERT_TRUE (finishWork (manager));
    EXPECT_EQ (instrument->getParameter (85 + 3), 0.9f);
}

TEST (PresetManager, ALoadThatAppliedAStateTellsTheHost)
{
    // Counts only notices that carry parameterInfoChanged. The counter is atomic because a load
    // can run on a thread other than the one that reads it.
    struct HostListener : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}

        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
        {
            if (details.parameterInfoChanged)
                ++parametersChanged;
        }

        std::atomic<int> parametersChanged { 0 };
    };

    ScratchFolder folder;
    const auto preset = folder / "p.bsk";
    const auto state = stateWithPan (0.25);
    ASSERT_TRUE (preset.replaceWithData (state.getData(), state.getSize()));
    const char garbage[] = "not a state";

    Instrument instrument;
    HostListener host;
    instrument->addListener (&host);

    instrument->setStateInformation (garbage, (int) sizeof (garbage));
    EXPECT_EQ (host.parametersChanged.load(), 0);

    instrument->setStateInformation (state.getData(), (int) state.getSize());
    // Read without waiting, because the restore ran on this thread.
    EXPECT_EQ (host.parametersChanged.load(), 1);

    instrument.manager().loadPresetFile (preset);
    ASSERT_TRUE (finishWork (instrument.manager()));
    // Exactly one more: a load from a file tells the host once, as a restore does.
    EXPECT_EQ (host.parametersChanged.load(), 2);

    // The listener is declared after the instrument and so destroyed first; still registered, it
    // would leave the processor with a dangling pointer.
    instrument->removeListener (&host);
}
