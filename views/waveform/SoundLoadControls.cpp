#include "waveform/SoundLoadControls.h"

SoundLoadControls::SoundLoadControls()
{
}

void SoundLoadControls::setFileName (const juce::String&, juce::Colour)
{
}
