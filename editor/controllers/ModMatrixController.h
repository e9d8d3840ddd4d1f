#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

class MatrixModItem;

/** Turns the widgets of every route row (Mod Matrix tab and matrix popup) into edits of the
    current slot's routes. A row names its route by source and target; every edit looks the
    route up by that pair, so a list rebuilt by a load in between is never edited in the
    wrong place.
*/
class ModMatrixController : public juce::Slider::Listener,
                            public juce::Button::Listener,
                            public juce::ComboBox::Listener,
                            public EditorController
{
public:
    explicit ModMatrixController (HostInterface& processor);

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

private:
    void editIntensity (juce::Slider& slider, const MatrixModItem& row);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModMatrixController)
};
