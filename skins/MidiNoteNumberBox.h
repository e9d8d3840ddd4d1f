#pragma once

#include "NumberBox.h"

/** A number box for MIDI note numbers: values show as note names with sharps (60 is C3),
    and either a number or a note name can be typed.
*/
class MidiNoteNumberBox : public NumberBox
{
public:
    explicit MidiNoteNumberBox (const juce::String& name);

    /** The name of the note, clamped to 0..127: 0 is C-2, 61 is C#3, 127 is G8. */
    juce::String getNoteName (int note) const;

protected:
    void updateText() override;
    void textEntered (const juce::String& text) override;

private:
    const juce::StringArray noteNames { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiNoteNumberBox)
};
