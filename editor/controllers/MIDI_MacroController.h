#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Turns the four macro knobs into host parameter changes: a drag is one gesture. */
class MIDI_MacroController : public juce::Slider::Listener,
                             public EditorController
{
public:
    explicit MIDI_MacroController (HostInterface& processor);

    void sliderDragStarted (juce::Slider*) override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

private:
    /** The macro parameter of a macro knob's slider, or -1. */
    static int macroParameter (const juce::Slider& slider);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_MacroController)
};
