#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Writes the trigger options (click preview, toggle mode, filter type) into the current
    slot's settings.
*/
class TriggerOptionsController : public juce::Button::Listener,
                                 public juce::ComboBox::Listener,
                                 public EditorController
{
public:
    explicit TriggerOptionsController (HostInterface& processor);

    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TriggerOptionsController)
};
