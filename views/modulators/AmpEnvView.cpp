#include "modulators/AmpEnvView.h"

AmpEnvView::AmpEnvView()
{
}

void AmpEnvView::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff272727));
}
