#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The MIDI and macro page: the four macro knobs and the handles of the MIDI sources, with
    the learned controller's number box.
*/
class MIDI_MacroView : public juce::Component
{
public:
    MIDI_MacroView();

    /** A controller number that the engine received: the learn box and its handle follow. */
    void setLearnedCc (int number);

    void addKnobListeners (juce::Slider::Listener* listener);
    void addMacroLabelListeners (juce::MouseListener* listener);

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_MacroView)
};
