// Pictures for a person to look at, beside the test program in pictures/: the Perform page
// with the slot list, the knob row and the trigger options in a state other than the
// default, and each setup popup's menu open (these need a display).

#include "rig/EditorRig.h"

#include "parameters/TempoSyncLists.h"

#include "PictureFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
    /** The menu window that opened since the desktop had that many windows, or null. */
    juce::Component* newestMenu (int windowsBefore)
    {
        auto& desktop = juce::Desktop::getInstance();
        return desktop.getNumComponents() > windowsBefore ? desktop.getComponent (desktop.getNumComponents() - 1) : nullptr;
    }

    /** The menu that opened, written under its name and closed; each unlike the menus before it. */
    void writeMenuPicture (int windowsBefore, const juce::String& name, std::vector<juce::Image>& menusBefore)
    {
        auto* menu = newestMenu (windowsBefore);
        ASSERT_NE (menu, nullptr) << name;
        ASSERT_FALSE (menu->getBounds().isEmpty()) << name;

        const auto picture = menu->createComponentSnapshot (menu->getLocalBounds(), true, 1.0f);
        EXPECT_TRUE (picture_files::write (picture, picture_files::folder().getChildFile (name + ".png")));

        for (auto& before : menusBefore)
            EXPECT_TRUE (picture_files::differ (picture, before)) << name;

        menusBefore.push_back (picture);
        juce::PopupMenu::dismissAllActiveMenus();
        EditorRig::pumpMessages();
    }
}

TEST (PerformPanelsPictures, SlotListKnobRowAndTriggerOptionsInUse)
{
    // The window as it first opens, which the picture must not look like.
    const auto untouched = []
    {
        EditorRig plain;
        plain.openEditor();
        plain.processBlock();
        plain.drain();
        return plain.takePictures();
    }();

    EditorRig rig;
    auto& processor = rig.processor();
    auto& settings = processor.soundSettingsList;
    settings.setName ("Tone", 0);
    settings.setName ("Choir", 1);
    settings.setMuted (true, 2);
    settings.setToggleModeIsOn (true, 0);
    settings.setFilterType (2, 0);
    settings.setDurationKnobAffects (15, 0);
    processor.getSlotParameters (1)->setNormalisedValue (14, 0.6);
    processor.getSlotParameters (0)->setNormalisedValue (5, 0.3);

    auto& window = rig.openEditor();
    auto& knobs = window.getMainKnobs();
    knobs.getTimingPopup().getNoteValueButton (TimingSetupPopup::straight).triggerClick();
    knobs.getPitchPopup().getCombo().setSelectedId (juce::String ("Major").hashCode(), juce::sendNotificationSync);
    knobs.getPanPopup().getChoice (1).triggerClick();
    EditorRig::pumpMessages();

    processor.toggleMode.keyboardState.noteOn (1, 30, 1.0f);
    window.getSlotList().timerCallback();
    rig.processBlock();
    rig.drain();
    window.showModulationRanges (ModSourceId::env1);

    const auto inUse = rig.takePictures();
    EXPECT_TRUE (EditorRig::differ (inUse, untouched));
    EXPECT_TRUE (EditorRig::writePictures ("perform-slots-knobs-trigger", inUse));

    processor.toggleMode.keyboardState.allNotesOff (0);
}

TEST (PerformPanelsPictures, KnobStripAtTheDefaultAndTheLargestSize)
{
    // The band-pass curve low in the range and the longest stage name: what crowds the strip.
    EditorRig rig;
    auto& processor = rig.processor();
    processor.soundSettingsList.setFilterType (2, 0);
    processor.soundSettingsList.setDurationKnobAffects (18, 0);
    processor.getSlotParameters (0)->setNormalisedValue (6, 0.2);
    processor.getSlotParameters (0)->setNormalisedValue (7, 0.4);

    auto& window = rig.openEditor();
    rig.drain();

    for (auto size : { juce::Point<int> (MainPlugWindow::defaultWidth, MainPlugWindow::defaultHeight),
                       juce::Point<int> (MainPlugWindow::maxWidth, MainPlugWindow::maxHeight) })
    {
        window.setSize (size.x, size.y);
        const auto strip = window.getMainKnobs().getBounds().getUnion (window.getTriggerOptions().getBounds());
        const auto picture = window.createComponentSnapshot (strip, true, 1.0f);
        const auto name = "knob-strip-" + juce::String (size.x) + "x" + juce::String (size.y) + ".png";

        EXPECT_TRUE (picture_files::write (picture, picture_files::folder().getChildFile (name)));
        EXPECT_EQ (window.getMainKnobs().findKnobByName ("Duration")->getNameText(), "Total Len");
    }

    // The closing editor stores its size for the next one.
    window.setSize (MainPlugWindow::defaultWidth, MainPlugWindow::defaultHeight);
}

TEST (PerformPanelsPicturesOnScreen, EachSetupPopupOpen)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";

    EditorRig rig;
    auto& window = rig.openEditor();
    auto& knobs = window.getMainKnobs();
    knobs.getTimingPopup().getNoteValueButton (TimingSetupPopup::dotted).triggerClick();
    knobs.getTimingPopup().getNoteValueButton (TimingSetupPopup::triplet).triggerClick();
    EditorRig::pumpMessages();
    rig.drain();

    const auto windowsBefore = juce::Desktop::getInstance().getNumComponents();
    std::vector<juce::Image> menus;

    knobs.getTimingPopup().showMenu();
    writeMenuPicture (windowsBefore, "popup-timing", menus);

    // A combo box opens its menu from the message loop.
    knobs.getPitchPopup().getCombo().showPopup();
    EditorRig::pumpMessages();
    writeMenuPicture (windowsBefore, "popup-pitch", menus);

    knobs.getPanPopup().showMenu();
    writeMenuPicture (windowsBefore, "popup-pan", menus);

    auto& row = window.getSlotList().getRow (1);
    row.mouseUp (mouseEventOn (row, { 3, 3 }, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier)));
    writeMenuPicture (windowsBefore, "menu-slot", menus);

    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), windowsBefore);
}
