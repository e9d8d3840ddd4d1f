#include "modulators/SeqView.h"

SeqView::SeqView()
{
}

void SeqView::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff272727));
}
