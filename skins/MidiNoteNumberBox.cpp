#include "MidiNoteNumberBox.h"

#include <cmath>

using namespace juce;

MidiNoteNumberBox::MidiNoteNumberBox (const String& name)
    : NumberBox (name)
{
    setRange (0.0, 127.0, 0.0);
    setValue (60.0, dontSendNotification);
    updateText();
}

String MidiNoteNumberBox::getNoteName (int note) const
{
    const auto n = jlimit (0, 127, note);
    return noteNames[n % 12] + String (n / 12 - 2);
}

void MidiNoteNumberBox::updateText()
{
    setDisplayText (getNoteName (roundToInt (getValue())));
}

void MidiNoteNumberBox::textEntered (const String& text)
{
    const auto trimmed = text.trimStart();

    if (trimmed.containsOnly (numberCharactersAndSpace))
    {
        setValue (readLeadingNumber (trimmed), sendNotificationAsync);
        updateText();
        return;
    }

    // A name such as "c#" followed by an octave such as "3" or "-1". The arithmetic stays in
    // double so that an absurd octave cannot overflow; the range clamps the result.
    const auto name = trimmed.initialSectionNotContaining (numberCharacters);
    const auto index = noteNames.indexOf (name, true);

    if (index < 0)
        return;

    const auto octave = std::trunc (trimmed.retainCharacters (numberCharactersAndSpace).getDoubleValue() + 2.0);

    setValue (index + 12.0 * octave, sendNotificationAsync);
    updateText();
}
