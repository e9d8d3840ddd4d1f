#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Turns the four macro knobs into host parameter changes. */
class MIDI_MacroController : public juce::Slider::Listener,
                             public EditorController
{
public:
    explicit MIDI_MacroController (HostInterface& processor);

    void sliderValueChanged (juce::Slider*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_MacroController)
};
