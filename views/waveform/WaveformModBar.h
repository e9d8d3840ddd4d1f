#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A strip along an edge of the waveform that shows how far routes move Position or Amp. */
class WaveformModBar : public juce::Component
{
public:
    explicit WaveformModBar (juce::Colour colour);

    juce::Colour getColour() const noexcept     { return colour; }

    void paint (juce::Graphics&) override;

private:
    const juce::Colour colour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformModBar)
};
