/*
 * Maps two toggle buttons, told apart by their text, and a filter combo onto the slot's settings;
 * switching toggle mode off also releases the notes it holds.
 */
#include "controllers/TriggerOptionsController.h"

#include "host/HostInterface.h"

TriggerOptionsController::TriggerOptionsController (HostInterface& owner)
    : EditorController (owner)
{
}

void TriggerOptionsController::buttonClicked (juce::Button* button)
{
    auto& settings = processor.soundSettingsList;
    const auto text = button->getButtonText();
    const auto on = button->getToggleState();

    if (text == "Click preview")
    {
        settings.setMouseTriggerIsOn (on, -1);
    }
    else if (text == "Toggle mode")
    {
        settings.setToggleModeIsOn (on, -1);

        // Notes latched by toggle mode may sit on any channel: release them all.
        if (! on)
        {
            const auto& slot = settings.getCurrent();
            processor.toggleMode.releaseHeldNotes (slot.getNoteRangeMin(), slot.getNoteRangeMax());
        }
    }
}

void TriggerOptionsController::comboBoxChanged (juce::ComboBox* combo)
{
    const auto id = combo->getSelectedId();
    // Ids 2, 3 and 4 become filter types 1, 2 and 3; any other id, among them the 0 of an empty
    // selection, gives 0.
    processor.soundSettingsList.setFilterType (id >= 2 && id <= 4 ? id - 1 : 0, -1);
    processor.sendChangeMessage();
}
