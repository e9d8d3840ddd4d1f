/*
 * Shows two knobs, a stage list and a two-line note, and keeps them in step with display records.
 * The knobs work on normalised values and show the record's ready-made text, while the list uses
 * the record's plain value. List updates are sent without notification, and edits reach the
 * controller through the listeners registered in addListeners.
 */
#include "position/PitchLengthLink.h"
#include "position/PanelTitle.h"

#include "SkinPalette.h"

namespace
{
    constexpr int pitchParameter = 10;
    constexpr int rateParameter = 11;
    constexpr int stageParameter = 12;
}

PitchLengthLink::PitchLengthLink()
{
    title.setJustificationType (juce::Justification::centredTop);
    addAndMakeVisible (title);

    for (auto* knob : { &pitch, &rate })
    {
        knob->setBipolar();
        // Knob values are normalised, as in setParameterValue, so 0.5 is the middle, which suits a
        // bipolar knob.
        knob->setValue (0.5);
        knob->getSlider().setColour (juce::Slider::trackColourId, SkinPalette[4].darker (0.25f));
        addAndMakeVisible (knob);
    }

    // Ids start at 1 because a ComboBox reserves 0 for "nothing selected"; each id is the
    // parameter's value plus 1.
    stageList.addItem ("All stages", 1);
    stageList.addItem ("Attack", 2);
    stageList.addItem ("Sustain", 3);
    stageList.addItem ("Release", 4);
    addAndMakeVisible (stageList);

    const char* texts[] = { "Adjust grain envelope", "relative to pitch/rate." };

    for (int i = 0; i < 2; ++i)
    {
        // The array owns the labels, and resized relies on the first one being there to align the
        // stage list.
        auto* note = notes.add (std::make_unique<juce::Label> (juce::String (i), texts[i]));
        note->setJustificationType (juce::Justification::centredTop);
        note->setColour (juce::Label::textColourId, juce::Colour (0xff666666));
        addAndMakeVisible (note);
    }
}

void PitchLengthLink::setParameterValue (const ParameterDisplay& record)
{
    if (record.parameter == pitchParameter || record.parameter == rateParameter)
    {
        auto& knob = record.parameter == pitchParameter ? pitch : rate;
        knob.setValue (record.normalised);
        knob.setValueText (record.text);
    }
    else if (record.parameter == stageParameter)
    {
        // Shifts the value to the list's ids: 2.0 becomes id 3, "Sustain".
        stageList.setSelectedId (juce::roundToInt (record.value) + 1, juce::dontSendNotification);
    }
}

void PitchLengthLink::addListeners (juce::Slider::Listener* sliderListener, juce::Label::Listener* labelListener,
                                    juce::MouseListener* mouseListener, juce::ComboBox::Listener* comboListener)
{
    for (auto* knob : { &pitch, &rate })
    {
        // No drop listener: nothing can be routed to these parameters.
        knob->addListeners (sliderListener, labelListener, nullptr);
        // With true, the listener also hears mouse events on the knob's child components, which
        // cover parts of it.
        knob->addMouseListener (mouseListener, true);
    }

    stageList.addListener (comboListener);
}

void PitchLengthLink::paint (juce::Graphics& g)
{
    drawTitleRule (g, title, getWidth());
}

void PitchLengthLink::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto th = juce::roundToInt (h * 0.094);
    const juce::Font titleFont ((float) juce::jmax (1, th));

    if (title.getFont() != titleFont)
        title.setFont (titleFont);

    title.setBounds (4, 0, w - 17, th + 2);

    // Taking 8 pixels off each half leaves equal margins: at a width of 200 the knobs are 92 wide
    // and span 8 to 100 and 100 to 192.
    const auto knobWidth = juce::roundToInt (w * 0.5) - 8;
    const auto knobHeight = juce::roundToInt (h * 0.45);
    pitch.setBounds (8, title.getBottom() + 17, knobWidth, knobHeight);
    rate.setBounds (pitch.getRight(), pitch.getY(), knobWidth, knobHeight);

    const juce::Font noteFont ((float) juce::jmax (1, juce::roundToInt (h * 0.05)));
    const auto noteHeight = juce::roundToInt (h * 0.1005);
    // At a height of 200 the knobs end at 128, so the note lines start at 128 + 18 = 146 and at
    // 166.
    auto y = pitch.getBottom() + juce::roundToInt (h * 0.09);

    for (auto* note : notes)
    {
        if (note->getFont() != noteFont)
            note->setFont (noteFont);

        note->setBounds (0, y, juce::roundToInt (w * 0.5), noteHeight);
        y += noteHeight;
    }

    // Reads the first note's position, so this has to follow the loop that places the notes.
    stageList.setBounds (juce::roundToInt (w * 0.52), notes[0]->getY() + 2, juce::roundToInt (w * 0.48),
                         juce::roundToInt (h * 0.15));
}
