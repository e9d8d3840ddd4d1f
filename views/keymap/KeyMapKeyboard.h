#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

#include "engine/ToggleModeState.h"

/** The key map's on-screen keyboard: it tints the slot's key range and its centre key, plays
    a key clicked plainly, and moves the range or the centre to a key clicked with a modifier:
    Shift the minimum, Ctrl the centre, Alt (or the right button) the maximum. Such a press
    plays nothing, however the pointer moves before its release.

    The component plays its own keyboard state, whose notes go to the instrument the way the
    editor plays (channel 1, velocity 70 of 127); the keys held on the instrument are drawn
    from its thread-safe copy. The instrument's keyboard state is played by the audio thread,
    so no component listens to it.
*/
class KeyMapKeyboard : public juce::MidiKeyboardComponent
{
public:
    /** Notes played on the editor: channel 1, velocity 70 of 127. */
    static constexpr int midiChannel = 1;
    static constexpr float velocity = ToggleModeState::editorVelocity;

    /** playedKeys must outlive the keyboard. */
    KeyMapKeyboard (juce::MidiKeyboardState& playedKeys, ToggleModeState& instrumentKeys);
    ~KeyMapKeyboard() override;

    /** Stores the three as they are (no limits). */
    void setRange (int min, int max, int centre);
    void setRangeMin (int note);
    void setRangeMax (int note);
    void setCentreNote (int note);

    /** The state the keyboard plays; its notes go on to the instrument. */
    juce::MidiKeyboardState& getPlayedKeys() noexcept   { return played; }

    int getRangeMin() const noexcept                { return rangeMin; }
    int getRangeMax() const noexcept                { return rangeMax; }
    int getCentreNote() const noexcept              { return centreNote; }

    void mouseDown (const juce::MouseEvent&) override;
    bool mouseDownOnKey (int midiNoteNumber, const juce::MouseEvent&) override;
    bool mouseDraggedToKey (int midiNoteNumber, const juce::MouseEvent&) override;
    void drawWhiteNote (int midiNoteNumber, juce::Graphics&, juce::Rectangle<float> area,
                        bool isDown, bool isOver, juce::Colour lineColour, juce::Colour textColour) override;
    void drawBlackNote (int midiNoteNumber, juce::Graphics&, juce::Rectangle<float> area,
                        bool isDown, bool isOver, juce::Colour noteFillColour) override;

private:
    /** Repaints when the instrument's keys changed. */
    struct HeldKeysWatch : juce::Timer
    {
        explicit HeldKeysWatch (KeyMapKeyboard& owner) : keyboard (owner) {}
        void timerCallback() override;

        KeyMapKeyboard& keyboard;
        uint32_t shown = 0;
    };

    /** Hands the notes played here to the instrument. */
    struct PlayedKeysForward : juce::MidiKeyboardState::Listener
    {
        explicit PlayedKeysForward (ToggleModeState& target) : instrument (target) {}
        void handleNoteOn (juce::MidiKeyboardState*, int, int midiNoteNumber, float) override   { instrument.noteOn (midiNoteNumber); }
        void handleNoteOff (juce::MidiKeyboardState*, int, int midiNoteNumber, float) override  { instrument.noteOff (midiNoteNumber); }

        ToggleModeState& instrument;
    };

    /** A press with a modifier or the right button edits the key map; a plain one plays. */
    static bool editsKeyMap (const juce::ModifierKeys&) noexcept;

    /** A key's fill: its base tinted for the range or the centre, else shaded as the framework does. */
    juce::Colour fillOf (int note, juce::Colour base, bool isDown, bool isOver) const;

    int rangeMin = 30;
    int rangeMax = 40;
    int centreNote = 34;
    bool pressEditsKeyMap = false;
    const juce::Colour rangeColour { 0xff008000 };
    const juce::Colour centreColour { 0xffffff00 };
    juce::MidiKeyboardState& played;
    ToggleModeState& instrument;
    PlayedKeysForward forward { instrument };
    HeldKeysWatch heldKeysWatch { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyMapKeyboard)
};
