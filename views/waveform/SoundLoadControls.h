#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The strip at the waveform's top right: load and preview buttons and the file-name label,
    which also shows the preset machinery's status texts.
*/
class SoundLoadControls : public juce::Component
{
public:
    SoundLoadControls();

    /** A status text in its colour; an empty text brings the file name back. */
    void setFileName (const juce::String& text, juce::Colour colour);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SoundLoadControls)
};
