#include "slotlist/SoundSelectView.h"

SoundSelectView::SoundSelectView (juce::MidiKeyboardState&, int, SoundSettingsList&)
{
}

void SoundSelectView::addListeners (juce::Slider::Listener*, juce::Label::Listener*,
                                    juce::MouseListener*, juce::ChangeListener*)
{
}

void SoundSelectView::setRowNames()
{
}

void SoundSelectView::setRowValue (int, double)
{
}

void SoundSelectView::selectRow (int)
{
}

void SoundSelectView::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff2a2a2a));
}
