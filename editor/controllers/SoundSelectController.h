#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"
#include "controllers/ParameterEdits.h"

class SoundSelect;

/** Turns the slot list's events into changes of the row's own slot: gain, name, mute, solo,
    the preview note, selection and the clipboard menu.
*/
class SoundSelectController : public juce::Slider::Listener,
                              public juce::Label::Listener,
                              public juce::MouseListener,
                              public juce::ChangeListener,
                              public juce::Button::Listener,
                              public EditorController
{
public:
    static constexpr int gainParameter = 14;
    static constexpr double altClickGain = 0.25;

    explicit SoundSelectController (HostInterface& processor);

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void labelTextChanged (juce::Label*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void buttonClicked (juce::Button*) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    /** A preview note still held is released. */
    void editorClosed() override;

    /** The note the slot's play button plays: its centre note, limited to its key range. */
    static int previewNoteOf (int centreNote, int rangeMin, int rangeMax) noexcept;

    /** The preview note now held, or -1. */
    int getHeldPreviewNote() const noexcept         { return heldPreviewNote; }

private:
    void releasePreview();
    void actOnMenuChoice (int action, int slot);

    PressGestures drag { processor };
    int heldPreviewNote = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SoundSelectController)
};
