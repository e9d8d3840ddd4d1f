/*
 * Stacks the rows of the route list and draws the group headers. Adding and removing change only
 * the set of rows; their positions are given in resized, with the same heights and 1 px gaps that
 * getContentHeight adds up.
 */
#include "matrix/ModViewportComp.h"

#include "matrix/MatrixModItem.h"

#include "SkinPalette.h"

void TargetHeader::paint (juce::Graphics& g)
{
    g.fillAll (SkinPalette[4].darker (0.8f));

    const auto fontHeight = juce::roundToInt (getHeight() * 0.6);
    g.setFont (juce::Font ((float) juce::jmax (1, fontHeight)));
    g.setColour (juce::Colours::white);
    g.drawText (getName() + ":", 3, 5, getWidth(), fontHeight, juce::Justification::centredLeft, true);
}

//==============================================================================
void ModViewportComp::addRow (std::unique_ptr<juce::Component> row)
{
    // The row becomes a child while the pointer still owns it; then the array takes over and
    // deletes it on removal.
    addAndMakeVisible (*row);
    rows.add (row.release());
}

void ModViewportComp::clearRows()
{
    rows.clear();
}

bool ModViewportComp::removeRouteRow (int source, int target)
{
    for (int i = 0; i < rows.size(); ++i)
    {
        // Headers fail the cast and are passed over, so a group's header stays when its last route
        // goes.
        if (auto* item = dynamic_cast<MatrixModItem*> (rows[i]); item != nullptr && item->isRoute (source, target))
        {
            rows.remove (i);
            return true;
        }
    }

    return false;
}

int ModViewportComp::getRowHeight (const juce::Component& row) const
{
    return dynamic_cast<const MatrixModItem*> (&row) != nullptr ? rowHeight : juce::roundToInt (rowHeight * 0.6);
}

int ModViewportComp::getContentHeight() const
{
    // With a row height of 20, a header and two routes give 13 + 21 + 21 = 55.
    int height = 0;

    for (auto* row : rows)
        height += getRowHeight (*row) + 1;

    return height;
}

void ModViewportComp::resized()
{
    int y = 0;

    for (auto* row : rows)
    {
        const auto height = getRowHeight (*row);
        row->setBounds (0, y, getWidth(), height);
        y += height + 1;
    }
}
