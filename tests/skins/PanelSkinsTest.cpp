/*
 * Draws panel skins into small images and reads pixels back, covering pressed rows, the bar of a
 * centred slider and a slider whose range is empty.
 */
#include "FltSliderSkin.h"
#include "JuceAssertions.h"
#include "SkinTestSupport.h"
#include "SoundSelectLAF.h"

#include <gtest/gtest.h>

TEST (SoundSelectLAF, PressedRowsLightenWithoutWrapping)
{
    // 0x42 is 66, and 66 / 0.85 = 77.6 is cut to 77, 0x4d. 0xe0 would reach 263 and stops at 255.
    // Alpha is left as it was.
    struct Case { juce::uint32 colour; juce::uint32 lightened; };

    // Each channel divided by 0.85; bright channels stop at 255 instead of wrapping round.
    for (auto c : { Case { 0xff424242, 0xff4d4d4d }, Case { 0x80e0f0ff, 0x80ffffff }, Case { 0xff00d000, 0xff00f400 } })
        EXPECT_EQ (SoundSelectLAF::lightened (juce::Colour (c.colour), 0.15f), juce::Colour (c.lightened))
            << std::hex << c.colour;

    SoundSelectLAF skin;
    juce::TextButton row ("Slot 1");
    row.setSize (20, 10);
    juce::Image image (juce::Image::ARGB, 20, 10, true);
    juce::Graphics g (image);
    // The last argument marks the row as pressed; 240 / 0.85 passes 255, hence pure white.
    skin.drawButtonBackground (g, row, juce::Colour (0xfff0f0f0), false, true);

    EXPECT_EQ (image.getPixelAt (5, 5), juce::Colours::white);
}

TEST (FltSliderSkin, ValueBarGrowsFromTheMiddle)
{
    struct Case { double value; int barLeft; int barRight; };

    for (auto c : { Case { 0.5, -1, -1 }, Case { 0.75, 50, 75 }, Case { 0.0, 0, 50 } })
    {
        SCOPED_TRACE (c.value);
        FltSliderSkin skin;
        juce::Slider slider;
        slider.setRange (0.0, 1.0);
        slider.setValue (c.value, juce::dontSendNotification);
        slider.setColour (juce::Slider::trackColourId, juce::Colours::transparentBlack);
        slider.setColour (juce::Slider::rotarySliderFillColourId, juce::Colours::red);
        slider.setSize (100, 20);

        juce::Image image (juce::Image::ARGB, 100, 20, true);
        juce::Graphics g (image);
        // The slider positions are passed as 0, so the bar has to come from the slider's own value
        // and range.
        skin.drawLinearSliderBackground (g, 0, 0, 100, 20, 0.0f, 0.0f, 0.0f, juce::Slider::LinearHorizontal, slider);

        const auto barRow = 10 - skin.getSliderThumbRadius (slider) / 2 + 1;
        int left = -1, right = -1;
        for (int x = 0; x < 100; ++x)
        {
            // The track is transparent, and the threshold leaves out faint edge pixels. The right
            // end is exclusive: 0.75 fills columns 50 to 74.
            if (image.getPixelAt (x, barRow).getAlpha() > 128)
            {
                if (left < 0)
                    left = x;
                right = x + 1;
            }
        }

        EXPECT_EQ (left, c.barLeft);
        EXPECT_EQ (right, c.barRight);
    }
}

TEST (FltSliderSkin, SliderWithoutSpanDrawsFiniteGeometry)
{
    // The framework asserts on such a range in debug builds; the skin must still draw.
    FltSliderSkin skin;
    juce::Slider slider;

    {
        // Start equal to end makes a proportion 0 / 0, which is NaN. The guard's block covers just
        // this call, not the drawing below.
        const ExpectedJuceAssertions rangeWithoutSpan;
        slider.setRange (1.0, 1.0);
    }
    slider.setSize (100, 20);

    juce::Image image (juce::Image::ARGB, 100, 20, true);
    CheckingGraphicsContext context (image);
    juce::Graphics g (context);
    skin.drawLinearSliderBackground (g, 0, 0, 100, 20, 0.0f, 0.0f, 0.0f, juce::Slider::LinearHorizontal, slider);

    EXPECT_TRUE (context.allGeometryFinite());
}
