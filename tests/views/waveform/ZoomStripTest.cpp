// The zoom strip and the zoom window: drags that move and resize it, clicks, the wheel, the
// stored window of the slot, and windows from outside that load sanitised.

#include "WaveformTestSupport.h"
#include "rig/EditorOnScreen.h"

#include "controllers/ControllerSet.h"

#include <gtest/gtest.h>

#include <limits>

using namespace waveform_test;

namespace
{
    const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);

    struct StripFixture : ::testing::Test
    {
        StripFixture()
            : window (rig.openEditor()),
              display (window.getWaveform()),
              strip (display.getZoomStrip())
        {
            strip.setSize (100, 30);
        }

        /** A press at from, a drag through each point, a release at the last. */
        void dragStrip (juce::Point<float> from, std::initializer_list<juce::Point<float>> through,
                        juce::ModifierKeys mods = left, int clicks = 1)
        {
            auto source = juce::Desktop::getInstance().getMainMouseSource();
            const auto now = juce::Time::getCurrentTime();
            const auto event = [&] (juce::Point<float> at, bool dragged)
            {
                return juce::MouseEvent (source, at, mods, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &strip, &strip, now, from, now, clicks, dragged);
            };

            strip.mouseDown (event (from, false));
            auto last = from;

            for (auto point : through)
            {
                strip.mouseDrag (event (point, true));
                last = point;
            }

            strip.mouseUp (event (last, through.size() > 0));
            EditorRig::pumpMessages();
        }

        juce::Range<double> stripWindow() const     { return { strip.getWindowStart(), strip.getWindowEnd() }; }

        juce::Range<double> storedWindow() const
        {
            const auto& settings = rig.processor().soundSettingsList.getCurrent();
            return { settings.getZoomStart(), settings.getZoomEnd() };
        }

        EditorRig rig;
        MainPlugWindow& window;
        WaveformDisplay& display;
        WaveformZoomer& strip;
    };

    void expectWindow (juce::Range<double> actual, double start, double end)
    {
        EXPECT_NEAR (actual.getStart(), start, 1.0e-9);
        EXPECT_NEAR (actual.getEnd(), end, 1.0e-9);
    }
}

TEST_F (StripFixture, DragsUpAndDownZoomAndSidewaysScroll)
{
    display.setZoomRange (0.4, 0.6, true);

    dragStrip ({ 50.0f, 20.0f }, { { 50.0f, 14.0f }, { 50.0f, 8.0f } });   // 12 px up
    expectWindow (stripWindow(), 0.34, 0.66);

    // The display and its layers show the same part; the slot keeps it.
    expectWindow ({ display.getXyControls().getZoomStart(), display.getXyControls().getZoomEnd() }, 0.34, 0.66);
    expectWindow ({ display.getBackground().getViewStart(), display.getBackground().getViewEnd() }, 0.34, 0.66);
    expectWindow (storedWindow(), 0.34, 0.66);

    // Down narrows it, to no less than 0.05.
    dragStrip ({ 50.0f, 0.0f }, { { 50.0f, 100.0f } });
    EXPECT_NEAR (stripWindow().getLength(), 0.05, 1.0e-9);

    // Six pixels sideways are no drag yet; seven are.
    display.setZoomRange (0.4, 0.6, true);
    dragStrip ({ 50.0f, 10.0f }, { { 56.0f, 10.0f } });
    expectWindow (stripWindow(), 0.4, 0.6);
    dragStrip ({ 50.0f, 10.0f }, { { 57.0f, 10.0f } });
    expectWindow (stripWindow(), 0.47, 0.67);

    // Past the end it stops there, as wide as it was.
    dragStrip ({ 50.0f, 10.0f }, { { 90.0f, 10.0f }, { 140.0f, 10.0f } });
    expectWindow (stripWindow(), 0.8, 1.0);
}

TEST_F (StripFixture, AClickCentresTheWindowAndADoubleClickShowsTheWholeFile)
{
    display.setZoomRange (0.4, 0.6, true);
    dragStrip ({ 20.0f, 10.0f }, {});
    expectWindow (stripWindow(), 0.1, 0.3);
    dragStrip ({ 0.0f, 10.0f }, {});
    expectWindow (stripWindow(), 0.0, 0.2);     // kept inside the file

    for (auto [mods, clicks] : { std::pair { left, 2 },
                                 std::pair { juce::ModifierKeys (left.getRawFlags() | juce::ModifierKeys::altModifier), 1 },
                                 std::pair { juce::ModifierKeys (left.getRawFlags() | juce::ModifierKeys::ctrlModifier), 1 } })
    {
        display.setZoomRange (0.4, 0.6, true);
        dragStrip ({ 70.0f, 10.0f }, {}, mods, clicks);
        expectWindow (stripWindow(), 0.0, 1.0);
        expectWindow (storedWindow(), 0.0, 1.0);
    }

    EXPECT_TRUE (strip.getTooltip().contains ("Ctrl-click"));
}

TEST_F (StripFixture, TheWheelScrollsKeepingTheWidthAndTheLayersAligned)
{
    auto& controller = *ControllerSet::of (rig.processor())->waveformDisplayController;
    auto& xy = display.getXyControls();
    display.setZoomRange (0.7, 0.9, true);

    juce::MouseWheelDetails wheel {};
    wheel.deltaX = -1.0f;
    controller.mouseWheelMove (mouseEventOn (xy, { 10.0f, 10.0f }, {}), wheel);
    EditorRig::pumpMessages();

    const auto step = 40.0 / display.getWidth();
    expectWindow (stripWindow(), 0.7 + step, 0.9 + step);
    expectWindow ({ xy.getZoomStart(), xy.getZoomEnd() }, 0.7 + step, 0.9 + step);
    expectWindow ({ display.getPositionLocks().getZoomStart(), display.getPositionLocks().getZoomEnd() }, 0.7 + step, 0.9 + step);
    expectWindow ({ display.getGrainAnimator().getZoomStart(), display.getGrainAnimator().getZoomEnd() }, 0.7 + step, 0.9 + step);
    expectWindow (storedWindow(), 0.7 + step, 0.9 + step);

    for (int i = 0; i < 20; ++i)
        controller.mouseWheelMove (mouseEventOn (xy, { 10.0f, 10.0f }, {}), wheel);

    expectWindow (stripWindow(), 0.8, 1.0);

    // A vertical wheel leaves it.
    wheel.deltaX = 0.0f;
    wheel.deltaY = 1.0f;
    controller.mouseWheelMove (mouseEventOn (xy, { 10.0f, 10.0f }, {}), wheel);
    expectWindow (stripWindow(), 0.8, 1.0);
}

TEST_F (StripFixture, AWindowFromOutsideIsOrderedAtLeastAMinimumWideAndInsideTheFile)
{
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { double start, end, expectedStart, expectedEnd; };

    for (auto c : { Case { 0.7, 0.2, 0.2, 0.7 }, Case { -1.0, 2.0, 0.0, 1.0 }, Case { 0.5, 0.5, 0.475, 0.525 },
                    Case { 1.0, 1.0, 0.95, 1.0 }, Case { 0.0, 0.01, 0.0, 0.05 }, Case { nan, 0.5, 0.0, 1.0 },
                    Case { 0.2, std::numeric_limits<double>::infinity(), 0.0, 1.0 } })
    {
        SCOPED_TRACE (juce::String (c.start) + " .. " + juce::String (c.end));
        display.setZoomRange (c.start, c.end, true);

        for (ZoomableXYComponent* layer : { (ZoomableXYComponent*) &display.getXyControls(),
                                            (ZoomableXYComponent*) &display.getPositionLocks(),
                                            (ZoomableXYComponent*) &display.getGrainAnimator() })
            expectWindow ({ layer->getZoomStart(), layer->getZoomEnd() }, c.expectedStart, c.expectedEnd);

        expectWindow (stripWindow(), c.expectedStart, c.expectedEnd);
        expectWindow ({ display.getBackground().getViewStart(), display.getBackground().getViewEnd() },
                      c.expectedStart, c.expectedEnd);
    }

    // The slot's stored window goes through the same door on a refresh.
    rig.processor().soundSettingsList.getCurrent().setZoomRange (0.3, 0.3);
    rig.processor().sendChangeMessage();
    rig.processor().dispatchPendingMessages();
    expectWindow (stripWindow(), 0.275, 0.325);
}

TEST (ZoomStripOnScreen, ShiftWithTheVerticalWheelScrollsAsTheHorizontalWheelDoes)
{
    // The framework's X11 layer never makes a horizontal wheel movement, only notches of the
    // vertical wheel (buttons 4 and 5), with the modifiers held at the time.
    EditorRig rig;
    auto& window = rig.openEditor();
    auto& display = window.getWaveform();
    auto& pad = display.getXyControls();
    display.setZoomRange (0.4, 0.6, true);

    RealPointer pointer;
    EditorOnScreen screen (window, pointer);
    ASSERT_TRUE (screen.getProblem().isEmpty()) << screen.getProblem();

    // On the pad, off its handles, the load controls and the zoom strip.
    ASSERT_TRUE (screen.pointAt (pad, { pad.getWidth() * 6 / 10, pad.getHeight() * 3 / 10 }));

    auto& strip = display.getZoomStrip();
    const auto zoomStart = [&] { return strip.getWindowStart(); };
    const auto notch = 50.0 / 256.0 * 40.0 / display.getWidth();
    const auto start = zoomStart();

    // The plain wheel leaves the window where it is; the Shift-wheel notch after it moves it.
    pointer.wheel (false);
    pointer.holdKey (RealPointer::Key::shift);
    pointer.wheel (false);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return zoomStart() != start; })) << "the wheel with Shift did nothing";
    EXPECT_NEAR (zoomStart(), start + notch, 1.0e-9) << "one notch down, later in the file";
    EXPECT_NEAR (strip.getWindowEnd() - strip.getWindowStart(), 0.2, 1.0e-9);
    EXPECT_NEAR (rig.processor().soundSettingsList.getCurrent().getZoomStart(), start + notch, 1.0e-9) << "the slot keeps it";

    pointer.wheel (true);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return zoomStart() < start + notch * 0.5; }));
    EXPECT_NEAR (zoomStart(), start, 1.0e-9) << "one notch up, back";
    EXPECT_NEAR (pad.getZoomStart(), start, 1.0e-9) << "the layers follow";
    EXPECT_TRUE (pointer.releaseKey (RealPointer::Key::shift));

    // The pad says so, and so does the position-lock layer when it lies in front.
    EXPECT_TRUE (pad.getTooltip().contains ("Shift + mouse wheel"));
    display.getPositionLocks().setMarkersEnabled (true);
    EXPECT_TRUE (display.getPositionLocks().getTooltip().contains ("Shift + mouse wheel"));
}
