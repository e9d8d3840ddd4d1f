#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class HostInterface;

/** The parameter (0-84) that a knob's slider or value label stands for, or -1 when the
    widget belongs to no knob of a slot parameter.
*/
int parameterOfKnobChild (const juce::Component& sliderOrLabel);

/** Text typed into a knob's value label for a parameter of the current slot (at that host
    index): a number (a unit may follow it) or, for a named parameter, one of its names sets
    the value, pushes it and tells the host in one gesture. Anything else is no change, and
    the knob gets the model's text back.
*/
void editParameterFromText (HostInterface& processor, int parameter, int hostIndex, const juce::String& text);
