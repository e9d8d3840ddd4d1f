#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstddef>

/** One row of a skin's colour table: a framework colour id and the colour it gets. */
struct SkinColourEntry
{
    juce::int32 colourId;
    juce::uint32 argb;
};

/** Sets every row's colour on the look-and-feel, first row first, so a repeated id
    keeps the colour of its later row.
*/
void applyColourTable (juce::LookAndFeel& lookAndFeel, const SkinColourEntry* rows, size_t numRows);

template <size_t numRows>
void applyColourTable (juce::LookAndFeel& lookAndFeel, const SkinColourEntry (&rows)[numRows])
{
    applyColourTable (lookAndFeel, rows, numRows);
}

/** The dark colours of the base skin. */
extern const SkinColourEntry skinColourTable[52];

/** The modulation tab's colours, applied over skinColourTable. */
extern const SkinColourEntry modGeneralColourTable[54];

/** The modulation matrix's colours. */
extern const SkinColourEntry modMatrixColourTable[39];

/** The modulation source handles' colours. */
extern const SkinColourEntry modHandleColourTable[4];
