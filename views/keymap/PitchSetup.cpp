/*
 * Shows a slot's tuning on two number boxes and a switch, and lets outside listeners hear the
 * user's edits. Values come in through refreshFromSound without notification, and edits go out
 * through the listeners given to addListeners; the class itself reacts to neither.
 */
#include "keymap/PitchSetup.h"

#include "slots/SoundSettings.h"

#include "SkinPalette.h"

PitchSetup::PitchSetup()
{
    for (auto* label : { &coarseLabel, &fineLabel })
    {
        label->setJustificationType (juce::Justification::centredTop);
        label->setColour (juce::Label::textColourId, juce::Colour (0xff616161).brighter (0.5f));
        addAndMakeVisible (label);
    }

    // Whole semitones up to an octave either way, with half a semitone of fine tuning, reach every
    // cent from -1250 to 1250: 3 s with -50 c is 250 cents.
    coarse.setRange (-12.0, 12.0, 1.0);
    coarse.setSuffix (" s");
    fine.setRange (-50.0, 50.0, 1.0);
    fine.setSuffix (" c");

    for (auto* box : { &coarse, &fine })
    {
        box->setDecimalPlaces (0);
        box->setValueAndUpdate (0.0, juce::dontSendNotification);
        box->setColour (juce::Slider::trackColourId, SkinPalette[4].darker (0.25f));
        addAndMakeVisible (box);
    }

    tracksKeys.setToggleState (true, juce::dontSendNotification);
    tracksKeys.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff202020));
    addAndMakeVisible (tracksKeys);
}

void PitchSetup::refreshFromSound (const SoundSettings& settings)
{
    coarse.setValueAndUpdate (settings.getSemitonesTune(), juce::dontSendNotification);
    fine.setValueAndUpdate (settings.getCentsTune(), juce::dontSendNotification);
    tracksKeys.setToggleState (settings.doesPitchTrackKeys(), juce::dontSendNotification);
}

void PitchSetup::addListeners (juce::Button::Listener* buttonListener, juce::Slider::Listener* sliderListener)
{
    // JUCE keeps plain pointers to listeners, so these must stay alive as long as the widgets can
    // call them.
    tracksKeys.addListener (buttonListener);
    coarse.addListener (sliderListener);
    fine.addListener (sliderListener);
}

void PitchSetup::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto gap = juce::roundToInt (w * 0.04);
    const auto halfLabelWidth = juce::roundToInt (w * 0.12);
    const juce::Font labelFont ((float) juce::jmax (1, juce::roundToInt (h * 0.16)));

    for (auto* label : { &coarseLabel, &fineLabel })
        if (label->getFont() != labelFont)
            label->setFont (labelFont);

    const auto lf = (int) labelFont.getHeight();
    // The 18 is the label's top of 10 plus a gap of 8. At a height of 100 the font is 16 and the
    // boxes start at 34.
    coarse.setBounds (0, lf + 18, juce::roundToInt (w * 0.2), juce::roundToInt (h * 0.3));
    fine.setBounds (coarse.getRight() + gap, coarse.getY(), coarse.getWidth(), coarse.getHeight());

    // Labels are wider than their boxes and share their centres. At a width of 400 a box takes 80
    // and a label 96, and the two labels meet at 88.
    for (auto [label, box] : { std::pair<juce::Label*, NumberBox*> { &coarseLabel, &coarse }, { &fineLabel, &fine } })
        label->setBounds (box->getBounds().getCentreX() - halfLabelWidth, 10, 2 * halfLabelWidth, box->getHeight());

    const auto switchHeight = juce::roundToInt (h * 0.25);
    // The switch starts at about 48% of the width and takes half of it, so it ends just inside the
    // right edge.
    tracksKeys.setBounds (fine.getRight() + gap, coarse.getBounds().getCentreY() - (int) (switchHeight * 0.5),
                          juce::roundToInt (w * 0.5), switchHeight);
}
