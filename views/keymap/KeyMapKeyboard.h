#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

/** The key map's on-screen keyboard: it tints the slot's key range and its centre key, plays
    a key clicked plainly, and moves the range or the centre to a key clicked with a modifier:
    Shift the minimum, Ctrl the centre, Alt (or the right button) the maximum.
*/
class KeyMapKeyboard : public juce::MidiKeyboardComponent
{
public:
    /** Notes played on the editor: channel 1, velocity 70 of 127. */
    static constexpr int midiChannel = 1;
    static constexpr float velocity = 70.0f / 127.0f;

    explicit KeyMapKeyboard (juce::MidiKeyboardState& state);

    /** Stores the three as they are (no limits). */
    void setRange (int min, int max, int centre);
    void setRangeMin (int note);
    void setRangeMax (int note);
    void setCentreNote (int note);

    int getRangeMin() const noexcept                { return rangeMin; }
    int getRangeMax() const noexcept                { return rangeMax; }
    int getCentreNote() const noexcept              { return centreNote; }

    bool mouseDownOnKey (int midiNoteNumber, const juce::MouseEvent&) override;
    void drawWhiteNote (int midiNoteNumber, juce::Graphics&, juce::Rectangle<float> area,
                        bool isDown, bool isOver, juce::Colour lineColour, juce::Colour textColour) override;
    void drawBlackNote (int midiNoteNumber, juce::Graphics&, juce::Rectangle<float> area,
                        bool isDown, bool isOver, juce::Colour noteFillColour) override;

private:
    /** A key's fill: its base tinted for the range or the centre, else shaded as the framework does. */
    juce::Colour fillOf (int note, juce::Colour base, bool isDown, bool isOver) const;

    int rangeMin = 30;
    int rangeMax = 40;
    int centreNote = 34;
    const juce::Colour rangeColour { 0xff008000 };
    const juce::Colour centreColour { 0xffffff00 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyMapKeyboard)
};
