#pragma once

#include <juce_core/juce_core.h>

#include <vector>

class HostInterface;

/** An edit outside a drag (a typed value, a reset, a menu choice) as one gesture of its own,
    so the host records it like a drag. Inside a gesture already open for the parameter (a
    value typed while its knob is held) the value is only set.
*/
void editParameterOnce (HostInterface& processor, int hostIndex, float normalised);
void editParameterValueOnce (HostInterface& processor, int hostIndex, double plainValue);

/** A value typed into a parameter's text field, as one gesture. Text that names no value (no
    number, no quantum's name) changes nothing and returns false.
*/
bool editParameterFromText (HostInterface& processor, int hostIndex, const juce::String& text);

/** The gestures one mouse press began. Its release ends exactly those, whatever the modifier
    keys did in between or wherever the mouse went; a press whose release never came has its
    gestures ended by the next press, and the editor ends whatever is open when it closes.
*/
class PressGestures
{
public:
    explicit PressGestures (HostInterface& processor) : processor (processor) {}

    /** Ends what an earlier press left open, so a new press starts clean.
*/
    void startPress();

    void begin (int hostIndex);
    bool began (int hostIndex) const;
    bool isEmpty() const noexcept                   { return begun.empty(); }

    /** Ends every gesture this press began. */
    void endAll();

private:
    HostInterface& processor;
    std::vector<int> begun;
};
