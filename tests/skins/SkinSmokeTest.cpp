/*
 * Paints each widget in each skin at sizes down to nothing, and fails when a drawing call receives
 * a number that is not finite. The widgets come from a table of named factories and the skins from
 * allSkins(); the first test walks through all combinations with a new widget each time. Two
 * smaller tests look at single methods of the skins: the background of popup menus, and the font
 * of tabs that are too narrow for their text.
 */
#include "IconArchive.h"
#include "InvertableSlider.h"
#include "Knob_M.h"
#include "MidiNoteNumberBox.h"
#include "NumberBox.h"
#include "SVGButton.h"
#include "SkinTestSupport.h"
#include "TabsLaf.h"

#include <gtest/gtest.h>

namespace
{
    using Maker = std::function<std::unique_ptr<juce::Component>()>;

    // The name serves the failure messages. make builds a new widget at each call and hands over
    // its ownership, so no widget carries state from one size or skin to the next.
    struct NamedWidget
    {
        const char* name;
        Maker make;
    };

    std::unique_ptr<juce::Component> textButton (bool on, int connectedEdges)
    {
        auto button = std::make_unique<juce::TextButton> ("Mod Matrix");
        button->setClickingTogglesState (true);
        button->setToggleState (on, juce::dontSendNotification);
        button->setConnectedEdges (connectedEdges);
        return button;
    }

    // All styles use InvertableSlider, even where nothing is inverted: the table casts one result
    // to that type with static_cast, which is valid only as long as this function creates it.
    std::unique_ptr<juce::Component> slider (juce::Slider::SliderStyle style, double value)
    {
        auto s = std::make_unique<InvertableSlider> ("3");
        s->setSliderStyle (style);
        s->setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        // The range has to come before the values, since a slider forces them into its current
        // range. One that started at 0 would turn the lower value of -0.5 into 0.
        s->setRange (-1.0, 1.0);

        if (style == juce::Slider::TwoValueHorizontal || style == juce::Slider::TwoValueVertical
            || style == juce::Slider::ThreeValueHorizontal)
        {
            // Here value is the upper end and the lower one is fixed, so callers pass something
            // above -0.5. A three-value slider is given no middle value.
            s->setMinAndMaxValues (-0.5, value, juce::dontSendNotification);
        }
        else
        {
            s->setValue (value, juce::dontSendNotification);
        }

        return s;
    }

    std::unique_ptr<juce::Component> knob (bool inverted, bool bipolar)
    {
        auto k = std::make_unique<Knob_M> ("Position", 4);
        k->setValueText ("0.40");
        k->setValue (0.4);
        // The total extent reaches far beyond the modulator extent set next, so the knob is also
        // drawn with extremes.
        k->setTotalExtent (-3.0, 5.0);
        k->setModulatorExtent (-0.3, 0.6);

        if (inverted)
            k->setInverted();
        if (bipolar)
            k->setBipolar();

        return k;
    }

    std::unique_ptr<juce::Component> iconButton (int placement, bool on)
    {
        const auto icon = loadSvgIcon (IconNames::tools);
        auto button = std::make_unique<SVGButton> ("Tools", placement);
        button->setImages (icon.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        button->showButtonBackground();
        button->setToggleState (on, juce::dontSendNotification);
        return button;
    }

    std::vector<NamedWidget> allWidgets()
    {
        using S = juce::Slider;
        // The maker that needs this value captures it by copy. Makers run after this function has
        // returned, when a reference to a local would dangle.
        const auto allEdges = juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight
                            | juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom;

        // Nothing is created until make is called. The braces copy the entries into the vector, so
        // a maker must be copyable and may not capture a unique_ptr. The last button never gets
        // setImages, which covers drawing without a picture.
        return {
            { "text button", [] { return textButton (false, 0); } },
            { "text button on, connected", [=] { return textButton (true, allEdges); } },
            { "disabled text button", [] { auto b = textButton (true, 0); b->setEnabled (false); return b; } },
            { "toggle button", [] { auto b = std::make_unique<juce::ToggleButton> ("Loop"); b->setToggleState (true, juce::dontSendNotification); return std::unique_ptr<juce::Component> (std::move (b)); } },
            { "combo box", [] { auto c = std::make_unique<juce::ComboBox> ("Mode"); c->addItemList ({ "Forward", "Reverse" }, 1); c->setSelectedId (2); return std::unique_ptr<juce::Component> (std::move (c)); } },
            { "label", [] { return std::make_unique<juce::Label> ("name", "Grain size"); } },
            { "text editor", [] { auto e = std::make_unique<juce::TextEditor> ("name"); e->setText ("Slot 1"); return std::unique_ptr<juce::Component> (std::move (e)); } },
            { "scroll bar", [] { auto s = std::make_unique<juce::ScrollBar> (true); s->setRangeLimits (0.0, 100.0); s->setCurrentRange (20.0, 30.0); return std::unique_ptr<juce::Component> (std::move (s)); } },
            { "horizontal slider", [] { return slider (S::LinearHorizontal, 0.3); } },
            { "bar slider", [] { return slider (S::LinearBar, -0.3); } },
            { "vertical slider", [] { return slider (S::LinearVertical, 0.7); } },
            { "vertical slider at its minimum", [] { return slider (S::LinearVertical, -1.0); } },
            { "two-value horizontal slider", [] { return slider (S::TwoValueHorizontal, 0.5); } },
            { "two-value vertical slider", [] { return slider (S::TwoValueVertical, 0.6); } },
            { "three-value slider", [] { return slider (S::ThreeValueHorizontal, 0.2); } },
            { "rotary slider", [] { return slider (S::RotaryVerticalDrag, 0.1); } },
            { "inverted intensity slider", [] { auto s = slider (S::LinearHorizontal, 0.3); static_cast<InvertableSlider&> (*s).setInverted (true); return s; } },
            { "knob", [] { return knob (false, false); } },
            { "inverted bipolar knob", [] { return knob (true, true); } },
            { "disabled knob", [] { auto k = knob (false, false); k->setEnabled (false); return k; } },
            { "number box", [] { auto b = std::make_unique<NumberBox> ("Steps"); b->setSuffix ("%"); return std::unique_ptr<juce::Component> (std::move (b)); } },
            { "note box", [] { return std::make_unique<MidiNoteNumberBox> ("Centre"); } },
            { "icon button fitted", [] { return iconButton (SVGButton::imageFitted, false); } },
            { "icon button natural size", [] { return iconButton (SVGButton::imageNaturalSize, true); } },
            { "icon button above text", [] { return iconButton (SVGButton::imageAboveText, true); } },
            { "icon button left of text", [] { return iconButton (SVGButton::imageLeftOfText, false); } },
            { "icon button right of text", [] { return iconButton (SVGButton::imageRightOfText, true); } },
            { "icon button stretched", [] { return iconButton (SVGButton::imageStretched, false); } },
            { "icon button without images", [] { auto b = std::make_unique<SVGButton> ("None", SVGButton::imageAboveText); return std::unique_ptr<juce::Component> (std::move (b)); } },
        };
    }
}

TEST (SkinSmoke, EverySkinPaintsEveryWidgetAtEverySize)
{
    // In the tiny sizes a margin can exceed the whole width and a ratio can divide by zero. For 0
    // x 0 the component really gets that size, while paintComponent still gives it a 1 x 1 image
    // to draw on.
    const juce::Rectangle<int> sizes[] = { { 160, 120 }, { 300, 40 }, { 40, 300 }, { 0, 0 }, { 1, 1 }, { 3, 2 }, { 4, 4 }, { 2, 9 } };

    for (const auto& skinMaker : allSkins())
    {
        // Declared outside the widget loops, so the skin outlives each widget that points to it.
        auto skin = skinMaker.create();

        for (const auto& widgetMaker : allWidgets())
        {
            for (auto size : sizes)
            {
                // A failure below prints this text, which tells the combinations apart: 15 skins,
                // 29 widgets and 8 sizes make 3480 paintings.
                SCOPED_TRACE (juce::String (skinMaker.name) + ", " + widgetMaker.name + ", "
                              + juce::String (size.getWidth()) + " x " + juce::String (size.getHeight()));

                auto widget = widgetMaker.make();
                widget->setLookAndFeel (skin.get());

                // With JUCE's assertions compiled in, one that fires here fails the test.
                EXPECT_TRUE (paintComponent (*widget, size.getWidth(), size.getHeight()).geometryFinite);
            }
        }
    }
}

TEST (SkinSmoke, PopupMenuBackgroundsFillTheirArea)
{
    for (const auto& skinMaker : allSkins())
    {
        SCOPED_TRACE (skinMaker.name);
        auto skin = skinMaker.create();
        juce::Image image (juce::Image::ARGB, 20, 20, true);
        juce::Graphics g (image);

        skin->drawPopupMenuBackground (g, 20, 20);
        // The image starts transparent, so a skin that paints nothing leaves alpha 0 here. A
        // colour painted over a transparent pixel keeps its own alpha, so comparing with that and
        // not with 255 also accepts a translucent background.
        EXPECT_EQ (image.getPixelAt (10, 10).getAlpha(), skin->findColour (juce::PopupMenu::backgroundColourId).getAlpha());
    }
}

TEST (TabsLaf, NarrowTabsStillGetAFont)
{
    // The font starts at a quarter of the height and shrinks by tenths until "Mod Matrix"
    // fits in the width less 4; it stops at the last size not below 5 px, and does not
    // shrink at all when the tab leaves no room.
    TabsLaf skin;

    // The bounds follow from the shrinking rule: the last size not below 5 would drop below it
    // with another tenth off, so it is less than 5 / 0.9, about 5.56. From 10 the steps run 9,
    // 8.1, 7.29, 6.56, 5.9 and 5.31; the next would be 4.78. Equal bounds demand an exact height.
    struct Case { int width, height; float lowest, highest; };

    for (const auto& c : { Case { 8, 40, 5.0f, 5.0f / 0.9f },      // 10 px, shrunk to the floor
                           Case { 5, 400, 5.0f, 5.0f / 0.9f },     // 100 px, shrunk to the floor
                           Case { 4, 40, 10.0f, 10.0f },           // no room
                           Case { 0, 40, 10.0f, 10.0f },
                           Case { 2000, 40, 10.0f, 10.0f } })      // room for the longest name
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        juce::TextButton tab ("Slot 1");
        tab.setSize (c.width, c.height);
        const auto height = skin.getTextButtonFont (tab, c.height).getHeight();

        EXPECT_GE (height, c.lowest);
        EXPECT_LE (height, c.highest);
    }
}
