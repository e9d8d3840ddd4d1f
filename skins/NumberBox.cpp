/*
 * Shows a slider's value as text in a child label and lets the user drag it or type it. A drag
 * runs through the base slider, which reports to valueChanged; typed text arrives in
 * labelTextChanged, loses its unit and goes to textEntered. Accepted input ends in updateText, and
 * a subclass can override this and textEntered together to show and read another notation.
 */
#include "NumberBox.h"

using namespace juce;

NumberBox::NumberBox (const String& name)
    : Slider (name)
{
    setSliderStyle (Slider::RotaryVerticalDrag);
    setTextBoxStyle (Slider::NoTextBox, true, 0, 0);
    setRange (0.0, 100.0, 0.0);
    setValue (50.0, dontSendNotification);

    label.setJustificationType (Justification::centred);
    label.addListener (this);
    label.setEditable (true, false, false);
    // The label lets clicks through to the box, which tells a click from a drag, while an open
    // editor inside the label still gets its own.
    label.setInterceptsMouseClicks (false, true);
    label.setColour (TextEditor::textColourId, Colour (0xffdddddd));
    addAndMakeVisible (label);

    setInterceptsMouseClicks (true, true);
    setRepaintsOnMouseActivity (true);

    // During construction this runs the version of this class, so a subclass with its own
    // updateText must call it again in its constructor.
    updateText();
}

void NumberBox::setSuffix (const String& text)
{
    suffix = text;
}

void NumberBox::setDecimalPlaces (int numDecimalPlaces)
{
    decimalPlaces = numDecimalPlaces;
}

void NumberBox::setValueAndUpdate (double newValue, NotificationType notification)
{
    setValue (newValue, notification);
    // Needed for silent changes, which do not reach valueChanged.
    updateText();
}

void NumberBox::setJustification (Justification justification)
{
    label.setJustificationType (justification);
}

void NumberBox::setBorderSize (int top, int left, int bottom, int right)
{
    label.setBorderSize (BorderSize<int> (top, left, bottom, right));
}

void NumberBox::setDisplayText (const String& text)
{
    label.setText (text + suffix, dontSendNotification);
}

void NumberBox::updateText()
{
    const auto value = getValue();

    // A whole number goes to its nearest integer, halves to the even one.
    setDisplayText (decimalPlaces <= 0 ? String (roundToInt (value))
                                       : String (value, decimalPlaces));
}

// Reads up to the first other character, so "40 60" gives 40. A comma is let in but ends the
// number: "12,5" gives 12.
double NumberBox::readLeadingNumber (const String& text)
{
    return text.trimStart().initialSectionContainingOnly (numberCharacters).getDoubleValue();
}

void NumberBox::textEntered (const String& text)
{
    if (! text.containsOnly (numberCharactersAndSpace))
        return;

    setValue (readLeadingNumber (text), sendNotificationAsync);
    updateText();
}

void NumberBox::labelTextChanged (Label*)
{
    // The editor starts from the shown text, suffix included.
    auto text = label.getText().trimEnd();
    // With the suffix " %", the typed text "75 %" is cut to "75 " and read as 75; "75" alone works
    // as well.
    const auto unit = suffix.trim();

    if (unit.isNotEmpty() && text.endsWith (unit))
        text = text.dropLastCharacters (unit.length());

    if (text.trim().isEmpty())
    {
        // A blank entry counts as cancelled and the current value is shown again.
        updateText();
        return;
    }

    textEntered (text);
}

void NumberBox::valueChanged()
{
    updateText();
}

void NumberBox::mouseUp (const MouseEvent& e)
{
    // A drag that came back to where it began is still a drag, not a click.
    if (! e.mouseWasDraggedSinceMouseDown())
        label.showEditor();

    Slider::mouseUp (e);
}

void NumberBox::paint (Graphics& g)
{
    // Children count as hovered too, so the box stays bright while the mouse is over an open
    // editor.
    g.fillAll (findColour (Slider::trackColourId).darker (isMouseOver (true) ? 0.0f : 0.2f));
}

void NumberBox::resized()
{
    Slider::resized();
    // The whole range takes ten box heights of dragging: 200 pixels for a box 20 high. The minimum
    // of 1 keeps the distance and the font valid at height 0.
    setMouseDragSensitivity (jmax (1, 10 * getHeight()));
    label.setFont (Font ((float) jmax (1, getHeight() - 5)));
    label.setBounds (getLocalBounds());
}
