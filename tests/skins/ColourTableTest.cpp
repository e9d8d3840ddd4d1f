/*
 * Checks the colours that the editor's look-and-feel classes answer through findColour, against
 * literal ARGB values. The tests go through the layers that decide a colour: the framework's
 * defaults, a skin's table applied over them, and the colours a constructor sets on top. Later
 * settings win at each step, so the order of application is what most of these tests pin down. No
 * component is created or painted; a skin is built and asked directly.
 */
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
#include <juce_gui_extra/juce_gui_extra.h>

#include <memory>
#include <vector>

using juce::Colour;

// Several ids recur from skin to skin with different values, which tells the tables apart.
// Slider::trackColourId is 0xff363636 in SkinParams, 0xff414141 in SkinModGeneral and 0xff3e3e3e
// in SkinModMatrix.
TEST (SkinColourTables, SkinsShowTheColoursOfTheirTables)
{
    using juce::TextButton, juce::ToggleButton, juce::TextEditor, juce::ScrollBar, juce::PopupMenu,
          juce::ComboBox, juce::Slider, juce::ResizableWindow, juce::TooltipWindow, juce::ListBox,
          juce::MidiKeyboardComponent, juce::DrawableButton, juce::CaretComponent, juce::ColourSelector,
          juce::KeyMappingEditorComponent;

    // The value is ARGB with alpha in the top byte: 0x38000000 is black at alpha 56 of 255. A
    // fully transparent 0x0040c2ff still has to match in its colour bytes, since whole values are
    // compared.
    struct Entry { int colourId; juce::uint32 argb; };
    // Owns its skin through the base class, so one loop can question different skin types.
    struct Case { const char* skin; std::unique_ptr<juce::LookAndFeel> laf; std::vector<Entry> entries; };

    // A plain array builds its elements in place. A vector filled from a braced list would have to
    // copy them, and the unique_ptr forbids that.
    Case cases[] = {
        { "SkinParams", std::make_unique<SkinParams>(), {
            { TextButton::buttonColourId, 0xff2f2f2f },                 { TextButton::textColourOffId, 0xffdddddd },
            { ToggleButton::textColourId, 0xffffffff },                 { TextEditor::highlightColourId, 0xfffcdc00 },
            { TextEditor::shadowColourId, 0x38000000 },                 { ScrollBar::thumbColourId, 0xff000000 },
            { PopupMenu::backgroundColourId, 0xff444444 },              { ComboBox::outlineColourId, 0x14ffffff },
            { ComboBox::backgroundColourId, 0x08ffffff },               { Slider::trackColourId, 0xff363636 },
            { Slider::rotarySliderFillColourId, 0xfffbff50 },           { Slider::textBoxTextColourId, 0xff999999 },
            { ResizableWindow::backgroundColourId, 0xff202020 },        { TooltipWindow::outlineColourId, 0x4c000000 },
            { MidiKeyboardComponent::mouseOverKeyOverlayColourId, 0x80ffff00 },
            { MidiKeyboardComponent::keyDownOverlayColourId, 0xffb6b600 },
            { DrawableButton::backgroundColourId, 0x00ffffff } } },

        // The modulation tab's table lies over the base table.
        { "SkinModGeneral", std::make_unique<SkinModGeneral>(), {
            { TextButton::buttonColourId, 0xff3f3f3f },                 { TextButton::buttonOnColourId, 0xffffffff },
            { TextEditor::highlightColourId, 0xff5eb6e9 },              { CaretComponent::caretColourId, 0xff000000 },
            { ScrollBar::thumbColourId, 0xffffffff },                   { ComboBox::outlineColourId, 0xb2808080 },
            { Slider::trackColourId, 0xff414141 },                      { Slider::rotarySliderFillColourId, 0xff5eb6e9 },
            { ResizableWindow::backgroundColourId, 0xff2d2d2d },
            { MidiKeyboardComponent::upDownButtonBackgroundColourId, 0xffd3d3d3 },
            { ColourSelector::backgroundColourId, 0xffe5e5e5 },         { KeyMappingEditorComponent::textColourId, 0xff000000 },
            { TooltipWindow::backgroundColourId, 0xffeeeebb } } },

        { "SkinModMatrix", std::make_unique<SkinModMatrix>(), {
            { TextButton::buttonOnColourId, 0xff4444ff },               { TextEditor::focusedOutlineColourId, 0x0040c2ff },
            { ScrollBar::trackColourId, 0xff101010 },                   { PopupMenu::highlightedBackgroundColourId, 0x991111aa },
            { ComboBox::buttonColourId, 0xffbbbbff },                   { ComboBox::arrowColourId, 0x99000000 },
            { ListBox::outlineColourId, 0xb2808080 },                   { Slider::trackColourId, 0xff3e3e3e },
            { ResizableWindow::backgroundColourId, 0xff777777 } } },

        { "SkinModHandle", std::make_unique<SkinModHandle>(), {
            { TextButton::buttonColourId, 0xff606060 },                 { TextButton::textColourOnId, 0xffeeeeee },
            { TextButton::textColourOffId, 0xffdddddd } } },
    };

    // Goes by reference because a Case can't be copied. A mismatch is reported with the skin's
    // name and the id in hexadecimal, and the loop carries on, so one run shows all wrong rows.
    for (const auto& c : cases)
        for (const auto& entry : c.entries)
            EXPECT_EQ (c.laf->findColour (entry.colourId).getARGB(), entry.argb)
                << c.skin << ", colour id 0x" << std::hex << entry.colourId;
}

TEST (SkinColourTables, PaletteHoldsItsColours)
{
    struct Entry { int index; juce::uint32 argb; };

    // A sample of the palette by index, so inserting or reordering an entry shows up even when the
    // colours themselves are kept. Entries 9 and 10 are the same values that the constructor
    // colours in the next test are built from.
    for (const auto& entry : { Entry { 0, 0xff77c0eb }, Entry { 1, 0xffff362b }, Entry { 4, 0xff303030 },
                               Entry { 5, 0xff272727 }, Entry { 8, 0xff0d0d0d }, Entry { 9, 0xff5994b1 },
                               Entry { 10, 0xff3f748d }, Entry { 11, 0xff40c2ff }, Entry { 12, 0xff20303d },
                               Entry { 15, 0xff99dac8 } })
        EXPECT_EQ (SkinPalette[entry.index].getARGB(), entry.argb) << "index " << entry.index;
}

TEST (SkinColourTables, ConstructorColoursOverrideTheirTables)
{
    SkinModMatrix matrix;
    // brighter (0.1f) divides each channel's distance from 255 by 1.1: red 0x59 is 89, its
    // distance of 166 shrinks to about 150.9, and the result is 104. The expected value is
    // computed the same way instead of being written out.
    EXPECT_EQ (matrix.findColour (juce::Slider::thumbColourId), Colour (0xff5994b1).brighter (0.1f));
    EXPECT_NE (matrix.findColour (juce::Slider::thumbColourId), Colour (0xff40c2ff));

    SkinModHandle handle;
    // The table test covers this skin's normal button colour, 0xff606060. The colour for the on
    // state is checked here, with the constructor's others.
    EXPECT_EQ (handle.findColour (juce::TextButton::buttonOnColourId), Colour (0xff3f748d));

    // ButtonLAF is a separate class that has to show the same pair of button colours as
    // SkinModHandle, so changing one of them means changing both.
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
    // The repeated id has another row between its two entries, so the result can't depend on
    // duplicates being adjacent. Reordering rows in a table with repeats can change what the skin
    // shows.
    const SkinColourEntry rows[] = { { juce::Label::textColourId, 0xff112233 },
                                     { juce::Label::backgroundColourId, 0xff000000 },
                                     { juce::Label::textColourId, 0xff445566 } };
    // A bare framework skin, so no constructor of the skins under test can set the label's colour.
    juce::LookAndFeel_V3 skin;
    applyColourTable (skin, rows);

    EXPECT_EQ (skin.findColour (juce::Label::textColourId), Colour (0xff445566));
}

TEST (SkinColourTables, UnlistedIdsKeepTheFrameworkDefaults)
{
    // The expected defaults are asked of the framework itself and not written as numbers, so they
    // follow the framework when it changes them.
    const juce::LookAndFeel_V3 framework;
    const SkinParams base;
    const SkinModHandle handle;

    // The ids come from enums of different classes, and the braced list needs one common type,
    // hence the casts to int.
    for (int id : { (int) juce::ListBox::backgroundColourId, (int) juce::TreeView::linesColourId,
                    (int) juce::MidiKeyboardComponent::shadowColourId })
        EXPECT_EQ (base.findColour (id), framework.findColour (id)) << "colour id 0x" << std::hex << id;

    // SkinParams gives the rotary fill 0xfffbff50. Matching the framework's default here shows
    // that SkinModHandle's short table lies over the framework and not over that base table.
    for (int id : { (int) juce::Label::textColourId, (int) juce::Slider::rotarySliderFillColourId })
        EXPECT_EQ (handle.findColour (id), framework.findColour (id)) << "colour id 0x" << std::hex << id;

    // The keyboard's arrow-button colours moved to new ids; the keyboard's shadow id, where
    // one of them used to be, keeps its default.
    EXPECT_EQ (base.findColour (juce::KeyboardComponentBase::upDownButtonBackgroundColourId), Colour (0xff303030));
    EXPECT_EQ (base.findColour (juce::KeyboardComponentBase::upDownButtonArrowColourId), Colour (0xffffffff));
}
