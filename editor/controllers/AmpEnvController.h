#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Turns the envelope page's graph drags and sliders into voice envelope, Env 1 or Env 2
    parameter changes, while one of their pages (1-3) is on show.
*/
class AmpEnvController : public juce::MouseListener,
                         public juce::Button::Listener,
                         public juce::Slider::Listener,
                         public EditorController
{
public:
    explicit AmpEnvController (HostInterface& processor);

    /** The Modulators page on show, as last told (by the wiring or the page handles). */
    int getPage() const noexcept                    { return page; }
    void setPage (int newPage) noexcept             { page = newPage; }

    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;

private:
    int page = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AmpEnvController)
};
