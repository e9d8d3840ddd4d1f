#include "EnvSliderLAF.h"
#include "SkinColourTable.h"
#include "SkinModGeneral.h"
#include "SkinModHandle.h"
#include "SkinModMatrix.h"
#include "SkinPalette.h"
#include "SkinParams.h"
#include "SoundSelectLAF.h"

#include <gtest/gtest.h>
#include <juce_audio_utils/juce_audio_utils.h>

using juce::Colour;

namespace
{
    // The colour a table gives an id: that of its last row with the id.
    juce::uint32 lastColourFor (const SkinColourEntry* rows, size_t numRows, int colourId)
    {
        juce::uint32 colour = 0;

        for (size_t i = 0; i < numRows; ++i)
            if (rows[i].colourId == colourId)
                colour = rows[i].argb;

        return colour;
    }

    template <size_t numRows>
    void expectSkinHoldsTable (const juce::LookAndFeel& skin, const SkinColourEntry (&rows)[numRows])
    {
        for (auto& row : rows)
            EXPECT_EQ (skin.findColour (row.colourId).getARGB(), lastColourFor (rows, numRows, row.colourId))
                << "colour id 0x" << std::hex << row.colourId;
    }
}

TEST (SkinColourTables, SkinsHoldTheirTables)
{
    SkinParams base;
    expectSkinHoldsTable (base, skinColourTable);

    // The modulation tab's table lies over the base table.
    SkinModGeneral modGeneral;
    expectSkinHoldsTable (modGeneral, modGeneralColourTable);
    EXPECT_EQ (modGeneral.findColour (juce::TooltipWindow::backgroundColourId), Colour (0xffeeeebb));
}

TEST (SkinColourTables, ConstructorColoursOverrideTheirTables)
{
    SkinModMatrix matrix;
    EXPECT_EQ (matrix.findColour (juce::Slider::thumbColourId), SkinPalette[9].brighter (0.1f));
    EXPECT_NE (matrix.findColour (juce::Slider::thumbColourId), Colour (0xff40c2ff));

    SkinModHandle handle;
    EXPECT_EQ (handle.findColour (juce::TextButton::buttonOnColourId), Colour (0xff3f748d));

    ButtonLAF targetButtons;
    EXPECT_EQ (targetButtons.findColour (juce::TextButton::buttonOnColourId), Colour (0xff3f748d));
    EXPECT_EQ (targetButtons.findColour (juce::TextButton::buttonColourId), Colour (0xff606060));

    SoundSelectLAF soundSelect;
    EXPECT_EQ (soundSelect.findColour (juce::TextButton::buttonColourId), Colour (0xff424242));

    EnvSliderLAF envelope;
    EXPECT_EQ (envelope.findColour (juce::Slider::backgroundColourId), Colour (0xff1e1e1e));
    EXPECT_EQ (envelope.findColour (juce::Slider::thumbColourId), Colour (0xff909090));
}

TEST (SkinColourTables, RepeatedIdKeepsTheLaterRow)
{
    const SkinColourEntry rows[] = { { juce::Label::textColourId, 0xff112233 },
                                     { juce::Label::backgroundColourId, 0xff000000 },
                                     { juce::Label::textColourId, 0xff445566 } };
    juce::LookAndFeel_V3 skin;
    applyColourTable (skin, rows);

    EXPECT_EQ (skin.findColour (juce::Label::textColourId), Colour (0xff445566));
}

TEST (SkinColourTables, UnlistedIdsKeepTheFrameworkDefaults)
{
    const juce::LookAndFeel_V3 framework;
    const SkinParams base;
    const SkinModHandle handle;

    for (int id : { (int) juce::ListBox::backgroundColourId, (int) juce::TreeView::linesColourId,
                    (int) juce::MidiKeyboardComponent::shadowColourId })
        EXPECT_EQ (base.findColour (id), framework.findColour (id)) << "colour id 0x" << std::hex << id;

    for (int id : { (int) juce::Label::textColourId, (int) juce::Slider::rotarySliderFillColourId })
        EXPECT_EQ (handle.findColour (id), framework.findColour (id)) << "colour id 0x" << std::hex << id;

    // The keyboard's arrow-button colours moved to new ids; the keyboard's shadow id, where
    // one of them used to be, keeps its default.
    EXPECT_EQ (base.findColour (juce::KeyboardComponentBase::upDownButtonBackgroundColourId), Colour (0xff303030));
    EXPECT_EQ (base.findColour (juce::KeyboardComponentBase::upDownButtonArrowColourId), Colour (0xffffffff));
}
