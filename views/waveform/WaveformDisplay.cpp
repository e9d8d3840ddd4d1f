#include "waveform/WaveformDisplay.h"

WaveformDisplay::WaveformDisplay()
{
}

void WaveformDisplay::addListeners (juce::ChangeListener*, juce::MouseListener*, juce::Button::Listener*)
{
}

void WaveformDisplay::setAudioFile (const juce::String& path, WeakRefBuffer*)
{
    filePath = path;
}

void WaveformDisplay::setZoomRange (double, double, bool)
{
}

void WaveformDisplay::setWaveColours (juce::Colour, juce::Colour, juce::Colour)
{
}

void WaveformDisplay::setLoopMarker (double)
{
}

void WaveformDisplay::paint (juce::Graphics& g)
{
    juce::Path frame;
    frame.addRectangle (2.0f, 2.0f, (float) getWidth() - 4.0f, (float) getHeight() - 4.0f);
    g.setColour (juce::Colour (0xff0d0d0d));
    g.fillPath (frame);
    g.setColour (juce::Colour (0xff303030));
    g.strokePath (frame, juce::PathStrokeType (2.0f));
}
