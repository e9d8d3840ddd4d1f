#include "position/LooperView.h"

LooperView::LooperView()
{
}

void LooperView::setParameterValue (const ParameterDisplay&)
{
}

void LooperView::addListeners (juce::Slider::Listener*, juce::ComboBox::Listener*)
{
}

void LooperView::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff2b2b2b));
}
