#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Turns the waveform display's events into model changes: loading files, preview, locating a
    missing file, the zoom window, Position and Amp drags, notes on click and routes dropped on
    the crosshair handles.
*/
class WaveformDisplayController : public juce::ChangeListener,
                                  public juce::MouseListener,
                                  public juce::Button::Listener,
                                  public EditorController
{
public:
    explicit WaveformDisplayController (HostInterface& processor);

    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void buttonClicked (juce::Button*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformDisplayController)
};
