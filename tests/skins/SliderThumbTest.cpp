// The base skin's slider pointer under a real mouse: this needs a display (CI runs the tests
// under Xvfb) and is skipped without one.

#include "SkinParams.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
    /** A desktop window with one slider in the base skin, fed mouse events through its peer as
        the windowing system would.
    */
    struct SliderWindow
    {
        SliderWindow()
        {
            slider.setSliderStyle (juce::Slider::LinearHorizontal);
            slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
            slider.setRange (0.0, 1.0);
            slider.setValue (0.5, juce::dontSendNotification);
            slider.setColour (juce::Slider::thumbColourId, juce::Colours::white);
            slider.setColour (juce::Slider::trackColourId, juce::Colours::transparentBlack);
            slider.setColour (juce::Slider::rotarySliderFillColourId, juce::Colours::transparentBlack);
            slider.setLookAndFeel (&skin);
            slider.setBounds (0, 0, 200, 40);

            window.setSize (200, 120);
            window.addAndMakeVisible (slider);
            window.addToDesktop (0);
            window.setVisible (true);
        }

        ~SliderWindow()
        {
            window.removeFromDesktop();
            slider.setLookAndFeel (nullptr);
        }

        /** The pointer moved to a point of the window, with these buttons held. */
        void mouse (juce::Point<float> position, juce::ModifierKeys buttons)
        {
            juce::Desktop::getInstance().getMainMouseSource().setScreenPosition (window.localPointToGlobal (position));
            window.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, buttons,
                                                juce::MouseInputSource::defaultPressure,
                                                juce::MouseInputSource::defaultOrientation,
                                                ++time);
        }

        /** The strongest alpha of the slider's picture: only its pointer is drawn. */
        int pointerAlpha()
        {
            const auto picture = slider.createComponentSnapshot (slider.getLocalBounds(), true, 1.0f);
            int strongest = 0;

            for (int y = 0; y < picture.getHeight(); ++y)
                for (int x = 0; x < picture.getWidth(); ++x)
                    strongest = juce::jmax (strongest, (int) picture.getPixelAt (x, y).getAlpha());

            return strongest;
        }

        SkinParams skin;
        juce::Component window;
        juce::Slider slider;
        juce::int64 time = juce::Time::currentTimeMillis();
    };
}

TEST (SkinParamsSliderOnScreen, PointerIsStrongOnlyWhileTheMouseIsOverIt)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";

    SliderWindow w;
    ASSERT_NE (w.window.getPeer(), nullptr);

    const juce::Point<float> onPointer (w.slider.getPositionOfValue (0.5), 10.0f);
    const juce::Point<float> belowSlider (onPointer.x, 100.0f);
    const juce::ModifierKeys none, left (juce::ModifierKeys::leftButtonModifier);

    w.mouse (belowSlider, none);
    const auto faint = w.pointerAlpha();
    EXPECT_LT (faint, 200) << "away from the slider";

    w.mouse (onPointer, none);
    EXPECT_EQ (w.pointerAlpha(), 255) << "under the mouse";

    w.mouse (onPointer, left);
    w.mouse (belowSlider, left);
    ASSERT_TRUE (w.slider.isMouseButtonDown()) << "still dragging it";
    EXPECT_EQ (w.pointerAlpha(), faint) << "dragged, with the mouse outside";

    w.mouse (belowSlider, none);
}
