/*
 * Lays out a question above two side-by-side buttons on a dark panel, with sizes taken as
 * fractions of the panel's own, so everything follows a resize.
 */
#include "waveform/ClarifyLoadMessage.h"

ClarifyLoadMessage::ClarifyLoadMessage()
{
    question.setJustificationType (juce::Justification::centredTop);
    loadFirst.setButtonText ("Only load first");
    loadSuccessive.setButtonText ("Load successive slots");

    addAndMakeVisible (question);
    addAndMakeVisible (loadFirst);
    addAndMakeVisible (loadSuccessive);
}

void ClarifyLoadMessage::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff303030));
}

void ClarifyLoadMessage::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto r = [] (float value) { return juce::roundToInt (value); };

    question.setBounds (0, r (h * 0.1f), getWidth(), r (h * 0.23f));
    // The font follows the label up to 15: a panel 40 high gives a label and font of 9, one 100
    // high a label of 23 and a font of 15.
    question.setFont (juce::Font (juce::jlimit (1.0f, 15.0f, (float) question.getHeight())));

    const auto y = question.getBottom() + r (w * 0.05f);
    loadFirst.setBounds (question.getX() + r (w * 0.033f), y, r (w * 0.37f), r (h * 0.4f));
    loadSuccessive.setBounds (loadFirst.getRight() + r (w * 0.033f), y, r (w * 0.52f), r (h * 0.4f));
}
