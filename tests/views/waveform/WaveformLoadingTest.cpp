// Loading samples into slots: by the dialog (through the seam that takes its chosen files)
// and by dropping files on the waveform, in every format the slots read; refusals, files
// that cannot be read, several files at once, and a missing file that is then located.

#include "WaveformTestSupport.h"

#include "controllers/ControllerSet.h"
#include "rig/PresetTestSupport.h"

#include <gtest/gtest.h>

using namespace waveform_test;

namespace
{
    // Searches depth first: a child, then everything below it, then the next sibling. The root
    // itself is not tested, derived types match too, and the result is null when nothing fits.
    template <typename ComponentType>
    ComponentType* findChildOfType (juce::Component& root)
    {
        for (auto* child : root.getChildren())
        {
            if (auto* match = dynamic_cast<ComponentType*> (child))
                return match;

            // The type has to be named again in the recursive call, since it appears only in the
            // return type and cannot be deduced.
            if (auto* deeper = findChildOfType<ComponentType> (*child))
                return deeper;
        }

        return nullptr;
    }

    // Walks the tree in the same order, looking for a button with exactly this text. A button with
    // another text is not a dead end: its own children are searched as well.
    juce::Button* findButtonWithText (juce::Component& root, const juce::String& text)
    {
        for (auto* child : root.getChildren())
        {
            if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getButtonText() == text)
                return button;

            if (auto* deeper = findButtonWithText (*child, text))
                return deeper;
        }

        return nullptr;
    }

    struct LoadingFixture : ::testing::Test
    {
        // The initialisers depend on the order in which the members are declared: the window comes
        // from the rig, the display from the window and the controller from the rig's processor.
        LoadingFixture()
            : window (rig.openEditor()),
              display (window.getWaveform()),
              controller (*ControllerSet::of (rig.processor())->waveformDisplayController)
        {
            // A TemporaryFile only chooses an unused name, so the folder has to be created before
            // samples can be written into it.
            folder.getFile().createDirectory();
        }

        juce::File file (const juce::String& name) const    { return folder.getFile().getChildFile (name); }

        /** A sample of its own length (so that each file can be told apart) in that file's format. */
        juce::File makeSample (const juce::String& name, int length = 6000, int channels = 2)
        {
            const auto made = file (name);

            // An MP3 is copied from a fixture instead of being written, so the length and channels
            // asked for do not apply to it. The extension is compared without regard to case, so
            // "j.MP3" takes this way too.
            if (made.hasFileExtension ("mp3"))
                EXPECT_TRUE (copyMp3Fixture (made));
            else
                EXPECT_TRUE (writeAudio (made, tone (330.0, 0.5f, length, channels))) << name;

            return made;
        }

        /** Delivers what the load sent: the processor's refresh of the editor. */
        void settle()
        {
            // The order matters. The first pump runs clicks and other posted calls, which may
            // leave a change message pending on the processor; the dispatch delivers it to the
            // editor; the second pump runs whatever the editor posted in response.
            EditorRig::pumpMessages();
            rig.processor().dispatchPendingMessages();
            EditorRig::pumpMessages();
        }

        HostInterface& processor() const                     { return rig.processor(); }
        WeakRefBuffer* audioOf (int slot) const              { return processor().sampleTable.getLoadedBuffer (slot); }
        juce::String pathOf (int slot) const                 { return processor().getSampleFilePath (slot); }
        juce::String statusText()                            { return display.getLoadControls().getFileNameLabel().getText(); }

        // The rig has to stay ahead of the three references, which point into it. They belong to
        // the editor opened in the constructor, so a test that closes that editor must not go on
        // using window or display.
        EditorRig rig;
        MainPlugWindow& window;
        WaveformDisplay& display;
        WaveformDisplayController& controller;
        juce::TemporaryFile folder;
    };

    // The missing file's "Locate file" dialog opens on the screen.
    struct LoadingOnScreen : LoadingFixture {};
}

TEST_F (LoadingFixture, EveryFormatTheSlotsReadLoadsByDropAndByDialogInAnyLetterCase)
{
    const char* names[] = { "a.wav", "B.WAV", "c.aiff", "d.AIF", "e.flac", "f.FLAC", "g.ogg", "h.Ogg", "i.mp3", "j.MP3" };

    for (auto* name : names)
    {
        SCOPED_TRACE (name);
        const auto sample = makeSample (name);
        const auto path = sample.getFullPathName();

        // Dropped on the waveform: into the current slot.
        processor().setCurrentSlot (1);
        settle();
        EXPECT_TRUE (display.isInterestedInFileDrag ({ path }));
        display.filesDropped ({ path }, 10, 10);
        settle();

        ASSERT_EQ (pathOf (1), path);
        ASSERT_NE (audioOf (1), nullptr);
        EXPECT_EQ (processor().getSound (1)->getSampleBuffer(), audioOf (1)) << "the sound plays it";
        // Only a lower bound: the written samples have 6000 frames, but the MP3 has the length of
        // its fixture.
        EXPECT_GT (audioOf (1)->getNumSamples(), 4000);
        EXPECT_EQ (display.getFilePath(), path);
        EXPECT_EQ (statusText(), sample.getFileName());
        EXPECT_TRUE (display.getXyControls().isVisible());
        EXPECT_TRUE (display.getDroppedFiles().isEmpty());

        // Chosen in the dialog: from the slot the dialog was opened for.
        controller.loadChosenFiles ({ sample }, 5);
        settle();
        EXPECT_EQ (pathOf (5), path);
        EXPECT_NE (audioOf (5), nullptr);
    }

    EXPECT_FALSE (processor().isProcessingSuspended());
    // From the second name on, every load replaces the audio of the pass before in slots 1 and 5,
    // so there were old buffers to get rid of.
    EXPECT_FALSE (processor().sampleTable.hasDroppedBuffers()) << "what the loads replaced is deleted";

    // The dialogs offer the same formats, matched in either case.
    const juce::WildcardFileFilter filter (WaveformDisplayController::getFilePattern (processor().sampleTable.getFormatManager()),
                                           {}, {});
    for (auto* name : names)
        EXPECT_TRUE (filter.isFileSuitable (file (name))) << name;

    // The filter judges by name alone, so notes.txt does not need to exist.
    EXPECT_FALSE (filter.isFileSuitable (file ("notes.txt")));
}

TEST_F (LoadingFixture, WhatTheSlotsCannotReadIsRefusedAtTheDropAndLeavesTheSlotAsItWas)
{
    const auto good = makeSample ("good.wav");
    // A folder whose name ends like an audio file: looking at the extension alone would let it
    // through.
    const auto folderNamedLikeAudio = file ("folder.wav");
    ASSERT_TRUE (folderNamedLikeAudio.createDirectory());
    const auto text = file ("notes.txt");
    ASSERT_TRUE (text.replaceWithText ("not audio"));
    // The reverse case, a proper extension over unreadable content. It is not among the refused
    // drags below; it is handed straight to the load, which has to report it.
    const auto broken = file ("broken.wav");
    ASSERT_TRUE (broken.replaceWithText ("RIFF, but nothing else an audio file has"));

    // The last list mixes a good file with the folder: one unsuitable entry is enough to refuse
    // the whole drag.
    for (auto refused : { juce::StringArray { folderNamedLikeAudio.getFullPathName() }, juce::StringArray { text.getFullPathName() },
                          juce::StringArray { file ("no-extension").getFullPathName() },
                          juce::StringArray { good.getFullPathName(), folderNamedLikeAudio.getFullPathName() } })
        EXPECT_FALSE (display.isInterestedInFileDrag (refused)) << refused.joinIntoString (", ");

    // Kept as a pointer, so the checks below demand the very same buffer and not merely equal
    // audio read in again.
    const auto* before = audioOf (0);
    const auto pathBefore = pathOf (0);
    ASSERT_NE (before, nullptr);

    // Each case pairs a way of loading with the exact text expected in the label. The lambdas
    // refer to the local files by reference, so they must run within this test.
    struct Case { const char* what; std::function<void()> load; juce::String says; };
    const Case cases[] = {
        { "a broken file dropped", [&] { display.filesDropped ({ broken.getFullPathName() }, 0, 0); }, "'broken.wav' cannot be read" },
        { "a file gone before the drop arrived", [&] { display.filesDropped ({ file ("gone.wav").getFullPathName() }, 0, 0); },
          "'gone.wav' not found" },
        { "a broken file chosen", [&] { controller.loadChosenFiles ({ broken }, 0); }, "'broken.wav' cannot be read" },
        { "a folder chosen", [&] { controller.loadChosenFiles ({ folderNamedLikeAudio }, 0); }, "'folder.wav' is a folder" },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        c.load();
        settle();
        EXPECT_EQ (audioOf (0), before);
        EXPECT_EQ (pathOf (0), pathBefore);
        EXPECT_EQ (statusText(), c.says);
        EXPECT_EQ (display.getLoadControls().getFileNameLabel().findColour (juce::Label::textColourId), juce::Colour (0xffff0000));

        // The next load that works clears it.
        controller.loadChosenFiles ({ good }, 3);
        settle();
        EXPECT_EQ (statusText(), rig.getSampleFile().getFileName());
    }

    // Of several, the readable ones go to their slots, the others leave theirs alone.
    const auto* slot1Before = audioOf (1);
    // A file's place in the list decides its slot. The broken one still uses up slot 1, so the
    // third file goes to slot 2 and does not move up, and the error text remains although two
    // loads succeeded.
    controller.loadChosenFiles ({ good, broken, good }, 0);
    settle();
    EXPECT_EQ (pathOf (0), good.getFullPathName());
    EXPECT_EQ (audioOf (1), slot1Before);
    EXPECT_EQ (pathOf (2), good.getFullPathName());
    EXPECT_EQ (statusText(), "'broken.wav' cannot be read");
}

TEST_F (LoadingFixture, SeveralDroppedFilesAskFirstAndTheFirstIsTheOneTakenAlone)
{
    // The lengths 3000, 4000 and 5000 tell the files apart, so the checks can see from a slot's
    // audio which one it received.
    const auto a = makeSample ("a.wav", 3000), b = makeSample ("b.wav", 4000), c = makeSample ("c.wav", 5000);
    const juce::StringArray dropped { a.getFullPathName(), b.getFullPathName(), c.getFullPathName() };
    auto& choice = display.getLoadChoice();

    processor().setCurrentSlot (2);
    settle();
    display.filesDropped (dropped, 0, 0);
    settle();
    EXPECT_TRUE (choice.isVisible());
    EXPECT_EQ (choice.getParentComponent(), &display);
    EXPECT_NE (pathOf (2), a.getFullPathName()) << "nothing loads before the choice";

    // triggerClick only posts the click; the load happens when settle runs the messages.
    choice.getLoadFirstButton().triggerClick();
    settle();
    EXPECT_FALSE (choice.isVisible());
    EXPECT_EQ (pathOf (2), a.getFullPathName());
    EXPECT_EQ (audioOf (2)->getNumSamples(), 3000);
    // The next slot is still empty, so the first file was taken alone.
    EXPECT_EQ (pathOf (3), juce::String());

    display.filesDropped (dropped, 0, 0);
    choice.getLoadSuccessiveButton().triggerClick();
    settle();
    // With slot 2 current, the three files go to slots 2, 3 and 4, and slot 2 gets a.wav a second
    // time.
    EXPECT_EQ (audioOf (2)->getNumSamples(), 3000);
    EXPECT_EQ (audioOf (3)->getNumSamples(), 4000);
    EXPECT_EQ (audioOf (4)->getNumSamples(), 5000);

    // The same file twice (letter case aside) is one file: no question, one slot.
    processor().setCurrentSlot (6);
    settle();
    // The upper-case path need not exist on a case-sensitive disk. The first spelling is the one
    // loaded, and slot 7 staying empty shows that the second was not treated as another file.
    display.filesDropped ({ b.getFullPathName(), b.getFullPathName().toUpperCase() }, 0, 0);
    settle();
    EXPECT_FALSE (choice.isVisible());
    EXPECT_EQ (audioOf (6)->getNumSamples(), 4000);
    EXPECT_EQ (pathOf (7), juce::String());

    // Successive slots stop at the last one.
    processor().setCurrentSlot (7);
    settle();
    // Slot 7 takes the first file, and the other two have no slot left to go to.
    display.filesDropped (dropped, 0, 0);
    choice.getLoadSuccessiveButton().triggerClick();
    settle();
    EXPECT_EQ (audioOf (7)->getNumSamples(), 3000);
}

TEST_F (LoadingFixture, ASlotSharingTheReplacedAudioKeepsPlaying)
{
    // Slot 4 names slot 1's file and plays slot 1's copy of it.
    const auto shared = makeSample ("shared.wav", 7000);
    controller.loadChosenFiles ({ shared }, 1);
    // Setting the path only names the file; the refresh of slots 4 to 4 is what lets the sound
    // pick up its audio.
    processor().sampleTable.setPath (4, shared.getFullPathName());
    processor().refreshSlots (4, 4);
    // The test rests on this sharing. If slot 4 had a copy of its own, replacing slot 1's audio
    // could not harm it and the checks below would prove nothing.
    ASSERT_EQ (processor().getSound (4)->getSampleBuffer(), audioOf (1));

    controller.loadChosenFiles ({ makeSample ("other.wav", 2000) }, 1);
    settle();
    // Slot 1 has let go of the old buffer, yet slot 4 still plays it: 7000 samples against the
    // 2000 of the new file. Whoever frees replaced audio has to spare what another sound still
    // uses.
    ASSERT_NE (processor().getSound (4)->getSampleBuffer(), nullptr);
    EXPECT_EQ (processor().getSound (4)->getSampleBuffer()->getNumSamples(), 7000);
    EXPECT_EQ (processor().getSound (1)->getSampleBuffer()->getNumSamples(), 2000);
}

TEST_F (LoadingOnScreen, AMissingFileIsShownAndCanBeLocated)
{
    // This file is never created; only its path is put into the slot.
    const auto missing = file ("moved-away.wav");
    processor().sampleTable.setPath (0, missing.getFullPathName());
    processor().refreshSlots (0, 0);
    settle();

    EXPECT_EQ (display.getFilePath(), missing.getFullPathName());
    EXPECT_FALSE (display.getXyControls().isVisible());
    EXPECT_TRUE (display.getLocateButton().isVisible());
    EXPECT_TRUE (display.getResaveToggle().isVisible());
    // Resaving is on to begin with, so the click further down turns it off.
    EXPECT_TRUE (display.getResaveToggle().getToggleState());

    const auto picture = display.createComponentSnapshot (display.getLocalBounds());
    // Counts pixels with much red and little green. White and grey have about as much green as
    // red, so other text and lines do not count.
    int red = 0;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            red += picture.getPixelAt (x, y).getRed() > 100 && picture.getPixelAt (x, y).getGreen() < 60 ? 1 : 0;

    EXPECT_GT (red, 50) << "the red message";

    display.getResaveToggle().triggerClick();
    settle();
    EXPECT_FALSE (controller.isResavingWhenFound());

    // The button opens the dialog at the missing path; what it chooses comes to the seam.
    auto dialogs = std::make_shared<ScriptedDialogs::Record>();
    controller.setDialogs (std::make_unique<ScriptedDialogs> (dialogs));
    display.getLocateButton().triggerClick();
    settle();
    auto* locate = dialogs->open ("open");
    ASSERT_NE (locate, nullptr);
    EXPECT_EQ (locate->title, "Find moved-away.wav...");
    // The dialog is given the full path of the missing file itself, not its parent folder.
    EXPECT_EQ (locate->initialFolder, missing);
    EXPECT_FALSE (locate->allowSeveral);

    const auto pathBefore = pathOf (0);
    // Calls the seam directly with two results that are not usable files: a folder, and the empty
    // File that a cancelled chooser gives.
    controller.locateChosenFile (folder.getFile(), 0);
    controller.locateChosenFile (juce::File(), 0);
    settle();
    EXPECT_EQ (pathOf (0), pathBefore) << "a folder or nothing changes nothing";

    // The unusual length shows that the audio in the slot came from this file.
    const auto found = makeSample ("found.wav", 4321);
    dialogs->answerFiles ({ found });
    settle();
    EXPECT_EQ (pathOf (0), found.getFullPathName());
    ASSERT_NE (audioOf (0), nullptr);
    EXPECT_EQ (audioOf (0)->getNumSamples(), 4321);
    // Locating a file also updates the last folder, which the load dialog below then starts from.
    EXPECT_EQ (controller.getLastFolder(), folder.getFile());
    EXPECT_TRUE (display.getXyControls().isVisible());
    EXPECT_FALSE (display.getLocateButton().isVisible());
    EXPECT_FALSE (display.getResaveToggle().isVisible());

    // The load dialog starts in the folder last used and takes several files.
    window.getWaveform().getLoadControls().getLoadButton().triggerClick();
    settle();
    auto* load = dialogs->open ("open");
    ASSERT_NE (load, nullptr);
    EXPECT_EQ (load->title, "Load an audio file");
    EXPECT_EQ (load->initialFolder, folder.getFile());
    EXPECT_TRUE (load->allowSeveral);
    EXPECT_EQ (load->text, WaveformDisplayController::getFilePattern (processor().sampleTable.getFormatManager()));
}

TEST_F (LoadingFixture, ARefreshNamingTheShownFileKeepsItsPicture)
{
    auto& thumbnail = display.getBackground().getThumbnail();
    // An empty thumbnail counts as fully loaded as well, so the length has to be above zero before
    // the wait means anything.
    ASSERT_TRUE (waitUntil ([&] { return thumbnail.isFullyLoaded() && thumbnail.getTotalLength() > 0.0; }));
    settle();   // the last block's message

    int cleared = 0;
    // A thumbnail sends a change message when it is cleared or receives new data, so a count of
    // zero after three refreshes means that it was left alone.
    struct Counter : juce::ChangeListener
    {
        explicit Counter (int& c) : count (c) {}
        void changeListenerCallback (juce::ChangeBroadcaster*) override   { ++count; }
        int& count;
    } counter (cleared);

    thumbnail.addChangeListener (&counter);
    // The hash identifies the source the thumbnail was made from, so it stays equal as long as no
    // other file is set.
    const auto hash = thumbnail.getHashCode();

    // Knob moves, slot-list clicks and the like refresh the whole editor.
    for (int i = 0; i < 3; ++i)
    {
        processor().sendChangeMessage();
        settle();
    }

    EXPECT_EQ (cleared, 0) << "not read again";
    EXPECT_EQ (thumbnail.getHashCode(), hash);
    // The counter is a local object and the thumbnail outlives it, so it has to be removed before
    // the test ends. Doing it here also keeps the next load out of the count.
    thumbnail.removeChangeListener (&counter);

    // Another file is read.
    controller.loadChosenFiles ({ makeSample ("next.wav", 3000) }, 0);
    settle();
    EXPECT_NE (thumbnail.getHashCode(), hash);
    ASSERT_TRUE (waitUntil ([&] { return thumbnail.isFullyLoaded(); }));
    EXPECT_EQ (thumbnail.getTotalSamples(), 3000);
}

TEST (WaveformDialogsOnScreen, ClosingTheEditorClosesTheLoadAndLocateDialogsUnanswered)
{
    struct Case { const char* what; bool fileMissing; };

    // Both dialogs go through the same steps. The locate button is offered only while the slot's
    // file is missing, hence the flag.
    for (auto c : { Case { "load", false }, Case { "locate", true } })
    {
        SCOPED_TRACE (c.what);
        // A new rig for each case, so no dialog, editor or slot path carries over from the one
        // before.
        EditorRig rig;
        auto& processor = rig.processor();
        auto& controller = *ControllerSet::of (processor)->waveformDisplayController;
        juce::TemporaryFile folder;
        ASSERT_TRUE (folder.getFile().createDirectory());
        const auto chosen = folder.getFile().getChildFile ("chosen.wav");
        // A real, readable file: if a late answer did get through, it would load and change the
        // path compared at the end.
        ASSERT_TRUE (writeAudio (chosen, tone (330.0, 0.5f, 3000)));

        if (c.fileMissing)
        {
            processor.sampleTable.setPath (0, folder.getFile().getChildFile ("gone.wav").getFullPathName());
            processor.refreshSlots (0, 0);
        }

        const auto pathBefore = processor.getSampleFilePath (0);

        // Clicks whichever button the case needs and pumps, because the click is posted. The cast
        // gives both branches of the conditional one common type.
        auto openDialog = [&c] (MainPlugWindow& window)
        {
            auto& display = window.getWaveform();
            (c.fileMissing ? static_cast<juce::Button&> (display.getLocateButton())
                           : display.getLoadControls().getLoadButton()).triggerClick();
            EditorRig::pumpMessages();
        };

        // Closing the editor drops the open dialog: nothing is left to answer.
        auto scripted = std::make_shared<ScriptedDialogs::Record>();
        controller.setDialogs (std::make_unique<ScriptedDialogs> (scripted));
        openDialog (rig.openEditor());
        ASSERT_NE (scripted->open ("open"), nullptr);
        rig.closeEditor();
        EXPECT_EQ (scripted->open ("open"), nullptr);

        // The framework's own chooser, where it is the one that opens: gone with the editor, so
        // the file the user was about to confirm never arrives, and the next editor is free.
        if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr
            || juce::FileChooser::isPlatformDialogAvailable())
            continue;

        // Reached only with a display and without a platform dialog, where JUCE opens its own
        // FileChooserDialogBox. That one is a component the test can find and operate.
        controller.setDialogs (std::make_unique<NativeFileDialogs>());
        openDialog (rig.openEditor());
        // A SafePointer turns null when the component is deleted, so the dialog can still be asked
        // about after the editor has closed.
        juce::Component::SafePointer<juce::FileChooserDialogBox> dialog (
            dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent()));
        ASSERT_NE (dialog, nullptr);

        // Types in the chosen file, so that pressing Open would have something to confirm.
        if (auto* browser = findChildOfType<juce::FileBrowserComponent> (*dialog))
            browser->setFileName (chosen.getFullPathName());

        rig.closeEditor();
        EditorRig::pumpMessages();

        // A late answer, were the dialog still there to give one.
        if (dialog != nullptr)
            if (auto* confirm = findButtonWithText (*dialog, "Open"))
                confirm->triggerClick();

        EditorRig::pumpMessages();
        EXPECT_EQ (dialog, nullptr);
        // No modal component may stay behind: it would block input to the next editor, which is
        // checked below.
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
        EXPECT_EQ (processor.getSampleFilePath (0), pathBefore);

        auto& reopened = rig.openEditor();
        EXPECT_FALSE (reopened.isCurrentlyBlockedByAnotherModalComponent());

        // Only matters when the checks above have failed: it ends a surviving dialog's modal state
        // so that it does not disturb the next case.
        if (dialog != nullptr)
            dialog->exitModalState (0);
    }
}

TEST (WaveformResaveToggle, EachNewEditorShowsTheChoiceTheUserLeftIt)
{
    EditorRig rig;
    auto& processor = rig.processor();
    const auto& controller = *ControllerSet::of (processor)->waveformDisplayController;
    // Only the name is made and no file is written, so the slot counts as missing and the toggle
    // is offered.
    juce::TemporaryFile missing (".wav");
    processor.sampleTable.setPath (0, missing.getFile().getFullPathName());
    processor.refreshSlots (0, 0);

    // Untick, then tick again, each time through a click in an editor that is then closed.
    for (bool choice : { false, true })
    {
        SCOPED_TRACE (choice ? "ticked again" : "unticked");
        // Fetched from a new editor on each pass, because the toggle goes away with the editor
        // that closeEditor closes.
        auto& toggle = rig.openEditor().getWaveform().getResaveToggle();
        ASSERT_TRUE (toggle.isVisible()) << "offered while the file is missing";
        // A click flips the state, so it must start out as the opposite of the choice; otherwise
        // the click would lead away from it.
        ASSERT_NE (toggle.getToggleState(), choice);

        toggle.triggerClick();
        EditorRig::pumpMessages();
        EXPECT_EQ (toggle.getToggleState(), choice);
        EXPECT_EQ (controller.isResavingWhenFound(), choice);
        rig.closeEditor();
        EditorRig::pumpMessages();

        // The choice outlives the editor in the controller, and a new toggle has to take its state
        // from there.
        auto& reopened = rig.openEditor().getWaveform().getResaveToggle();
        EXPECT_EQ (reopened.getToggleState(), choice);
        EXPECT_EQ (controller.isResavingWhenFound(), choice) << "opening an editor changes nothing";
        rig.closeEditor();
        EditorRig::pumpMessages();
    }
}
