#pragma once

#include <juce_graphics/juce_graphics.h>

// What the processor asks of its editor without knowing the editor's classes.
class EditorConnection
{
public:
    virtual ~EditorConnection() = default;

    // The status line of the waveform area ("Loading", "Saving", ...).
    virtual void showStatusMessage (const juce::String& text, juce::Colour colour) = 0;
};
