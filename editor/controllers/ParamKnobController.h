#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"
#include "controllers/ParameterEdits.h"
#include "modulation/ModRoute.h"

/** Turns the main knob row's knob events into host parameter changes, resets, typed values,
    the matrix popup and routes from dropped sources.
*/
class ParamKnobController : public juce::Slider::Listener,
                            public juce::Label::Listener,
                            public juce::ChangeListener,
                            public juce::MouseListener,
                            public EditorController
{
public:
    explicit ParamKnobController (HostInterface& processor);

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void labelTextChanged (juce::Label*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void mouseUp (const juce::MouseEvent&) override;

    void editorClosed() override;

    /** The route a source dropped on a knob makes. */
    static ModRoute newRoute (int source, int target);

private:
    void openMatrixPopup (juce::Component& knob, int parameterIndex);

    PressGestures drag { processor };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParamKnobController)
};
