/*
 * A step slider that drags as usual while the pointer stays near its press, and otherwise clicks
 * the step slider now under the pointer with a full press and release.
 */
#include "modulators/SeqSlider.h"

SeqSlider::SeqSlider (const juce::String& name, juce::LookAndFeel& look)
    : juce::Slider (juce::Slider::LinearVertical, juce::Slider::NoTextBox)
{
    setName (name);
    setRange (0.0, 1.0, 0.0);
    setValue (1.0, juce::dontSendNotification);
    setLookAndFeel (&look);
    setColour (juce::Slider::trackColourId, juce::Colour (0xff5994b1));
}

SeqSlider::~SeqSlider()
{
    setLookAndFeel (nullptr);
}

void SeqSlider::mouseDrag (const juce::MouseEvent& e)
{
    const auto dx = juce::roundToInt (e.position.x - e.mouseDownPosition.x);

    // With a width of 21 the slider keeps the drag up to 10 pixels either way; from 11 on it hands
    // it over.
    if (std::abs (dx) <= getWidth() / 2)
    {
        if (isEnabled())
            juce::Slider::mouseDrag (e);

        return;
    }

    // Past half a slider away the press draws on the step under the pointer, as a click there.
    auto* under = dynamic_cast<SeqSlider*> (juce::Desktop::getInstance().findComponentAt (e.getScreenPosition()));

    if (under == nullptr || under == this)
        return;

    const auto there = e.getEventRelativeTo (under);
    under->mouseDown (there);
    under->mouseUp (there);
}
