/*
 * Lays out and fills the looper controls, and turns incoming display records into what they show.
 * Records arrive through setParameterValue, which updates a control without notification, so
 * showing a value is not mistaken for an edit; the user's edits leave through the listeners given
 * to addListeners. The unit list is keyed by hashed texts, so code that selects or reads a unit
 * has to go through unitItemId.
 */
#include "position/LooperView.h"
#include "position/PanelTitle.h"

#include "SkinPalette.h"

namespace
{
    constexpr int speedParameter = 82;
    constexpr int amountParameter = 83;
    constexpr int unitParameter = 84;
}

const char* const LooperView::unitNames[numUnits] = { "/ sec", "/ beat", "secs / sec", "secs / beat" };

// The unit indexes the table unchecked, so callers must keep it within 0 to numUnits - 1. Changing
// a text in unitNames changes its id too.
int LooperView::unitItemId (int unit)
{
    return juce::String (unitNames[unit]).hashCode();
}

LooperView::LooperView()
{
    amount.setRange (0.0, 100.0, 0.0);
    amount.setDecimalPlaces (2);
    amount.setSuffix ("%");

    // The parameter's own range, so every value it can hold can be shown and typed.
    speed.setRange (-10.0, 10.0, 0.0);
    speed.setDecimalPlaces (3);

    for (auto* box : { &amount, &speed })
    {
        box->setValueAndUpdate (0.0, juce::dontSendNotification);
        box->setJustification (juce::Justification::centred);
        box->setColour (juce::Slider::trackColourId, SkinPalette[4].darker (0.25f));
    }

    for (int unit = 0; unit < numUnits; ++unit)
        unitList.addItem (unitNames[unit], unitItemId (unit));

    // Selects the first unit so that the list shows a text before any record arrives.
    unitList.setSelectedId (unitItemId (0), juce::dontSendNotification);
    unitList.setColour (juce::ComboBox::textColourId, juce::Colour (0xffaaaaaa));
    unitList.setLookAndFeel (&comboSkin);

    for (auto* label : { &title, &speedLabel, &amountLabel })
        label->setJustificationType (juce::Justification::centredTop);

    speedLabel.setColour (juce::Label::textColourId, juce::Colour (0xff808080));
    amountLabel.setColour (juce::Label::textColourId, juce::Colour (0xff808080));

    for (auto* child : std::initializer_list<juce::Component*> { &amount, &speed, &unitList, &title, &speedLabel, &amountLabel })
        addAndMakeVisible (child);
}

LooperView::~LooperView()
{
    // Detaches the list from comboSkin before the members are destroyed.
    unitList.setLookAndFeel (nullptr);
}

void LooperView::setParameterValue (const ParameterDisplay& record)
{
    switch (record.parameter)
    {
        case amountParameter:
            amount.setValueAndUpdate (record.value, juce::dontSendNotification);
            break;

        case speedParameter:
            speed.setValueAndUpdate (record.value, juce::dontSendNotification);
            break;

        case unitParameter:
        {
            // The value is the unit's index: 2.0 selects "secs / sec". A value that rounds outside
            // 0 to 3, such as 4.0, leaves the selection as it was, which also keeps unitItemId
            // inside its table.
            const auto unit = juce::roundToInt (record.value);

            if (juce::isPositiveAndBelow (unit, numUnits))
                unitList.setSelectedId (unitItemId (unit), juce::dontSendNotification);

            break;
        }

        default:
            break;
    }
}

void LooperView::addListeners (juce::Slider::Listener* sliderListener, juce::ComboBox::Listener* comboListener)
{
    amount.addListener (sliderListener);
    speed.addListener (sliderListener);
    unitList.addListener (comboListener);
}

void LooperView::paint (juce::Graphics& g)
{
    drawTitleRule (g, title, getWidth());
}

void LooperView::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto th = juce::roundToInt (h * 0.094);
    const auto lf = juce::roundToInt (h * 0.06);
    const auto bh = juce::roundToInt (h * 0.14);
    const auto width = w - 17;

    // The lower limit of 1 keeps the font height valid while the panel has no height yet.
    const juce::Font titleFont ((float) juce::jmax (1, th));
    const juce::Font labelFont ((float) juce::jmax (1, lf));

    if (title.getFont() != titleFont)
        title.setFont (titleFont);

    for (auto* label : { &speedLabel, &amountLabel })
        if (label->getFont() != labelFont)
            label->setFont (labelFont);

    // Each control is placed from the bottom of the one above, so the order matters. At a height
    // of 200 the title ends at 21, the amount box spans 49 to 77, the speed label starts at 96 (77
    // + 19.2, cut to an integer), the speed box spans 116 to 144 and the list 152 to 178.
    title.setBounds (4, 0, width, th + 2);
    amountLabel.setBounds (8, title.getBottom() + 8, width, lf);
    amount.setBounds (8, amountLabel.getBottom() + 8, width, bh);
    speedLabel.setBounds (8, (int) (amount.getBottom() + 19.2), width, lf + 2);
    speed.setBounds (8, speedLabel.getBottom() + 6, width, bh);
    unitList.setBounds (8, speed.getBottom() + 8, width, juce::roundToInt (h * 0.13));
}
