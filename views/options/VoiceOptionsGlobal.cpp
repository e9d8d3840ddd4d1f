/*
 * Sets the ranges and start values of two number boxes and lists them as rows, top row first;
 * setValues shows new values without telling the boxes' listeners.
 */
#include "options/VoiceOptionsGlobal.h"

VoiceOptionsGlobal::VoiceOptionsGlobal()
    : NumberOptionsPanel ("Voices & CPU")
{
    setUpNumberBox (maxGrains, 1.0, 1000.0, 1.0, 0, 300.0);
    setUpNumberBox (numVoices, 1.0, 32.0, 0.0, 0, 16.0);

    addRow (numVoices, "Number of voices");
    addRow (maxGrains, "Max grains per voice");
}

void VoiceOptionsGlobal::setValues (int voices, int grainsPerVoice)
{
    numVoices.setValueAndUpdate (voices, juce::dontSendNotification);
    maxGrains.setValueAndUpdate (grainsPerVoice, juce::dontSendNotification);
}
