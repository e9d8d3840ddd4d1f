#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Turns the envelope page's graph drags and sliders into grain envelope parameter
    changes, while its page (0) is on show.
*/
class GrainEnvController : public juce::MouseListener,
                           public juce::Button::Listener,
                           public juce::Slider::Listener,
                           public EditorController
{
public:
    explicit GrainEnvController (HostInterface& processor);

    /** The Modulators page on show, as last told (by the wiring or the page handles). */
    int getPage() const noexcept                    { return page; }
    void setPage (int newPage) noexcept             { page = newPage; }

    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;

private:
    int page = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GrainEnvController)
};
