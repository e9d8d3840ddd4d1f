/*
 * Builds a captioned slider over the range 0 to 1 and stacks the caption above the track in
 * resized.
 */
#include "modulators/EnvSlider.h"

EnvSlider::EnvSlider (const juce::String& text, juce::LookAndFeel& sliderLook)
    : slider (text),
      label (text, text)
{
    label.setJustificationType (juce::Justification::centred);
    label.setColour (juce::Label::textColourId, juce::Colour (0xffeeeeee));
    label.setInterceptsMouseClicks (false, false);

    slider.setRange (0.0, 1.0, 0.0);
    slider.setSliderStyle (juce::Slider::LinearVertical);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    slider.setLookAndFeel (&sliderLook);

    addAndMakeVisible (label);
    addAndMakeVisible (slider);
}

EnvSlider::~EnvSlider()
{
    // The look belongs to the caller, so the slider gives up its pointer before it is destroyed.
    slider.setLookAndFeel (nullptr);
}

void EnvSlider::resized()
{
    label.setBounds (0, 0, getWidth(), labelHeight);
    label.setFont (juce::Font ((float) labelHeight));
    // In a component lower than labelHeight the slider gets a height of 0, not a negative one.
    slider.setBounds (0, labelHeight, getWidth(), juce::jmax (0, getHeight() - labelHeight));
}
