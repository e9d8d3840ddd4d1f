#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"
#include "controllers/ParameterEdits.h"

#include <vector>

class AmpEnvView;

/** What the two envelope page controllers share. Both listen to the same graph and sliders;
    each acts only while the page it serves is on show, learnt from the page handles' clicks.
    A slider or a dragged corner of the graph changes its parameter through the host, one
    gesture from press to release; a press on no corner picks nothing and changes nothing.
*/
class EnvelopeController : public juce::MouseListener,
                           public juce::Button::Listener,
                           public juce::Slider::Listener,
                           public EditorController
{
public:
    /** The Modulators page on show, as last told (by the wiring or the page handles). */
    int getPage() const noexcept                    { return page; }
    void setPage (int newPage) noexcept             { page = newPage; }

    /** The parameter being dragged on the graph (0 = none). */
    int getPicked() const noexcept                  { return picked; }

    void buttonClicked (juce::Button*) override;

    void sliderDragStarted (juce::Slider*) override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    /** The parameters of the envelope: its attack, middle (decay or grain sustain time) and
        release times, sustain level and velocity sensitivity (-1 where it has none), and its
        sliders' names with what each edits.
    */
    struct Layout
    {
        int attack, middle, release, sustainLevel, velocity;
        std::vector<std::pair<juce::String, int>> sliders;
    };

    EnvelopeController (HostInterface& processor, Layout layout);

    /** Whether the controller serves the page on show. */
    virtual bool servesPage (int page) const noexcept = 0;

    /** How far the page's parameters lie above the layout's (Env 1 and 2 above the voice's). */
    virtual int parameterOffset (int page) const noexcept = 0;

private:
    const Layout layout;
    int page = 0;
    int picked = 0;
    int pickedPart = 0;
    PressGestures press;

    int parameterOfSlider (const juce::Slider&) const;
    int parameterOfPart (int part) const noexcept;
    int partOfParameter (int parameter) const noexcept;
    int pageHostIndex (int parameter) const;
    double draggedValue (const AmpEnvView& view, juce::Point<int> position) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvelopeController)
};
