#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

#include "controllers/EditorController.h"

/** Stores the waveform colours chosen on the colours panel, and their defaults. */
class ColourOptionsControl : public juce::ChangeListener,
                             public juce::Button::Listener,
                             public EditorController
{
public:
    explicit ColourOptionsControl (HostInterface& processor);

    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void buttonClicked (juce::Button*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ColourOptionsControl)
};
