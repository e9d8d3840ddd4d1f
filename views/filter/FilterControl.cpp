#include "filter/FilterControl.h"

FilterControl::FilterControl()
{
}

void FilterControl::setParameterValue (const ParameterDisplay&)
{
}

void FilterControl::setFilterType (int)
{
}

void FilterControl::refreshModulation (int, const SlotParameters&)
{
}

void FilterControl::refreshRoute (const ModRoute&, const Parameter&)
{
}

void FilterControl::setRouteList (RouteList*)
{
}

void FilterControl::addListeners (juce::MouseListener*, juce::Slider::Listener*, juce::ChangeListener*)
{
}

void FilterControl::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff2f2f2f));
}
