// Pictures for a person to look at, beside the test program in pictures/: the Perform page
// with the slot list, the knob row and the trigger options in a state other than the
// default, and each setup popup's menu open (these need a display).

#include "rig/EditorRig.h"

#include "parameters/TempoSyncLists.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
    /** The menu window that opened since the desktop had that many windows, or null. */
    juce::Component* newestMenu (int windowsBefore)
    {
        auto& desktop = juce::Desktop::getInstance();
        return desktop.getNumComponents() > windowsBefore ? desktop.getComponent (desktop.getNumComponents() - 1) : nullptr;
    }

    void writeMenuPicture (int windowsBefore, const juce::String& name)
    {
        auto* menu = newestMenu (windowsBefore);
        ASSERT_NE (menu, nullptr) << name;
        ASSERT_FALSE (menu->getBounds().isEmpty()) << name;

        const auto file = EditorRig::getPicturesFolder().getChildFile (name + ".png");
        EXPECT_TRUE (EditorRig::writePng (menu->createComponentSnapshot (menu->getLocalBounds(), true, 1.0f), file));

        juce::PopupMenu::dismissAllActiveMenus();
        EditorRig::pumpMessages();
    }
}

TEST (PerformPanelsPictures, SlotListKnobRowAndTriggerOptionsInUse)
{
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

    rig.writePictures ("perform-slots-knobs-trigger");

    for (auto* size : { "-720x620.png", "-300x200.png" })
    {
        const auto picture = juce::ImageFileFormat::loadFrom (EditorRig::getPicturesFolder()
                                                                .getChildFile (juce::String ("perform-slots-knobs-trigger") + size));
        EXPECT_TRUE (picture.isValid()) << size;
    }

    processor.toggleMode.keyboardState.allNotesOff (0);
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

    knobs.getTimingPopup().showMenu();
    writeMenuPicture (windowsBefore, "popup-timing");

    // A combo box opens its menu from the message loop.
    knobs.getPitchPopup().getCombo().showPopup();
    EditorRig::pumpMessages();
    writeMenuPicture (windowsBefore, "popup-pitch");

    knobs.getPanPopup().showMenu();
    writeMenuPicture (windowsBefore, "popup-pan");

    auto& row = window.getSlotList().getRow (1);
    row.mouseUp (mouseEventOn (row, { 3, 3 }, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier)));
    writeMenuPicture (windowsBefore, "menu-slot");

    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), windowsBefore);
}
