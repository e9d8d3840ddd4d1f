#include "waveform/PositionQuantControls.h"

PositionQuantControls::PositionQuantControls()
{
}

void PositionQuantControls::setMarkers (const std::vector<double>&)
{
}

void PositionQuantControls::setMarkersEnabled (bool)
{
}

void PositionQuantControls::addListeners (juce::ChangeListener*, juce::MouseListener*)
{
}
