/*
 * Copies one slot's settings to the clipboard, pastes them into another and compares the slots
 * field by field. setUpSlot gives a slot values of its own, SlotFields takes a snapshot of them,
 * and the tests compare the snapshots from before and after a paste. Copies travel between
 * processors through one clipboard file on disk, so the fixture deletes that file before and after
 * each test. The two WAV files differ in length, which lets a buffer's sample count tell which
 * file a slot plays.
 */
#include "state/GlobalSettings.h"
#include "state/PresetTestSupport.h"
#include "modulation/RouteList.h"
#include "state/SlotClipboard.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace PresetTest;

namespace
{
    // Slot numbers. Source also decides the random-range flag of the step that setUpSlot writes,
    // so the two slots differ in that flag too.
    constexpr int source = 1, target = 2;

    // One parameter from each group a paste treats on its own.
    constexpr int position = 0, amp = 1, pan = 5, envDecay = 30, seqParameter = 62, macro = 80;

    // Gives one slot known content in each store a paste can reach: parameters, a sequencer step,
    // routes, sound settings and the sample table. Two calls with different arguments leave slots
    // that differ in each field SlotFields reads.
    void setUpSlot (HostInterface& processor, int slot, double position01, const juce::File& file,
                    const juce::String& name, int centreNote, int semitones, int routeTarget)
    {
        auto& parameters = *processor.slotParameters[slot];

        // The same knob position goes to one parameter of each group, so 0.7 against 0.2 is enough
        // to tell the slots apart in all the groups.
        for (auto number : { position, amp, pan, envDecay, seqParameter, macro })
            parameters.setNormalisedValue (number, position01);

        // The step's hi carries the position as well; SlotFields reads it back from the same
        // place, step 3 of sequencer 0.
        parameters.setStep (0, 3, { (float) position01, 0.1f, slot == source });

        ModRoute route;
        route.modulator = slot;
        route.target = routeTarget;
        // Cleared first, so that the list holds exactly this one route even if the slot was set up
        // before.
        processor.getRouteList (slot)->clear();
        processor.getRouteList (slot)->addRoute (route);

        auto& settings = *processor.soundSettingsList.get (slot);
        settings.setName (name);
        settings.setCentreNote (centreNote);
        settings.setSemitonesTune (semitones);

        processor.sampleTable.setPath (slot, file.getFullPathName());
        // Comes last, once the table and the settings hold their new content; the range from slot
        // to slot covers just this one.
        processor.refreshSlots (slot, slot);
    }

    /** Everything of a slot that some paste may change, for comparing two slots. */
    struct SlotFields
    {
        // Copies the fields by value, so a snapshot taken before a paste keeps the old values
        // while the processor moves on.
        SlotFields (HostInterface& processor, int slot)
        {
            auto& parameters = *processor.slotParameters[slot];
            positionAndAmp = { parameters.getParameterCopy (position).getValue(), parameters.getParameterCopy (amp).getValue() };
            soundParameters = { parameters.getParameterCopy (pan).getValue(), parameters.getParameterCopy (envDecay).getValue() };
            sequencerParameter = parameters.getParameterCopy (seqParameter).getValue();
            otherParameter = parameters.getParameterCopy (macro).getValue();
            step = parameters.getStep (0, 3).hi;
            routes = processor.getRouteList (slot)->getAllRoutes();
            semitones = processor.soundSettingsList.get (slot)->getSemitonesTune();
            file = processor.sampleTable.getPath (slot);
            name = processor.soundSettingsList.get (slot)->getName();
            centreNote = processor.soundSettingsList.get (slot)->getCentreNote();
        }

        // Grouped as the columns of the paste table below are: one member, or one vector, for each
        // group that is pasted or kept as a whole.
        std::vector<double> positionAndAmp, soundParameters;
        double sequencerParameter = 0, otherParameter = 0;
        float step = 0;
        std::vector<ModRoute> routes;
        int semitones = 0;
        juce::String file, name;
        int centreNote = 0;
    };

    // The clipboard file is found through a static function and shared by all processors, so a
    // copy left over from one test would be pasted by the next.
    struct ClipboardTest : ::testing::Test
    {
        void SetUp() override
        {
            // 1000 samples against 500: the length alone shows which file a buffer came from.
            ASSERT_TRUE (writeWav (sourceWav, 1000));
            ASSERT_TRUE (writeWav (targetWav, 500));
            SlotClipboard::getClipboardFile().deleteFile();
        }

        void TearDown() override
        {
            SlotClipboard::getClipboardFile().deleteFile();
        }

        ScratchFolder folder;
        // Declared after folder, because the initialisers use it; folder is also destroyed last
        // and takes both files with it.
        juce::File sourceWav = folder / "source.wav", targetWav = folder / "target.wav";
    };
}

// Runs each paste on a fresh processor and checks every group twice over: a pasted group must
// equal the source, and any other must still equal the target's own earlier value.
TEST_F (ClipboardTest, EachPasteChangesItsOwnFields)
{
    using Paste = void (SlotClipboard::*) (int);

    struct Row
    {
        const char* menuText;
        Paste paste;
        // True means that the paste takes this group from the copy. The flags stand in the order
        // of the expectField calls below.
        bool positionAndAmp, soundParameters, sequencer, otherParameters, steps, routes, settings, file;
    };

    // Each row names a member function, called through the pointer below. "Settings only" is
    // everything but the file, while "Sequences only" takes the sequencer's parameter and its
    // steps and leaves the rest.
    const Row rows[] {
        { "Everything",               &SlotClipboard::pasteSlot,            true,  true,  true, true,  true, true,  true,  true  },
        { "Sound file only",          &SlotClipboard::pasteAudio,           false, false, false, false, false, false, false, true },
        { "Settings only",            &SlotClipboard::pasteAllParameters,   true,  true,  true, true,  true, true,  true,  false },
        { "Settings except position", &SlotClipboard::pasteSoundParameters, false, true,  true, true,  true, true,  true,  false },
        { "Sequences only",           &SlotClipboard::pasteSequencer,       false, false, true, false, true, false, false, false },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.menuText);
        HostInterface processor;
        setUpSlot (processor, source, 0.7, sourceWav, "Source", 40, 3, 5);
        // Every argument differs from the source's, so no check can pass because both slots
        // happened to hold the same value.
        setUpSlot (processor, target, 0.2, targetWav, "Target", 70, -2, 7);

        processor.clipboard.copySlot (source);
        // Both snapshots are taken before the paste; afterwards the target's own values could no
        // longer be read.
        const SlotFields copied (processor, source), before (processor, target);
        (processor.clipboard.*row.paste) (target);
        const SlotFields after (processor, target);

        // Generic, since the fields are numbers, strings and vectors. The field name goes into the
        // trace, so a failure names the row and the field.
        auto expectField = [] (bool pasted, const auto& now, const auto& fromSource, const auto& own, const char* field)
        {
            SCOPED_TRACE (field);

            if (pasted)
                EXPECT_TRUE (now == fromSource);
            else
                EXPECT_TRUE (now == own);
        };

        expectField (row.positionAndAmp, after.positionAndAmp, copied.positionAndAmp, before.positionAndAmp, "position");
        expectField (row.soundParameters, after.soundParameters, copied.soundParameters, before.soundParameters, "sound");
        expectField (row.sequencer, after.sequencerParameter, copied.sequencerParameter, before.sequencerParameter, "sequencer");
        expectField (row.otherParameters, after.otherParameter, copied.otherParameter, before.otherParameter, "macro");
        expectField (row.steps, after.step, copied.step, before.step, "steps");
        expectField (row.routes, after.routes, copied.routes, before.routes, "routes");
        expectField (row.settings, after.semitones, copied.semitones, before.semitones, "settings");
        expectField (row.file, after.file, copied.file, before.file, "file");

        // Never pasted.
        EXPECT_EQ (after.name, "Target");
        // The centre note stays at 70 even in the rows whose settings are pasted, where the
        // semitones do change from -2 to 3.
        EXPECT_EQ (after.centreNote, 70);

        // The sound plays what the table holds.
        auto* buffer = processor.getSound (target)->getSampleBuffer();
        ASSERT_NE (buffer, nullptr);
        // The length follows the file column: 1000 samples after a paste of the source's file,
        // otherwise the target's own 500.
        EXPECT_EQ (buffer->getNumSamples(), row.file ? 1000 : 500);
        EXPECT_FALSE (processor.isProcessingSuspended());
    }
}

TEST_F (ClipboardTest, AudioTravelsWithTheCopyOnlyWhenItsFileIsMissing)
{
    HostInterface first;
    setUpSlot (first, source, 0.7, sourceWav, "Source", 40, 3, 5);

    // The file exists: only its path is copied.
    first.clipboard.copySlot (source);
    // indexOf gives -1 when the text does not occur at all.
    EXPECT_EQ (SlotClipboard::getClipboardFile().loadFileAsString().indexOf ("embeddedAudio"), -1);

    HostInterface second;
    // This processor never copied anything, so what it pastes can only have come through the file.
    second.clipboard.pasteSlot (0);
    EXPECT_EQ (second.sampleTable.getPath (0), sourceWav.getFullPathName());
    ASSERT_NE (second.getSampleBuffer (0), nullptr);

    // The file has gone: the copy carries the audio, so the paste plays it anyway.
    ASSERT_TRUE (sourceWav.deleteFile());
    // The sound file is gone by now, so the audio written here comes from what the first processor
    // still holds.
    first.clipboard.copySlot (source);
    EXPECT_GT (SlotClipboard::getClipboardFile().loadFileAsString().indexOf ("embeddedAudio"), 0);
    // Embedding audio in a copy must not make the preset manager report embedded audio.
    EXPECT_FALSE (first.presetManager.getHadEmbeddedAudio());

    HostInterface third;
    // A slot number of -1 puts the audio into slot 0 of this new processor, as the next line reads
    // it.
    third.clipboard.pasteAudio (-1);
    auto* buffer = third.getSound (0)->getSampleBuffer();
    ASSERT_NE (buffer, nullptr);
    EXPECT_EQ (buffer->getNumSamples(), 1000);
    EXPECT_FALSE (third.isProcessingSuspended());
}

TEST_F (ClipboardTest, PastingAudioKeepsTheAudioOfASlotThatSharedTheOldFile)
{
    HostInterface processor;
    setUpSlot (processor, source, 0.7, sourceWav, "Source", 40, 3, 5);
    processor.clipboard.copySlot (source);

    // Two slots name the target file; the first of them holds the buffer they share.
    setUpSlot (processor, 2, 0.2, targetWav, "Owner", 50, 0, 7);
    setUpSlot (processor, 3, 0.3, targetWav, "Sharer", 55, 0, 8);
    // The same pointer, not merely equal audio: without this the rest would not test a shared
    // buffer.
    ASSERT_EQ (processor.getSound (3)->getSampleBuffer(), processor.getSound (2)->getSampleBuffer());

    processor.clipboard.pasteAudio (2);

    EXPECT_EQ (processor.sampleTable.getPath (2), sourceWav.getFullPathName());
    // Slot 2 has moved on to the source's file, and slot 3 must still play the 500 samples of the
    // old one.
    ASSERT_NE (processor.getSound (3)->getSampleBuffer(), nullptr);
    EXPECT_EQ (processor.getSound (3)->getSampleBuffer()->getNumSamples(), 500);
    EXPECT_EQ (processor.getSound (2)->getSampleBuffer()->getNumSamples(), 1000);
    EXPECT_FALSE (processor.isProcessingSuspended());
}

TEST_F (ClipboardTest, LivesInTheUsersSettingsFolder)
{
    const auto file = SlotClipboard::getClipboardFile();
    EXPECT_EQ (file.getFileName(), "clipboard.xml");
    EXPECT_EQ (file.getParentDirectory(), getUserAppDataFolder());
    EXPECT_EQ (file.getSiblingFile ("AppData.xml"), getAppDataFile());
}

TEST_F (ClipboardTest, ABadClipboardFilePastesNothing)
{
    juce::String deep;

    // 5000 elements opened and none closed, to test the nesting as well as the missing end tags.
    for (int i = 0; i < 5000; ++i)
        deep << "<BriskoClipboard>";

    // Several texts carry a Position of 0.9 while the slot stands at 0.2, so a document accepted
    // by mistake would show. The byte e2 opens a UTF-8 sequence that never continues, and ff and
    // fe cannot occur in UTF-8.
    const std::string contents[] {
        "",
        "not xml at all",
        "<OtherRoot Position=\"0.9\"/>",
        deep.toStdString(),
        "<BriskoClipboard Position=\"0.9\"><?x?>text</BriskoClipboard>",
        "<BriskoClipboard Position=\"0.9\"/>\xe2",
        "<BriskoClipboard Position=\"0.9\" file=\"\xff\xfe\"/>",
    };

    HostInterface processor;
    setUpSlot (processor, target, 0.2, targetWav, "Target", 70, -2, 7);
    const SlotFields before (processor, target);

    for (const auto& text : contents)
    {
        // writeBytes is needed for the first text: with no bytes it leaves an empty file instead
        // of none.
        ASSERT_TRUE (writeBytes (SlotClipboard::getClipboardFile(), text.data(), text.size()));

        processor.clipboard.pasteSlot (target);
        processor.clipboard.pasteAllParameters (target);
        processor.clipboard.pasteSequencer (target);

        const SlotFields after (processor, target);
        EXPECT_TRUE (after.positionAndAmp == before.positionAndAmp);
        EXPECT_TRUE (after.routes == before.routes);
        EXPECT_EQ (after.file, before.file);
    }

    // A valid document with the root in another case is accepted.
    ASSERT_TRUE (SlotClipboard::getClipboardFile().replaceWithText ("<briskoclipboard Position=\"0.9\"/>"));
    // Accepting the document does not widen the paste: the sequencer paste leaves the position
    // alone, and the next paste takes it.
    processor.clipboard.pasteSequencer (target);
    EXPECT_TRUE (SlotFields (processor, target).positionAndAmp == before.positionAndAmp);
    processor.clipboard.pasteAllParameters (target);
    EXPECT_DOUBLE_EQ (SlotFields (processor, target).positionAndAmp[0], 0.9);
}

TEST_F (ClipboardTest, AReadOnlyClipboardFileIsOverwritten)
{
    const auto file = SlotClipboard::getClipboardFile();
    // The settings folder may not exist yet, and the file cannot be written without it.
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithText ("<BriskoClipboard/>"));
    ASSERT_TRUE (file.setReadOnly (true));

    HostInterface processor;
    setUpSlot (processor, source, 0.7, sourceWav, "Source", 40, 3, 5);
    processor.clipboard.copySlot (source);

    // The copy has replaced the content and left the file writable.
    EXPECT_TRUE (file.hasWriteAccess());
    EXPECT_TRUE (file.loadFileAsString().contains ("source.wav"));
}

TEST_F (ClipboardTest, ACopyThatCouldNotBeWrittenWinsOverTheOlderFile)
{
    HostInterface processor;
    setUpSlot (processor, source, 0.7, sourceWav, "Source", 40, 3, 5);
    setUpSlot (processor, 3, 0.4, targetWav, "Other", 50, 1, 9);
    processor.clipboard.copySlot (source);
    ASSERT_TRUE (SlotClipboard::getClipboardFile().existsAsFile());

    {
        // No file may grow beyond a few bytes now, so the copy of slot 3 stays in memory.
        rlimit previous;
        getrlimit (RLIMIT_FSIZE, &previous);
        // The default action of SIGXFSZ ends the process. Ignored, the signal lets the write fail
        // with an error that the copy has to handle.
        auto* previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        rlimit tiny = previous;
        // Just the soft limit is lowered; the hard one stays, so the old limit can be restored
        // without privileges.
        tiny.rlim_cur = 16;
        setrlimit (RLIMIT_FSIZE, &tiny);

        processor.clipboard.copySlot (3);

        // The limit is lifted before the handler returns, so no write can meet the small limit
        // with the default action in place.
        setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }

    const auto fileText = SlotClipboard::getClipboardFile().loadFileAsString();
    // The failed write has left the earlier copy whole on disk. The paste must now prefer the copy
    // in memory: 1 semitone from slot 3, not 3 from the file.
    ASSERT_TRUE (fileText.contains ("source.wav") && ! fileText.contains ("target.wav"));

    processor.clipboard.pasteSoundParameters (target);
    EXPECT_EQ (SlotFields (processor, target).semitones, 1);

    // Once the file is written again (here by another instance) it is the newer copy.
    HostInterface other;
    setUpSlot (other, 0, 0.9, sourceWav, "Elsewhere", 60, 5, 3);
    other.clipboard.copySlot (0);

    // The processor still holds its copy of slot 3 in memory, but the file is newer now, so 5
    // semitones arrive instead of 1.
    processor.clipboard.pasteSoundParameters (target);
    EXPECT_EQ (SlotFields (processor, target).semitones, 5);
}
