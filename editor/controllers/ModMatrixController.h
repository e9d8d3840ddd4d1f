#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Turns the widgets of every route row (Mod Matrix tab and matrix popup) into edits of the
    current slot's routes.
*/
class ModMatrixController : public juce::Slider::Listener,
                            public juce::Button::Listener,
                            public juce::ComboBox::Listener,
                            public EditorController
{
public:
    explicit ModMatrixController (HostInterface& processor);

    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModMatrixController)
};
