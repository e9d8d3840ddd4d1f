#include "position/PitchLengthLink.h"

PitchLengthLink::PitchLengthLink()
{
}

void PitchLengthLink::setParameterValue (const ParameterDisplay&)
{
}

void PitchLengthLink::addListeners (juce::Slider::Listener*, juce::Label::Listener*,
                                    juce::MouseListener*, juce::ComboBox::Listener*)
{
}

void PitchLengthLink::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff2b2b2b));
}
