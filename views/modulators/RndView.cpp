#include "modulators/RndView.h"

RndView::RndView()
{
}

void RndView::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff272727));
}
