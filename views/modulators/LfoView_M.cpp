#include "modulators/LfoView_M.h"

LfoView_M::LfoView_M()
{
}

void LfoView_M::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff272727));
}
