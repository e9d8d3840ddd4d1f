#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"
#include "controllers/ParameterEdits.h"

class FilterControl;

/** Turns the filter display's drags, resets, right-clicks and drops into cutoff, resonance
    and stereo-offset changes, routes and the matrix popup. Every gesture a press begins is
    ended by its release, whatever the buttons and modifier keys did in between.
*/
class FilterController : public juce::MouseListener,
                         public juce::Slider::Listener,
                         public juce::ChangeListener,
                         public EditorController
{
public:
    explicit FilterController (HostInterface& processor);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    /** A source was dropped on the display. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    void editorClosed() override;

private:
    enum class Part { none, handle, display, stereoSlider };

    Part partOf (const juce::MouseEvent&, FilterControl*& display) const;
    void resetClickedParameter (Part part, const FilterControl& display);
    void showMatrixPopup (const FilterControl& display, int parameter);
    void send (int parameter, float normalised);

    PressGestures gestures { processor };
    juce::Point<float> pressPosition;
    float cutoffAtPress = 0.0f;
    float resonanceAtPress = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterController)
};
