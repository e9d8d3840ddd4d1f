#include "modulators/ModulationView.h"

#include "modulation/ModSourceId.h"

ModulationView::ModulationView()
{
    addAndMakeVisible (envelopeView);
}

int ModulationView::sourceOfPage (int pageNumber) noexcept
{
    static constexpr int sources[numPages] =
    {
        ModSourceId::none, ModSourceId::voiceEnvelope, ModSourceId::env1, ModSourceId::env2,
        ModSourceId::lfo1, ModSourceId::lfo2, ModSourceId::rnd1, ModSourceId::rnd2,
        ModSourceId::seq1, ModSourceId::seq2, ModSourceId::seq3, ModSourceId::seq4,
        ModSourceId::none
    };

    return juce::isPositiveAndBelow (pageNumber, numPages) ? sources[pageNumber] : ModSourceId::none;
}

void ModulationView::showPage (int, int)
{
}

void ModulationView::parameterChanged (const ParameterDisplay&)
{
}

void ModulationView::setSequenceSteps (const std::vector<SlotParameters::StepList>&)
{
}

void ModulationView::setPlayingStep (int, int)
{
}

void ModulationView::addHandleListeners (juce::Button::Listener*, juce::MouseListener*)
{
}

void ModulationView::addMidiMacroHandleListener (juce::Button::Listener*)
{
}

void ModulationView::addEnvelopeListeners (juce::MouseListener*, juce::Button::Listener*, juce::Slider::Listener*)
{
}

void ModulationView::addLfoListeners (juce::Slider::Listener*, juce::Button::Listener*, juce::Label::Listener*)
{
}

void ModulationView::addRndListeners (juce::Slider::Listener*, juce::Button::Listener*, juce::Label::Listener*)
{
}

void ModulationView::addSeqListeners (juce::Slider::Listener*, juce::ComboBox::Listener*, juce::Button::Listener*)
{
}

void ModulationView::resized()
{
    // Every page view takes the area right of the handle column, shown or not.
    const auto w = (float) getWidth();
    const auto column = juce::roundToInt (0.225f * w);
    const auto margin = juce::roundToInt (0.013f * w);
    const auto gap = juce::roundToInt (3.2f * (float) margin);
    const juce::Rectangle<int> pageArea (column + gap, 6, getWidth() - column - 4 * margin, getHeight() - 12);

    for (auto* view : std::initializer_list<juce::Component*> { &lfoView, &envelopeView, &rndView, &seqView, &midiMacroView })
        view->setBounds (pageArea);
}
