/*
 * Paints its caption in a fixed strip on the left and gives the rest to a 0 to 1 slider.
 */
#include "mainknobs/SwingSlider.h"

SwingSlider::SwingSlider()
{
    slider.setSliderStyle (juce::Slider::LinearHorizontal);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    slider.setRange (0.0, 1.0);
    slider.setColour (juce::Slider::trackColourId, juce::Colour (0x66000000));
    addAndMakeVisible (slider);
}

void SwingSlider::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff757575));
    g.drawText ("Swing", 0, 0, labelWidth, getHeight(), juce::Justification::centred, false);
}

void SwingSlider::resized()
{
    // At 140 wide the slider gets 100; below 40 it gets 0, not a negative width.
    slider.setBounds (labelWidth, 0, juce::jmax (0, getWidth() - labelWidth), getHeight());
}
