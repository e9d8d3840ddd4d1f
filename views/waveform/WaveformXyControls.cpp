#include "waveform/WaveformXyControls.h"

WaveformXyControls::WaveformXyControls()
{
}

void WaveformXyControls::setXValue (double)
{
}

void WaveformXyControls::setYValue (double)
{
}

void WaveformXyControls::setModulationRanges (RouteList*, int)
{
}

void WaveformXyControls::refreshRouteRange (const ModRoute&)
{
}
