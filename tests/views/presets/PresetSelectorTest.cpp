/*
 * Checks the preset box and its two arrows: layout, the menu built from a folder tree, selection
 * by path, stepping, and the effect of each kind of menu result. Apart from the layout test and
 * the one without a chosen folder, the tests write presets to a temporary tree and store that
 * folder in the settings before the dropdown is built. A choice leaves an action and an index in
 * the dropdown and reaches listeners as a change message, so messages are pumped before counting.
 * The two on-screen tests open a real menu and are skipped without a display.
 */
#include "presets/PresetSelector.h"
#include "rig/EditorRig.h"
#include "rig/PresetTestSupport.h"
#include "state/GlobalSettings.h"

#include "PictureFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
    /** The menu as text: "text=id" items (ids in hex), "-" separators, "name{...}" submenus. */
    juce::String describe (const juce::PopupMenu& menu)
    {
        juce::StringArray parts;

        // The iterator stays on one level by default; submenus are reached by the recursion below,
        // so no item is listed twice. A folder Pads holding "pad 2" with id 4 becomes "Pads{pad
        // 2=4}".
        for (juce::PopupMenu::MenuItemIterator i (menu); i.next();)
        {
            const auto& item = i.getItem();

            if (item.isSeparator)
                parts.add ("-");
            else if (item.subMenu != nullptr)
                parts.add (item.text + "{" + describe (*item.subMenu) + "}");
            else
                parts.add (item.text + "=" + juce::String::toHexString (item.itemID));
        }

        return parts.joinIntoString ("|");
    }

    // The commands count down from 7ffffffe while presets count up from 1, so the two ranges stay
    // apart. The closing separator is there even when no preset follows.
    const juce::String fixedItems ("Save=7ffffffe|Save As...=7ffffffd|Reset to preset=7ffffffc|"
                                   "Reset to default=7ffffffb|-|Choose preset folder...=7ffffffa|-");

    // Counts deliveries, not sends: a change broadcaster merges messages that are still pending
    // into one callback.
    struct ChangeCounter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override    { ++count; }
        int count = 0;
    };

    bool hasDisplay()
    {
        return std::getenv ("DISPLAY") != nullptr;
    }
}

TEST (PresetSelector, PlacesTheBoxAndTheArrowsInProportion)
{
    using Rect = juce::Rectangle<int>;
    // The box takes about four fifths of the width, then comes a gap of 3, and the arrows share
    // the rest. For 227: 182 + 3 = 185, and (227 - 185) / 2 = 21 for each arrow. For 94: 75 + 3 =
    // 78, and (94 - 78) / 2 = 8.
    struct Layout { int width, height; Rect box, prev, next; };

    for (auto l : { Layout { 227, 31, { 0, 0, 182, 31 }, { 185, 0, 21, 31 }, { 206, 0, 21, 31 } },
                    Layout { 94, 10, { 0, 0, 75, 10 }, { 78, 0, 8, 10 }, { 86, 0, 8, 10 } } })
    {
        SCOPED_TRACE (juce::String (l.width) + " x " + juce::String (l.height));
        PresetSelector selector;
        selector.setSize (l.width, l.height);

        EXPECT_EQ (selector.getDropdown().getBounds(), l.box);
        EXPECT_EQ (selector.getPrevButton().getBounds(), l.prev);
        EXPECT_EQ (selector.getNextButton().getBounds(), l.next);
        // A button without an image would still pass the bounds checks, yet draw nothing.
        EXPECT_NE (selector.getNextButton().getCurrentImage(), nullptr);
        EXPECT_NE (selector.getPrevButton().getCurrentImage(), nullptr);
    }
}

TEST (PresetDropdown, ListsAFolderTreeWithLinksAndMixedCaseExtensions)
{
    PresetFolder folder;
    const auto& root = folder.root;

    // The names test the matching and the order: extensions in three spellings, and "pad 10"
    // beside "pad 2", which plain text order would put the wrong way round.
    for (auto* name : { "b.bsk", "A.BSK", "Pads/pad 10.bsk", "Pads/pad 2.Bsk", "Pads/Deep/deep.bsk" })
        ASSERT_TRUE (PresetFolder::writePreset (folder / name, 0.1));

    ASSERT_TRUE ((folder / "notes.txt").replaceWithText ("not listed"));
    ASSERT_TRUE ((folder / "Empty").createDirectory());
    ASSERT_TRUE ((folder / "Empty/readme.txt").replaceWithText ("no presets here"));

    // Two loops (back to the top, and a folder into itself) and a link that is no loop.
    ASSERT_TRUE (root.createSymbolicLink (folder / "Pads/back", false));
    ASSERT_TRUE ((folder / "Pads/Deep").createSymbolicLink (folder / "Pads/Deep/again", false));
    // The call is made on the target and the argument is the link, so Shortcut in the root leads
    // to Pads/Deep.
    ASSERT_TRUE ((folder / "Pads/Deep").createSymbolicLink (folder / "Shortcut", false));

    // The folders and files in reading order, whatever order the file system keeps.
    struct Case { const char* what; juce::File presetFolder; juce::String menu; juce::StringArray paths; };

    // Files and folders share one order that ignores case and reads numbers as numbers. Ids run on
    // through the submenus, so the path for id n is at index n - 1: "pad 10" has id 5 and is path
    // 4. Empty and the looping links add no submenu, while Shortcut lists its preset again under
    // the link's own path.
    const Case cases[] = {
        { "a tree", root,
          fixedItems + "|A=1|b=2|Pads{Deep{deep=3}|pad 2=4|pad 10=5}|Shortcut{deep=6}",
          { (folder / "A.BSK").getFullPathName(), (folder / "b.bsk").getFullPathName(),
            (folder / "Pads/Deep/deep.bsk").getFullPathName(), (folder / "Pads/pad 2.Bsk").getFullPathName(),
            (folder / "Pads/pad 10.bsk").getFullPathName(), (folder / "Shortcut/deep.bsk").getFullPathName() } },
        { "a folder that does not exist", folder / "missing", fixedItems, {} },
        { "a folder without presets", folder / "Empty", fixedItems, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ASSERT_TRUE (writePresetFolder (c.presetFolder));

        PresetDropdown dropdown;
        EXPECT_EQ (describe (dropdown.getMenu()), c.menu);
        EXPECT_EQ (dropdown.getPresetPaths().joinIntoString ("\n"), c.paths.joinIntoString ("\n"));
        // Building the list selects nothing.
        EXPECT_EQ (dropdown.getCurrentPresetPath(), juce::String());
    }
}

TEST (PresetDropdown, WithoutAChosenFolderListsThePresetsOfTheUsersOwnFolder)
{
    // The settings file names no folder: the presets are the user's, beside the settings.
    auto settingsFile = GlobalSettings::getSettingsElement();
    settingsFile->getChildByName ("settings")->removeAttribute ("presetFolder");
    // Must be saved before the dropdown is built, or it would still find the folder named by the
    // old settings.
    ASSERT_TRUE (settingsFile->writeTo (getAppDataFile()));

    const auto own = getUserAppDataFolder().getChildFile ("mine.bsk");
    ASSERT_TRUE (PresetFolder::writePreset (own, 0.2));
    ASSERT_TRUE (getUserAppDataFolder().isAChildOf (juce::File::getSpecialLocation (juce::File::userHomeDirectory)));

    PresetDropdown dropdown;
    EXPECT_EQ (dropdown.getPresetPaths().joinIntoString ("\n"), own.getFullPathName());
    // This preset lies in the user's folder, not in a temporary tree, so the test removes it
    // itself; left behind, it would turn up in any later list of that folder.
    own.deleteFile();
}

TEST (PresetDropdown, SelectsByPathIgnoringCaseAndRebuildsOnlyWhenDirty)
{
    PresetFolder folder;
    ASSERT_TRUE (PresetFolder::writePreset (folder / "one.bsk", 0.1));
    ASSERT_TRUE (PresetFolder::writePreset (folder / "two.bsk", 0.2));
    ASSERT_TRUE (writePresetFolder (folder.root));

    PresetDropdown dropdown;
    // The spelling differs from the file's on purpose. The match gives index 1, after "one", and
    // the current path then has the listed spelling, not the one asked for.
    dropdown.selectPresetByPath ((folder / "TWO.bsk").getFullPathName());
    EXPECT_EQ (dropdown.getSelectedIndex(), 1);
    EXPECT_EQ (dropdown.getCurrentPresetPath(), (folder / "two.bsk").getFullPathName());

    // Neither an empty path nor the right file name in another folder matches. The first miss also
    // has to clear the selection made above.
    for (auto* path : { "", "/nowhere/two.bsk" })
    {
        dropdown.selectPresetByPath (path);
        EXPECT_EQ (dropdown.getSelectedIndex(), -1) << path;
    }

    // A file added meanwhile appears once the list is dirty, not before.
    ASSERT_TRUE (PresetFolder::writePreset (folder / "three.bsk", 0.3));
    const auto added = (folder / "three.bsk").getFullPathName();
    dropdown.selectPresetByPath (added);
    EXPECT_EQ (dropdown.getSelectedIndex(), -1);

    // The mark has to come before the selection, which then finds the new file. It sorts between
    // "one" and "two", so the check is on the path and not on an index.
    dropdown.markListDirty();
    dropdown.selectPresetByPath (added);
    EXPECT_EQ (dropdown.getCurrentPresetPath(), added);
}

TEST (PresetDropdown, NextAndPrevWrapAtBothEnds)
{
    PresetFolder folder;

    for (auto* name : { "a.bsk", "b.bsk", "c.bsk" })
        ASSERT_TRUE (PresetFolder::writePreset (folder / name, 0.1));

    ASSERT_TRUE (writePresetFolder (folder.root));

    struct Case { int from; const char* button; int to; };

    // With three presets, Next from 2 wraps to 0 and Prev from 0 wraps to 2. No selection, -1,
    // needs care with Prev: wrapped subtraction would give (-1 - 1 + 3) % 3 = 1, but the last
    // preset, 2, is expected.
    for (auto c : { Case { -1, "Next", 0 }, Case { 1, "Next", 2 }, Case { 2, "Next", 0 },
                    Case { 1, "Prev", 0 }, Case { 0, "Prev", 2 }, Case { -1, "Prev", 2 } })
    {
        SCOPED_TRACE (juce::String (c.button) + " from " + juce::String (c.from));
        PresetSelector selector;
        auto& dropdown = selector.getDropdown();
        const auto paths = dropdown.getPresetPaths();
        // An empty path matches nothing, which gives the starting index -1.
        dropdown.selectPresetByPath (c.from >= 0 ? paths[c.from] : juce::String());

        ChangeCounter heard;
        dropdown.addChangeListener (&heard);
        (juce::String (c.button) == "Next" ? selector.getNextButton() : selector.getPrevButton()).triggerClick();
        // The click itself is posted as a message and the change message follows it, so neither
        // has happened until the pump.
        EditorRig::pumpMessages();

        EXPECT_EQ (dropdown.getSelectedIndex(), c.to);
        EXPECT_EQ (dropdown.getAction(), (int) PresetDropdown::presetChosen);
        EXPECT_EQ (heard.count, 1);
        // The counter is destroyed before the selector, so it has to be taken off the listener
        // list first.
        dropdown.removeChangeListener (&heard);
    }

    // With nothing to step through, the arrows do nothing at all.
    ASSERT_TRUE (writePresetFolder (folder / "none"));
    // Built after the folder setting changed, so its list is empty.
    PresetSelector empty;
    ChangeCounter heard;
    empty.getDropdown().addChangeListener (&heard);
    empty.getNextButton().triggerClick();
    empty.getPrevButton().triggerClick();
    EditorRig::pumpMessages();
    EXPECT_EQ (heard.count, 0);
    EXPECT_EQ (empty.getDropdown().getSelectedIndex(), -1);
    empty.getDropdown().removeChangeListener (&heard);
}

TEST (PresetDropdown, MenuResultsSelectOrAskAndOthersAreIgnored)
{
    PresetFolder folder;
    ASSERT_TRUE (PresetFolder::writePreset (folder / "a.bsk", 0.1));
    ASSERT_TRUE (PresetFolder::writePreset (folder / "b.bsk", 0.2));
    ASSERT_TRUE (writePresetFolder (folder.root));

    // There are two presets, so 1 chooses index 0, while 3 and -4 are out of range and must leave
    // the earlier action standing. 0 is what a menu gives when dismissed: it resets the action to
    // noAction but sends no message. Commands keep the selection.
    struct Case { int result; int action; int selected; int messages; };

    // Each from a box whose second preset is selected.
    for (auto c : { Case { 0, PresetDropdown::noAction, 1, 0 },
                    Case { 1, PresetDropdown::presetChosen, 0, 1 },
                    Case { PresetDropdown::saveCommand, PresetDropdown::saveCommand, 1, 1 },
                    Case { PresetDropdown::chooseFolderCommand, PresetDropdown::chooseFolderCommand, 1, 1 },
                    Case { 3, PresetDropdown::resetToDefaultCommand, 1, 0 },
                    Case { -4, PresetDropdown::resetToDefaultCommand, 1, 0 } })
    {
        SCOPED_TRACE (c.result);
        PresetDropdown dropdown;
        dropdown.selectPresetByPath ((folder / "b.bsk").getFullPathName());
        // Leaves a known action behind, so that an ignored result can be told from one that resets
        // the action.
        dropdown.menuItemChosen (PresetDropdown::resetToDefaultCommand);

        ChangeCounter heard;
        // Delivers the message of that first command before anyone listens. Otherwise the ignored
        // results would count 1 instead of 0.
        EditorRig::pumpMessages();
        dropdown.addChangeListener (&heard);
        dropdown.menuItemChosen (c.result);
        EditorRig::pumpMessages();

        EXPECT_EQ (dropdown.getAction(), c.action);
        EXPECT_EQ (dropdown.getSelectedIndex(), c.selected);
        EXPECT_EQ (heard.count, c.messages);
        dropdown.removeChangeListener (&heard);
    }
}

TEST (PresetDropdownOnScreen, AMenuOpenWhenTheEditorClosesChoosesNothing)
{
    if (! hasDisplay())
        GTEST_SKIP() << "no display";

    PresetFolder folder;
    ASSERT_TRUE (PresetFolder::writePreset (folder / "a.bsk", 0.4));
    ASSERT_TRUE (writePresetFolder (folder.root));

    EditorRig rig;
    // Kept for comparison at the end: a preset loaded by the closing menu would show in the
    // processor's state.
    const auto panBefore = PresetFolder::panOf (rig.processor());
    auto& window = rig.openEditor();
    window.getPresetSelector().getDropdown().showMenu();
    // showMenu() returns while the menu is still open, and the open menu is the current modal
    // component.
    ASSERT_NE (juce::Component::getCurrentlyModalComponent(), nullptr);

    // The menu closes with the window, at once, and acts on nothing.
    rig.closeEditor();
    // Checked before any message is pumped, so closing the editor must itself have removed the
    // menu. The pump after it gives a late menu result its chance to act.
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EditorRig::pumpMessages();

    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_FALSE (rig.processor().presetManager.isBusy());
    EXPECT_EQ (PresetFolder::panOf (rig.processor()), panBefore);
}

TEST (PresetDropdownOnScreen, PictureOfTheSelectorWithItsMenu)
{
    if (! hasDisplay())
        GTEST_SKIP() << "no display";

    PresetFolder folder;

    for (auto* name : { "Bells.bsk", "Drone.bsk", "Glass rain.bsk", "Pads/Slow pad.bsk", "Pads/Warm pad.bsk",
                        "Textures/Grit.bsk", "Textures/Shimmer.bsk" })
        ASSERT_TRUE (PresetFolder::writePreset (folder / name, 0.1));

    ASSERT_TRUE (writePresetFolder (folder.root));

    EditorRig rig;
    auto& window = rig.openEditor();
    rig.processor().presetManager.loadPresetFile (folder / "Glass rain.bsk");
    ASSERT_TRUE (awaitPresetWork (rig.processor()));

    auto& dropdown = window.getPresetSelector().getDropdown();
    // The dropdown was told nothing directly; loading through the preset manager must move its
    // selection.
    ASSERT_EQ (dropdown.getCurrentPresetPath(), (folder / "Glass rain.bsk").getFullPathName());
    dropdown.showMenu();

    auto* menu = juce::Component::getCurrentlyModalComponent();
    ASSERT_NE (menu, nullptr);

    // The top of the window with the menu hanging from the box, as a person sees it; unlike
    // the same picture without the menu.
    const auto box = window.getLocalArea (&dropdown, dropdown.getLocalBounds());
    // Both snapshots are taken while the menu is open, since the menu pointer must not be used
    // after the dismissal below. The composing function needs only these images, the box and the
    // window's width.
    const auto menuPicture = menu->createComponentSnapshot (menu->getLocalBounds(), true, 1.0f);
    const auto windowTop = window.createComponentSnapshot ({ 0, 0, window.getWidth(), box.getBottom() + 6 }, true, 1.0f);

    const auto picture = [&] (bool withMenu)
    {
        juce::Image composed (juce::Image::ARGB, window.getWidth(), box.getBottom() + menuPicture.getHeight() + 12, true);

        {
            // The inner scope ends the drawing context before the image is returned, so all
            // drawing into it is finished.
            juce::Graphics g (composed);
            g.fillAll (juce::Colour (0xff202020));
            g.drawImageAt (windowTop, 0, 0);

            // Moves the menu left when it would run past the right edge: with a window 600 wide, a
            // menu 200 wide and the box at 450, it is drawn at 400.
            if (withMenu)
                g.drawImageAt (menuPicture, juce::jmin (box.getX(), window.getWidth() - menuPicture.getWidth()), box.getBottom());
        }

        return composed;
    };

    // Closed before the comparison, so no modal menu is left when the window goes.
    juce::PopupMenu::dismissAllActiveMenus();
    EditorRig::pumpMessages();
    // Both pictures have the same size and window part, so a difference can come only from the
    // menu.
    EXPECT_TRUE (picture_files::differ (picture (true), picture (false))) << "the menu shows";
    EXPECT_TRUE (picture_files::write (picture (true), picture_files::folder().getChildFile ("preset-menu.png")));
}
