/*
 * Gathers the callbacks of several kinds of widget in one listener, which tells the widgets apart
 * by name or text, so renaming one cuts it off from its action.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"
#include "controllers/ParameterEdits.h"

/** Acts on the knob row's stage combo and on everything in its setup popups (timing, pitch
    lock, channel swap).
*/
class ParamComboControl : public juce::ComboBox::Listener,
                          public juce::Button::Listener,
                          public juce::Slider::Listener,
                          public EditorController
{
public:
    explicit ParamComboControl (HostInterface& processor);

    void comboBoxChanged (juce::ComboBox*) override;
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    void editorClosed() override;

private:
    void lockPitchToScale (int scaleId);
    void chooseStage (const juce::String& stageText);
    /* Reads the popup's button states through the main window, so it does nothing when there is no
       window. */
    void lockRateToNoteValues();

    /* Keeps the swing drag's gesture from press to release. */
    PressGestures drag { processor };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParamComboControl)
};
