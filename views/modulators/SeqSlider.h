#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One step of the sequencer page: a vertical slider (a range of two values while its step
    is a random range), named by the step's number from "0". Dragged sideways past half its
    width, it hands the drag to the step slider under the pointer, so a sweep across the row
    draws the steps passed at the pointer's height.
*/
class SeqSlider : public juce::Slider
{
public:
    SeqSlider (const juce::String& name, juce::LookAndFeel& look);
    ~SeqSlider() override;

    void mouseDrag (const juce::MouseEvent&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqSlider)
};
