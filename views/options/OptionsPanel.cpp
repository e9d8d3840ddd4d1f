/*
 * Gives option panels a shared title and row grid, and builds panels of labelled number boxes on
 * it. Heights come from the reference size, not the panel's own, so panels given the same one line
 * up. A derived panel sets up its boxes and adds them as rows; listeners, painting and layout then
 * run over those rows.
 */
#include "options/OptionsPanel.h"

#include "NumberBox.h"

// Does nothing by default, so a panel without settings to show need not override it.
void OptionsPanel::refreshFromSettings (const GlobalSettings&)
{
}

int OptionsPanel::getTitleHeight() const noexcept
{
    return juce::roundToInt (0.06 * referenceHeight);
}

int OptionsPanel::getRowHeight() const noexcept
{
    return juce::roundToInt (0.065 * referenceHeight);
}

int OptionsPanel::getFirstRowTop() const noexcept
{
    return getTitleHeight() + 16;
}

juce::Rectangle<int> OptionsPanel::getRowBounds (int row, int width) const noexcept
{
    constexpr int rowGap = 8;
    const auto height = getRowHeight();
    // At a reference height of 600 the title takes 36 and a row 39, so row 0 starts at 52 and row
    // 1 at 99.
    return { 0, getFirstRowTop() + row * (height + rowGap), width, height };
}

void OptionsPanel::drawTitle (juce::Graphics& g, const juce::String& text) const
{
    const auto titleHeight = getTitleHeight();

    g.setColour (juce::Colours::white);
    // At least 1, so a title height of zero still yields a usable font size.
    g.setFont (juce::Font ((float) juce::jmax (1, titleHeight)));
    g.drawText (text, 0, 0, getWidth(), titleHeight, juce::Justification::topLeft, true);

    g.setColour (juce::Colour (0xff404040));
    // The half pixel centres the one-pixel line on a pixel row, which keeps it sharp.
    g.drawLine (0.0f, (float) titleHeight + 4.5f, (float) getWidth(), (float) titleHeight + 4.5f);
}

//==============================================================================
void NumberOptionsPanel::setUpNumberBox (NumberBox& box, double minimum, double maximum, double interval,
                                         int decimalPlaces, double initial)
{
    // The range comes first so that the initial value is set against it.
    box.setRange (minimum, maximum, interval);
    box.setDecimalPlaces (decimalPlaces);
    box.setValueAndUpdate (initial, juce::dontSendNotification);
}

void NumberOptionsPanel::addRow (NumberBox& box, const juce::String& name)
{
    // Keeps a pointer, not the box itself, and the order of calls decides the row order.
    rows.emplace_back (&box, name);
    addAndMakeVisible (box);
}

void NumberOptionsPanel::addListeners (juce::Slider::Listener* listener)
{
    // Reaches only boxes already added, so the rows must be complete by then.
    for (auto& row : rows)
        row.first->addListener (listener);
}

juce::Rectangle<int> NumberOptionsPanel::getBoxBounds (int row) const noexcept
{
    return getRowBounds (row, juce::roundToInt (0.24 * getWidth()));
}

void NumberOptionsPanel::paint (juce::Graphics& g)
{
    drawTitle (g, title);

    g.setColour (juce::Colour (0xff606060));
    g.setFont (juce::Font ((float) juce::jmax (1, juce::roundToInt (0.04 * referenceHeight))));

    for (int i = 0; i < (int) rows.size(); ++i)
    {
        const auto box = getBoxBounds (i);
        // The box ends at 24 percent of the width and the name starts at 40, so the two cannot
        // overlap.
        g.drawText (rows[(size_t) i].second, juce::roundToInt (0.4 * getWidth()), box.getY(),
                    juce::roundToInt (0.6 * getWidth()), box.getHeight(), juce::Justification::centredRight, true);
    }
}

void NumberOptionsPanel::resized()
{
    for (int i = 0; i < (int) rows.size(); ++i)
        rows[(size_t) i].first->setBounds (getBoxBounds (i));
}
