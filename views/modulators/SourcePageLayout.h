#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class Knob_M;

/** The right half of the LFO and random pages: three knobs side by side in the middle band,
    and a pair of switches centred under them at the bottom, each as wide as its text.
    graphRight is where the page's picture ends.
*/
void layOutSourceControls (const juce::Component& page, float graphRight, const std::array<Knob_M*, 3>& knobs,
                           juce::ToggleButton& left, juce::ToggleButton& right);
