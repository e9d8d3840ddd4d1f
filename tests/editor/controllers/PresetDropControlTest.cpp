#include "rig/EditorRig.h"
#include "rig/PresetTestSupport.h"

#include "controllers/ControllerSet.h"
#include "state/GlobalSettings.h"

#include <gtest/gtest.h>

namespace
{
    /** The real editor over a preset folder of two presets ("a" Pan 0.25, "b" Pan -0.5) and a
        file with the preset extension that holds no state; the preset box's dialogs are
        answered by the test.
    */
    struct PresetBox
    {
        PresetBox()
        {
            EXPECT_TRUE (PresetFolder::writePreset (folder / "a.bsk", 0.25));
            EXPECT_TRUE (PresetFolder::writePreset (folder / "b.bsk", -0.5));
            EXPECT_TRUE (PresetFolder::writeBroken (folder / "broken.bsk"));
            EXPECT_TRUE (writePresetFolder (folder.root));

            window = &rig.openEditor();
            ControllerSet::of (rig.processor())->presetDropControl->setDialogs (std::make_unique<ScriptedDialogs> (dialogs));
        }

        PresetDropdown& box() const     { return window->getPresetSelector().getDropdown(); }
        HostInterface& processor()      { return rig.processor(); }

        /** A menu choice or an arrow click, done as far as it goes. */
        void choose (int menuResult)
        {
            box().menuItemChosen (menuResult);
            settle();
        }

        void choosePreset (const char* name)
        {
            const auto index = box().getPresetPaths().indexOf ((folder / name).getFullPathName());
            ASSERT_GE (index, 0) << name;
            choose (index + 1);
        }

        void settle()
        {
            EditorRig::pumpMessages();
            ASSERT_TRUE (awaitPresetWork (processor()));
        }

        void setPan (double pan)
        {
            processor().slotParameters[0]->setPlainValue (PresetFolder::panParameter, pan, false);
        }

        juce::String shownPreset() const
        {
            return juce::File::createFileWithoutCheckingPath (box().getCurrentPresetPath()).getFileName();
        }

        /** Slot 1's Pan in a preset file, as a fresh instrument loads it. */
        static double panIn (const juce::File& file)
        {
            HostInterface reader;
            reader.presetManager.loadPresetFile (file);
            EXPECT_TRUE (awaitPresetWork (reader));
            return PresetFolder::panOf (reader);
        }

        PresetFolder folder;
        EditorRig rig;
        MainPlugWindow* window = nullptr;
        std::shared_ptr<ScriptedDialogs::Record> dialogs = std::make_shared<ScriptedDialogs::Record>();
    };
}

TEST (PresetDropControl, ChoosingSteppingAndResettingLoadAndTheBoxShowsWhatLoaded)
{
    PresetBox p;

    p.choosePreset ("a.bsk");
    EXPECT_DOUBLE_EQ (PresetFolder::panOf (p.processor()), 0.25);
    EXPECT_EQ (p.processor().presetManager.getPresetPath(), (p.folder / "a.bsk").getFullPathName());
    EXPECT_EQ (p.shownPreset(), "a.bsk");

    p.window->getPresetSelector().getNextButton().triggerClick();
    p.settle();
    EXPECT_DOUBLE_EQ (PresetFolder::panOf (p.processor()), -0.5);
    EXPECT_EQ (p.shownPreset(), "b.bsk");

    // "Reset to preset" reads the file of the preset in place again.
    p.setPan (0.75);
    p.choose (PresetDropdown::resetToPresetCommand);
    EXPECT_DOUBLE_EQ (PresetFolder::panOf (p.processor()), -0.5);
    EXPECT_EQ (p.shownPreset(), "b.bsk");

    // A state from the host is no preset file: the box shows none.
    juce::MemoryBlock hostState;
    p.processor().getStateInformation (hostState);
    p.processor().setStateInformation (hostState.getData(), (int) hostState.getSize());
    p.settle();
    EXPECT_EQ (p.box().getSelectedIndex(), -1);

    // "Reset to default" empties every slot and forgets the preset.
    p.choosePreset ("a.bsk");
    p.choose (PresetDropdown::resetToDefaultCommand);
    HostInterface fresh;
    EXPECT_DOUBLE_EQ (PresetFolder::panOf (p.processor()), PresetFolder::panOf (fresh));
    EXPECT_TRUE (p.processor().presetManager.getPresetPath().isEmpty());
    EXPECT_EQ (p.box().getSelectedIndex(), -1);
    EXPECT_TRUE (p.dialogs->requests.empty());
}

TEST (PresetDropControl, AFailedOrRefusedLoadFollowedBySaveWritesNothingThere)
{
    PresetBox p;
    const auto broken = p.folder / "broken.bsk";
    const auto brokenText = broken.loadFileAsString();

    // Nothing loaded yet: the failed choice leaves no preset, and "Save" only asks where to.
    p.choosePreset ("broken.bsk");
    EXPECT_EQ (p.box().getSelectedIndex(), -1);
    p.choose (PresetDropdown::saveCommand);
    ASSERT_NE (p.dialogs->open ("save"), nullptr);
    p.dialogs->requests.clear();
    EXPECT_EQ (broken.loadFileAsString(), brokenText);

    // With "a" loaded, the failed choice leaves "a" in place and in the box: "Save" writes "a".
    p.choosePreset ("a.bsk");
    p.setPan (0.9);
    p.choosePreset ("broken.bsk");
    EXPECT_EQ (p.shownPreset(), "a.bsk");
    p.choose (PresetDropdown::saveCommand);

    EXPECT_TRUE (p.dialogs->requests.empty());
    EXPECT_EQ (broken.loadFileAsString(), brokenText);
    EXPECT_DOUBLE_EQ (PresetBox::panIn (p.folder / "a.bsk"), 0.9);

    // A listed file that has gone since is refused: "a" stays, and so does its state.
    ASSERT_TRUE ((p.folder / "b.bsk").deleteFile());
    p.choosePreset ("b.bsk");
    EXPECT_EQ (p.shownPreset(), "a.bsk");
    EXPECT_DOUBLE_EQ (PresetFolder::panOf (p.processor()), 0.9);
    EXPECT_EQ (p.processor().presetManager.getPresetPath(), (p.folder / "a.bsk").getFullPathName());
}

TEST (PresetDropControl, SaveAsAddsTheExtensionThenAsksBeforeReplacing)
{
    struct Case
    {
        const char* chosen;
        const char* written;
        bool asks, confirmed;
    };

    const Case cases[] = {
        { "new", "new.bsk", false, false },
        { "a.wav", "a.bsk", true, true },
        { "a", "a.bsk", true, false },
        { "b.BSK", "b.BSK", false, false },
        { "b.bsk", "b.bsk", true, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.chosen);
        PresetBox p;
        const auto target = p.folder / c.written;
        const auto panBefore = target.existsAsFile() ? PresetBox::panIn (target) : 0.0;
        p.setPan (-0.3);

        p.choose (PresetDropdown::saveAsCommand);
        auto* request = p.dialogs->open ("save");
        ASSERT_NE (request, nullptr);
        EXPECT_EQ (request->title, "Save As...");
        EXPECT_EQ (request->text, "*");
        EXPECT_EQ (request->initialFolder, p.folder.root);

        p.dialogs->answer ("save", p.folder / c.chosen);
        p.settle();

        auto* question = p.dialogs->open ("confirm");
        ASSERT_EQ (question != nullptr, c.asks);

        if (c.asks)
        {
            // Asked about the very file that would be written, which is untouched so far.
            EXPECT_TRUE (question->text.contains ("\"" + juce::String (c.written) + "\""));
            EXPECT_DOUBLE_EQ (PresetBox::panIn (target), panBefore);

            if (c.confirmed)
                p.dialogs->confirm();

            p.settle();
        }

        const bool written = ! c.asks || c.confirmed;
        EXPECT_DOUBLE_EQ (PresetBox::panIn (target), written ? -0.3 : panBefore);

        // A saved file is the preset in place, and the box, whose list is read again, shows it.
        if (written)
        {
            EXPECT_EQ (p.shownPreset(), c.written);
        }
    }
}

TEST (PresetDropControl, ChoosingTheFolderListsItsPresetsAtOnce)
{
    PresetBox p;
    PresetFolder other;
    ASSERT_TRUE (PresetFolder::writePreset (other / "elsewhere.bsk", 0.6));

    p.choose (PresetDropdown::chooseFolderCommand);
    auto* request = p.dialogs->open ("folder");
    ASSERT_NE (request, nullptr);
    EXPECT_EQ (request->title, "Select preset folder...");
    EXPECT_EQ (request->initialFolder, p.folder.root);

    p.dialogs->answer ("folder", other.root);
    EXPECT_EQ (readPresetFolder(), other.root);
    EXPECT_EQ (p.box().getPresetPaths().joinIntoString ("\n"), (other / "elsewhere.bsk").getFullPathName());
}

TEST (PresetDropControl, ClosingTheEditorClosesItsDialogs)
{
    PresetBox p;
    p.choose (PresetDropdown::saveAsCommand);
    ASSERT_NE (p.dialogs->open ("save"), nullptr);

    p.rig.closeEditor();
    EXPECT_GE (p.dialogs->timesClosed, 1);
    EXPECT_TRUE (p.dialogs->requests.empty());
}
