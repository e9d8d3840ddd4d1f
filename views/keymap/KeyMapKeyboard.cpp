/*
 * Sends plain clicks into the keyboard's own state, whose listener passes the notes on to the
 * instrument, and turns clicks with a modifier into a new range or centre, announced by a change
 * message. The way back is polled: a timer compares the instrument's change count and repaints,
 * and the drawing methods then merge the instrument's held keys with the ones pressed here.
 */
#include "keymap/KeyMapKeyboard.h"

namespace
{
    constexpr int heldKeysPollMs = 50;
}

KeyMapKeyboard::KeyMapKeyboard (juce::MidiKeyboardState& playedKeys, ToggleModeState& instrumentKeys)
    : juce::MidiKeyboardComponent (playedKeys, horizontalKeyboard),
      played (playedKeys),
      instrument (instrumentKeys)
{
    setMidiChannel (midiChannel);
    setVelocity (velocity, false);
    played.addListener (&forward);
    heldKeysWatch.startTimer (heldKeysPollMs);
}

KeyMapKeyboard::~KeyMapKeyboard()
{
    heldKeysWatch.stopTimer();

    // A key still held when the editor closes is released on the instrument too.
    played.allNotesOff (0);
    // Removed after the note-offs, which reach the instrument through this listener.
    played.removeListener (&forward);
}

void KeyMapKeyboard::HeldKeysWatch::timerCallback()
{
    // The timer runs on the message thread, so repaint is called there and not from the audio
    // thread. Several changes between two ticks cost one repaint.
    const auto changeCount = keyboard.instrument.heldKeys.getChangeCount();

    if (changeCount != shown)
    {
        shown = changeCount;
        keyboard.repaint();
    }
}

void KeyMapKeyboard::setRange (int min, int max, int centre)
{
    repaint();
    rangeMin = min;
    rangeMax = max;
    centreNote = centre;
}

void KeyMapKeyboard::setRangeMin (int note)
{
    // The minimum stops at the maximum: with a range of 30 to 40, note 50 gives 40, a range of one
    // key. setRangeMax mirrors this.
    rangeMin = juce::jmin (note, rangeMax);
    repaint();
}

void KeyMapKeyboard::setRangeMax (int note)
{
    rangeMax = juce::jmax (note, rangeMin);
    repaint();
}

void KeyMapKeyboard::setCentreNote (int note)
{
    centreNote = note;
    repaint();
}

bool KeyMapKeyboard::editsKeyMap (const juce::ModifierKeys& mods) noexcept
{
    // Alt-click may be the window manager's: the right button does what Alt does.
    return mods.isShiftDown() || mods.isCtrlDown() || mods.isAltDown() || mods.isRightButtonDown();
}

void KeyMapKeyboard::mouseDown (const juce::MouseEvent& e)
{
    // The press decides for the whole drag, whatever the keys do before the release.
    pressEditsKeyMap = editsKeyMap (e.mods);
    // The base class calls mouseDownOnKey from here, so the flag has to be set first.
    juce::MidiKeyboardComponent::mouseDown (e);
}

bool KeyMapKeyboard::mouseDownOnKey (int note, const juce::MouseEvent& e)
{
    const auto& mods = e.mods;

    if (! editsKeyMap (mods))
        return true;

    // Shift wins over Ctrl, and Ctrl over Alt and the right button: Shift and Ctrl together move
    // the minimum.
    if (mods.isShiftDown())
        setRangeMin (note);
    else if (mods.isCtrlDown())
        setCentreNote (note);
    else
        setRangeMax (note);

    // Sent once the new note is stored, as listeners read it back from the keyboard. Returning
    // false keeps the base class from playing the key.
    sendChangeMessage();
    return false;
}

bool KeyMapKeyboard::mouseDraggedToKey (int, const juce::MouseEvent&)
{
    // The framework plays the key under a moving pointer, the pressed one included.
    return ! pressEditsKeyMap;
}

juce::Colour KeyMapKeyboard::fillOf (int note, juce::Colour base, bool isDown, bool isOver) const
{
    const auto highlighted = isDown || isOver;

    // Tested before the range, so a centre key inside the range keeps its own colour.
    if (note == centreNote)
        return base.overlaidWith (centreColour.withAlpha (highlighted ? 0.8f : 0.6f));

    if (note >= rangeMin && note <= rangeMax)
        return base.overlaidWith (rangeColour.withAlpha (highlighted ? 0.6f : 0.45f));

    // Outside the range: the framework's own rule.
    auto fill = isDown ? findColour (keyDownOverlayColourId) : base;
    return isOver ? fill.overlaidWith (findColour (mouseOverKeyOverlayColourId)) : fill;
}

void KeyMapKeyboard::drawWhiteNote (int note, juce::Graphics& g, juce::Rectangle<float> area,
                                    bool isDown, bool isOver, juce::Colour lineColour, juce::Colour textColour)
{
    // The base class knows just the notes of its own state; the instrument's held keys are added
    // here.
    isDown = isDown || instrument.heldKeys.isDown (note);
    g.setColour (fillOf (note, juce::Colours::transparentWhite, isDown, isOver));
    g.fillRect (area);

    const auto text = getWhiteNoteText (note);

    if (text.isNotEmpty())
    {
        g.setColour (textColour);
        g.setFont (juce::Font (juce::jmin (12.0f, getKeyWidth() * 0.9f)).withHorizontalScale (0.8f));
        g.drawText (text, area.withTrimmedLeft (1.0f).withTrimmedBottom (2.0f), juce::Justification::centredBottom, false);
    }

    if (! lineColour.isTransparent())
    {
        g.setColour (lineColour);
        g.fillRect (area.withWidth (1.0f));

        // Keys draw their left edge alone, so the last one adds the closing line, just outside its
        // area.
        if (note == getRangeEnd())
            g.fillRect (area.expanded (1.0f, 0.0f).removeFromRight (1.0f));
    }
}

void KeyMapKeyboard::drawBlackNote (int note, juce::Graphics& g, juce::Rectangle<float> area,
                                    bool isDown, bool isOver, juce::Colour noteFillColour)
{
    isDown = isDown || instrument.heldKeys.isDown (note);
    const auto fill = fillOf (note, noteFillColour, isDown, isOver);
    g.setColour (fill);
    g.fillRect (area);

    if (isDown)
    {
        g.setColour (noteFillColour);
        g.drawRect (area, 1.0f);
        return;
    }

    // An eighth of the shorter side, at least one pixel: a key 16 wide and 60 high gets an inset
    // of 2.
    const auto inset = juce::jmax (1.0f, juce::jmin (area.getWidth(), area.getHeight()) / 8.0f);
    g.setColour (fill.brighter (0.4f));
    g.fillRect (area.getX() + inset, area.getY(), area.getWidth() - 2.0f * inset, area.getHeight() * 7.0f / 8.0f);
}
