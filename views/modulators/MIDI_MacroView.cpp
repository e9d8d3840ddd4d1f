#include "modulators/MIDI_MacroView.h"

MIDI_MacroView::MIDI_MacroView()
{
}

void MIDI_MacroView::setLearnedCc (int)
{
}

void MIDI_MacroView::addKnobListeners (juce::Slider::Listener*)
{
}

void MIDI_MacroView::addMacroLabelListeners (juce::MouseListener*)
{
}

void MIDI_MacroView::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff272727));
}
