#include "mainknobs/MainParamsView.h"

MainParamsView::MainParamsView()
{
}

void MainParamsView::refreshFromModel (const SoundSettings&, const SlotParameters&)
{
}

void MainParamsView::refreshKnob (const SlotParameters&, int, bool)
{
}

void MainParamsView::refreshAllKnobs (const SlotParameters&)
{
}

void MainParamsView::refreshRouteRange (const ModRoute&, const Parameter&)
{
}

void MainParamsView::setModeAndRefresh (int, const SlotParameters&)
{
}

void MainParamsView::setRouteList (RouteList*)
{
}

void MainParamsView::addKnobListeners (juce::Slider::Listener*, juce::Label::Listener*,
                                       juce::ChangeListener*, juce::MouseListener*)
{
}

void MainParamsView::addComboListeners (juce::ComboBox::Listener*, juce::Button::Listener*, juce::Slider::Listener*)
{
}

void MainParamsView::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff262626));
}
