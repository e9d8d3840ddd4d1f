// The processor as a host and the editor see it.

#include "host/HostInterface.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <limits>

namespace
{
    // The tests below call JUCE's index-based parameter functions, such as getNumParameters and
    // setParameter, which JUCE marks as deprecated. The matching END macro is the last line, so
    // the warning stays off for all the tests.
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

    // A WAV file written at test time: constant samples at the given rate.
    juce::File writeConstantWav (const juce::File& folder, const juce::String& name, int numSamples,
                                 double sampleRate, float value)
    {
        auto file = folder.getChildFile (name);
        // A JUCE output stream appends to a file that already exists, so an old file of the same
        // name has to go first.
        file.deleteFile();

        juce::AudioBuffer<float> audio (1, numSamples);
        audio.clear();
        for (int i = 0; i < numSamples; ++i)
            audio.setSample (0, i, value);

        juce::WavAudioFormat wav;
        // The writer takes over the released stream. With 32 bits JUCE stores floating-point
        // samples, so NaN and infinity reach the file unchanged.
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (file.createOutputStream().release(),
                                                                              sampleRate, 1, 32, {}, 0));
        writer->writeFromAudioSampleBuffer (audio, 0, numSamples);
        // The writer is destroyed on return, which completes the header and closes the stream
        // before the caller opens the file.
        return file;
    }

    // Reports whatever position a test has assigned. An empty Optional plays a host that offers no
    // position.
    struct FixedPlayHead : public juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override    { return position; }
        juce::Optional<PositionInfo> position;
    };

    class HostInterfaceTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // createTempFile only picks an unused name, so the folder still has to be created.
            folder = juce::File::createTempFile ("brisko-processor");
            folder.createDirectory();
            processor.prepareToPlay (44100.0, 512);
        }

        void TearDown() override
        {
            folder.deleteRecursively();
        }

        // The path is set first, then the slot is refreshed so that its sound picks up the audio.
        // The refresh takes an inclusive range, hence the slot given twice.
        void loadSample (int slot, const juce::File& file)
        {
            processor.sampleTable.setPath (slot, file.getFullPathName());
            processor.refreshSlots (slot, slot);
        }

        void processOneBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
        {
            processor.processBlock (buffer, midi);
        }

        // Pops until the queue is empty, so a call also discards what was waiting. Tests use that
        // to start a count from zero.
        int countQueuedDisplays()
        {
            int count = 0;
            ParameterDisplay display;
            while (processor.displayQueues.parameterDisplays.pop (display))
                ++count;
            return count;
        }

        juce::File folder;
        // GoogleTest builds a new fixture for each test, so slots, parameters and the suspension
        // count start afresh.
        HostInterface processor;
    };
}

// 680 is 8 slots of 85 parameters. Parameter p of slot s has the index 85 * s + p, so slot 1's
// parameter 14 is 99.
TEST_F (HostInterfaceTest, ShowsTheHostEightSlotsOfParameters)
{
    // Names, the automatable subset and the identity are read through the built plug-in.
    EXPECT_EQ (processor.getNumParameters(), 680);
    EXPECT_FALSE (processor.isMetaParameter (0));
    EXPECT_EQ (processor.getNumPrograms(), 0);
}

TEST_F (HostInterfaceTest, IndicesOutsideTheListReadAsNothingAndWriteNothing)
{
    // Valid indices run from 0 to 679, so -1 and 680 are the nearest ones outside at either end.
    for (int index : { -1, 680, 100000, std::numeric_limits<int>::min() })
    {
        EXPECT_EQ (processor.getParameter (index), 0.0f);
        EXPECT_EQ (processor.getParameterName (index), juce::String());
        EXPECT_EQ (processor.getParameterText (index), juce::String());
        EXPECT_FALSE (processor.isParameterAutomatable (index));
        processor.setParameter (index, 0.7f);
        processor.setParameterValueNotifyingHost (index, 3.0);
    }

    // A second processor still at its defaults is the reference: a stray write above would show up
    // as a difference in one of the 680 values.
    HostInterface untouched;

    for (int index = 0; index < 680; ++index)
        ASSERT_EQ (processor.getParameter (index), untouched.getParameter (index)) << "index " << index;
}

TEST_F (HostInterfaceTest, ReportsTheStoredPositionNotTheSnappedOne)
{
    // Between the two ends of a switch, 0.6 is not a position it can rest at, yet it must read
    // back as written.
    processor.setParameter (38, 0.6f);   // LFO1 sync, a switch
    EXPECT_FLOAT_EQ (processor.getParameter (38), 0.6f);

    processor.setParameter (14, 0.5f);   // Gain
    EXPECT_FLOAT_EQ (processor.getParameter (14), 0.5f);

    // This call takes the plain value, unlike setParameter, which takes the normalised one. A gain
    // of 1 in a range of 0 to 4 reads back as 1 / 4 = 0.25.
    processor.setParameterValueNotifyingHost (85 + 14, 1.0);
    EXPECT_FLOAT_EQ (processor.getParameter (85 + 14), 0.25f);
}

TEST_F (HostInterfaceTest, SlotArgumentsResolveTheCurrentSlot)
{
    processor.setCurrentSlot (3);
    // -1 stands for the current slot. Other numbers outside 0 to 7 give a null pointer, so callers
    // must check the result.
    EXPECT_EQ (processor.getSlotParameters (-1), processor.getSlotParameters (3));
    EXPECT_EQ (processor.getSlotParameters (8), nullptr);
    EXPECT_EQ (processor.getSlotParameters (-2), nullptr);
    EXPECT_EQ (processor.getRouteList (9), nullptr);
    EXPECT_EQ (processor.getSampleBuffer (-7), nullptr);

    // A slot number out of range is ignored, not clamped: the current slot stays 3 and does not
    // become 7.
    processor.setCurrentSlot (12);
    EXPECT_EQ (processor.getCurrentSlot(), 3);
}

TEST_F (HostInterfaceTest, SuspensionIsCountedAndASuspendedBlockIsSilent)
{
    // Two suspensions less one resume leave a count of 1, so processing is still off.
    processor.suspendProcessingCounted();
    processor.suspendProcessingCounted();
    processor.resumeProcessingCounted();
    EXPECT_TRUE (processor.isProcessingSuspended());

    juce::AudioBuffer<float> buffer (2, 64);
    buffer.clear();
    // The buffer and the MIDI list both start with content, so finding them empty afterwards shows
    // that the suspended block cleared them.
    buffer.setSample (0, 10, 0.7f);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.5f), 0);

    // A change queued while suspended waits for the first block after the resume.
    processor.setParameter (14, 0.75f);
    processOneBlock (buffer, midi);

    EXPECT_EQ (buffer.getMagnitude (0, 64), 0.0f);
    EXPECT_TRUE (midi.isEmpty());
    // The gain still has its old value of 1, because the queued change has not been applied.
    EXPECT_DOUBLE_EQ (processor.getSound (0)->parameters[14].value, 1.0);

    processor.resumeProcessingCounted();
    processor.resumeProcessingCounted();   // one too many is harmless
    EXPECT_FALSE (processor.isProcessingSuspended());

    processOneBlock (buffer, midi);
    // The queued position 0.75 in the range 0 to 4 gives a plain gain of 3.
    EXPECT_DOUBLE_EQ (processor.getSound (0)->parameters[14].value, 3.0);
}

TEST_F (HostInterfaceTest, ThePreviewPlaysAtTheSlotGainAndStopsAtTheEnd)
{
    // The 1000 samples outlast the first block of 256, so that block is filled to its last sample.
    loadSample (0, writeConstantWav (folder, "level.wav", 1000, 44100.0, 1.0f));
    processor.setCurrentSlot (0);
    processor.setPreviewPlaying (true);

    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;
    processOneBlock (buffer, midi);

    // The gain knob's normalised position: 1 of 0-4 plays at 0.25.
    EXPECT_NEAR (buffer.getSample (0, 0), 0.25f, 1.0e-6f);
    EXPECT_NEAR (buffer.getSample (1, 255), 0.25f, 1.0e-6f);

    // Four more blocks bring the total to 5 * 256 = 1280 samples, past the end of the 1000.
    for (int block = 0; block < 4; ++block)
        processOneBlock (buffer, midi);

    EXPECT_FALSE (processor.isPreviewPlaying());
}

TEST_F (HostInterfaceTest, APreviewOfTooShortAudioEndsInItsFirstBlock)
{
    loadSample (0, writeConstantWav (folder, "short.wav", 1, 44100.0, 1.0f));
    processor.setCurrentSlot (0);
    processor.setPreviewPlaying (true);

    juce::AudioBuffer<float> buffer (2, 64);
    juce::MidiBuffer midi;
    processOneBlock (buffer, midi);

    EXPECT_FALSE (processor.isPreviewPlaying());
    // AudioBuffer does not clear the memory it allocates, so silence here means that processBlock
    // wrote it.
    EXPECT_EQ (buffer.getMagnitude (0, 64), 0.0f);
}

TEST_F (HostInterfaceTest, APreviewOfAudioAtAVeryLowRatePlaysWholeBlocks)
{
    // At 1 Hz the audio lasts longer, in output samples, than an int counts.
    auto audio = WeakRefBuffer::create (1, 60000, 1.0);
    ASSERT_NE (audio, nullptr);
    juce::FloatVectorOperations::fill (audio->getWritePointer (0), 1.0f, audio->getNumSamples());
    // No file of this name is written: the audio is handed over together with the path.
    processor.sampleTable.setPath (0, folder.getChildFile ("slow.wav").getFullPathName(), std::move (audio));
    processor.refreshSlots (0, 0);
    processor.setCurrentSlot (0);
    processor.setPreviewPlaying (true);

    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;
    processOneBlock (buffer, midi);

    EXPECT_TRUE (processor.isPreviewPlaying());
    EXPECT_NEAR (buffer.getSample (0, 0), 0.25f, 1.0e-6f);
    EXPECT_NEAR (buffer.getSample (1, 255), 0.25f, 1.0e-6f);
}

TEST_F (HostInterfaceTest, AMonoOutputMixesThePreviewsChannels)
{
    loadSample (2, writeConstantWav (folder, "mono-out.wav", 4000, 22050.0, 0.5f));
    processor.setCurrentSlot (2);
    processor.setPreviewPlaying (true);

    juce::AudioBuffer<float> buffer (1, 128);
    juce::MidiBuffer midi;
    processOneBlock (buffer, midi);

    // 0.5 times the gain position 0.25 is 0.125. Adding two equal channels would give 0.25, so the
    // mix has to keep the level.
    EXPECT_NEAR (buffer.getSample (0, 17), 0.125f, 1.0e-6f);
}

TEST_F (HostInterfaceTest, TempoReachesTheSoundsAndNothingNonFiniteDoes)
{
    juce::AudioBuffer<float> buffer (2, 64);
    juce::MidiBuffer midi;

    processOneBlock (buffer, midi);
    // Tempo is held in beats per second. Without a play head it is 2, which is 120 bpm.
    EXPECT_DOUBLE_EQ (processor.getSound (0)->getTempo(), 2.0);
    EXPECT_DOUBLE_EQ (processor.getSound (0)->getBarPosition(), 0.0);

    FixedPlayHead playHead;
    juce::AudioPlayHead::PositionInfo position;
    position.setBpm (90.0);
    position.setTimeInSeconds (4.0);
    position.setPpqPosition (6.0);
    position.setPpqPositionOfLastBarStart (4.0);
    position.setIsPlaying (true);
    // The play head holds a copy, so each later change to position has to be assigned again before
    // the next block.
    playHead.position = position;
    processor.setPlayHead (&playHead);

    processOneBlock (buffer, midi);
    // Slot 5 is read here, where slot 0 was read above, to see that the position goes beyond the
    // first sound.
    auto* sound = processor.getSound (5);
    // 90 bpm / 60 is 1.5 beats per second, and the bar position is 6 - 4 = 2 quarter notes after
    // the bar's start.
    EXPECT_DOUBLE_EQ (sound->getTempo(), 1.5);
    EXPECT_DOUBLE_EQ (sound->getBarPosition(), 2.0);
    EXPECT_TRUE (sound->isTransportPlaying());

    position.setBpm (std::numeric_limits<double>::quiet_NaN());
    position.setPpqPosition (std::numeric_limits<double>::infinity());
    playHead.position = position;
    processOneBlock (buffer, midi);
    EXPECT_TRUE (std::isfinite (sound->getBarPosition()));
    // A tempo that is not a number falls back to 120 bpm; the 1.5 of the block before is not kept.
    EXPECT_DOUBLE_EQ (sound->getTempo(), 2.0);

    // With no position at all the tempo is the default again, and the transport counts as stopped
    // although the last block had it playing.
    playHead.position = {};
    processOneBlock (buffer, midi);
    EXPECT_DOUBLE_EQ (sound->getTempo(), 2.0);
    EXPECT_FALSE (sound->isTransportPlaying());

    // The processor outlives this local play head, so the pointer is taken back before the object
    // goes away.
    processor.setPlayHead (nullptr);
}

TEST_F (HostInterfaceTest, AFloatFileWithSamplesThatAreNoNumbersPlaysNumbers)
{
    for (float bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        SCOPED_TRACE (bad);
        loadSample (0, writeConstantWav (folder, "bad.wav", 44100, 44100.0, bad));
        // The full note range makes slot 0 answer note 60, so voices and preview both read the bad
        // samples.
        processor.soundSettingsList.get (0)->setNoteRangeMin (0);
        processor.soundSettingsList.get (0)->setNoteRangeMax (127);
        processor.setPreviewPlaying (true);

        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        // The cast picks the overload with a velocity of 0 to 127; the other one takes a float
        // from 0 to 1.
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);

        // 40 blocks of 512 are 20480 samples, less than half of the file, so the preview does not
        // run out during the check.
        for (int block = 0; block < 40; ++block)
        {
            processOneBlock (buffer, midi);
            midi.clear();

            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    ASSERT_TRUE (std::isfinite (buffer.getSample (c, i))) << "block " << block;
        }

        processor.setPreviewPlaying (false);
    }
}

TEST_F (HostInterfaceTest, VoicesAreAddedAndRemovedFromTheEnd)
{
    EXPECT_EQ (processor.synth.getNumVoices(), 16);
    EXPECT_EQ (processor.getMaxGrainsPerVoice(), 300);

    // The pointer is kept to show that shrinking to 4 voices leaves the first one in place.
    auto* first = processor.synth.getVoice (0);
    processor.setNumVoices (16);
    EXPECT_EQ (processor.synth.getNumVoices(), 16);

    processor.setNumVoices (4);
    EXPECT_EQ (processor.synth.getNumVoices(), 4);
    EXPECT_EQ (processor.synth.getVoice (0), first);

    processor.setMaxGrainsPerVoice (50);
    // Voices added later must take over the limit of 50 that the existing ones were given.
    processor.setNumVoices (6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (dynamic_cast<BriskoVoice*> (processor.synth.getVoice (i))->getMaxGrains(), 50);

    // Without voices the limit reads as the default 300, and new voices start from that: the 50
    // does not survive the removal of the last voice.
    processor.setNumVoices (0);
    EXPECT_EQ (processor.getMaxGrainsPerVoice(), 300);
    processor.setNumVoices (2);
    EXPECT_EQ (dynamic_cast<BriskoVoice*> (processor.synth.getVoice (1))->getMaxGrains(), 300);
}

TEST_F (HostInterfaceTest, ResettingTheCurrentSlotRefreshesTheEditor)
{
    processor.setEditorOpen (true);
    countQueuedDisplays();

    // Slot 4 is not the current one yet, so its reset posts nothing to the open editor.
    processor.resetSlot (4);
    EXPECT_EQ (countQueuedDisplays(), 0);

    processor.setCurrentSlot (4);
    // Discards anything the change of slot has posted, so that only the reset is counted.
    countQueuedDisplays();
    processor.resetSlot (4);
    EXPECT_EQ (countQueuedDisplays(), 8 + 85);

    processor.setEditorOpen (false);
    // Slot 4 is still current, but with the editor closed nothing may be queued.
    processor.resetSlot (4);
    EXPECT_EQ (countQueuedDisplays(), 0);
}

TEST_F (HostInterfaceTest, ResettingASlotDropsItsAudioAndParameters)
{
    loadSample (1, writeConstantWav (folder, "reset.wav", 500, 44100.0, 0.3f));
    ASSERT_NE (processor.getSound (1)->getSampleBuffer(), nullptr);
    processor.setParameter (85 + 3, 0.9f);

    processor.resetSlot (1);

    EXPECT_EQ (processor.getSound (1)->getSampleBuffer(), nullptr);
    EXPECT_EQ (processor.getSampleFilePath (1), juce::String());
    // Slot 0 was never changed, so its parameter 3 supplies the default that slot 1 must return
    // to.
    EXPECT_FLOAT_EQ (processor.getParameter (85 + 3), processor.getSlotParameters (0)->getNormalisedValue (3));
}

TEST_F (HostInterfaceTest, RefreshingClampsTheSlotRange)
{
    for (int slot = 0; slot < 8; ++slot)
        processor.sampleTable.setPath (slot, writeConstantWav (folder, "s" + juce::String (slot) + ".wav", 100, 44100.0, 0.1f).getFullPathName());

    // The range is cut to slots 0 to 7, and this one call loads all eight paths set above.
    processor.refreshSlots (-5, 99);

    for (int slot = 0; slot < 8; ++slot)
        EXPECT_NE (processor.getSound (slot)->getSampleBuffer(), nullptr) << "slot " << slot;

    // The refresh must leave the suspension count balanced, or later blocks would stay silent.
    EXPECT_FALSE (processor.isProcessingSuspended());
}

TEST_F (HostInterfaceTest, OnlyTheTwoChannelConfigurationsAreAccepted)
{
    using Set = juce::AudioChannelSet;
    juce::AudioProcessor::BusesLayout layout;

    auto supports = [&] (Set in, Set out)
    {
        layout.inputBuses = { in };
        layout.outputBuses = { out };
        return processor.isBusesLayoutSupported (layout);
    };

    EXPECT_TRUE (supports (Set::mono(), Set::mono()));
    EXPECT_TRUE (supports (Set::stereo(), Set::stereo()));
    EXPECT_FALSE (supports (Set::mono(), Set::stereo()));
    EXPECT_FALSE (supports (Set::stereo(), Set::mono()));
    // Equal input and output are not enough: the layout must also be mono or stereo.
    EXPECT_FALSE (supports (Set::create5point1(), Set::create5point1()));
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
