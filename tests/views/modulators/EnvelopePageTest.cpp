// The envelope page: the graph's corners and the sliders change the envelope of the page on
// show through the host, and the graph follows the model.

#include "ModulatorsRig.h"
#include "rig/HostLog.h"
#include "rig/ManualClock.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
    struct EnvelopePage
    {
        ManualClock clock;
        ModulatorsRig m;
        AmpEnvView& view { m.view.getEnvelopeView() };

        /** Times of 0.5, 0.5 (decay or grain sustain time) and 1 s, sustain 0.5, on the page,
            with the scale glided to their total of 2 s.
        */
        void show (int page)
        {
            const auto first = page == 0 ? 15 : 19 + 5 * (page - 1);

            if (page == 0)
            {
                for (auto [parameter, seconds] : { std::pair<int, double> { 15, 0.5 }, { 17, 0.5 }, { 16, 1.0 } })
                    m.parameters().setPlainValue (parameter, seconds, false);
            }
            else
            {
                for (auto [offset, value] : { std::pair<int, double> { 0, 0.5 }, { 1, 0.5 }, { 2, 1.0 }, { 3, 0.5 } })
                    m.parameters().setPlainValue (first + offset, value, false);
            }

            m.showPage (page);
            finishGlide();
        }

        void finishGlide()
        {
            for (int tick = 0; tick < 1000 && view.isTimerRunning(); ++tick)
                clock.advance (AmpEnvView::glideIntervalMs);
        }

        /** Where a time of the envelope lies along the graph, and a level up it. */
        float xAt (double seconds) const
        {
            const auto graph = view.getGraphBounds();
            return (float) graph.getX() + (float) (seconds / view.getShownTotal()) * (float) graph.getWidth();
        }

        float yAt (double level) const
        {
            const auto graph = view.getGraphBounds();
            return (float) graph.getY() + (float) (1.0 - level) * (float) graph.getHeight();
        }

        /** A press, a drag and a release on the graph, heard as the framework delivers them:
            by the view, then by both controllers listening to it.
        */
        void drag (juce::Point<float> from, juce::Point<float> to)
        {
            const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier);
            auto& amp = *m.controllers.ampEnvController;
            auto& grain = *m.controllers.grainEnvController;

            for (auto* c : { (EnvelopeController*) &amp, (EnvelopeController*) &grain })
                c->mouseDown (mouseEventOn (view, from, left));

            const auto moved = mouseEventOn (view, to, left, 1, true);
            view.mouseDrag (moved);

            for (auto* c : { (EnvelopeController*) &amp, (EnvelopeController*) &grain })
                c->mouseDrag (moved);

            for (auto* c : { (EnvelopeController*) &amp, (EnvelopeController*) &grain })
                c->mouseUp (mouseEventOn (view, to, {}, 1, true));
        }

        /** The read-out once the mouse moved to the point a frame after the view's last
            hover work (it does that work at most once a frame).
        */
        juce::String hover (juce::Point<float> at)
        {
            clock.advance (AmpEnvView::readoutIntervalMs + 1.0);
            return moveTo (at);
        }

        /** The read-out after a move to the point at this very moment. */
        juce::String moveTo (juce::Point<float> at)
        {
            view.mouseMove (mouseEventOn (view, at, {}));
            return view.getReadoutText();
        }

        double value (int parameter) const      { return m.parameters().getParameterCopy (parameter).getValue(); }

        /** One pixel of the graph, in seconds. */
        double pixel() const                    { return view.getShownTotal() / view.getGraphBounds().getWidth(); }
    };
}

TEST (EnvelopePage, DraggingACornerSetsItsParameterOfThePageOnShow)
{
    struct Case
    {
        int page;
        const char* what;
        double fromTime, fromLevel, toTime, toLevel;
        int parameter;
        double expected;
        bool isLevel;
    };

    // Times 0.5 / 0.5 / 1 s: the corners at 0.5, 1 and 2 s (the last grabbed just inside the
    // graph, whose right edge it is), the sustain dot at (1 s, 0.5).
    const Case cases[] = {
        { 1, "voice attack",        0.5, 0.2,  1.0,  0.2,  19, 1.0,  false },
        { 1, "voice decay",         1.0, 0.9,  1.25, 0.9,  20, 0.75, false },
        { 1, "voice release",       1.97, 0.2,  1.5,  0.2,  21, 0.5,  false },
        { 1, "voice sustain level", 1.0, 0.5,  1.0,  0.75, 22, 0.75, true },
        { 2, "Env 1 attack",        0.5, 0.2,  0.25, 0.2,  24, 0.25, false },
        { 2, "Env 1 release",       1.97, 0.2,  1.75, 0.2,  26, 0.75, false },
        { 3, "Env 2 decay",         1.0, 0.9,  1.5,  0.9,  30, 1.0,  false },
        { 3, "Env 2 sustain level", 1.0, 0.5,  1.0,  0.2,  32, 0.2,  true },
        { 0, "grain attack",        0.5, 0.5,  0.75, 0.5,  15, 0.75, false },
        { 0, "grain sustain time",  1.0, 0.5,  1.25, 0.5,  17, 0.75, false },
        { 0, "grain release",       1.97, 0.5,  1.25, 0.5,  16, 0.25, false },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EnvelopePage e;
        e.show (c.page);
        HostLog log (e.m.processor());

        e.drag ({ e.xAt (c.fromTime), e.yAt (c.fromLevel) }, { e.xAt (c.toTime), e.yAt (c.toLevel) });

        const auto tolerance = c.isLevel ? 1.0 / e.view.getGraphBounds().getHeight() : 1.5 * e.pixel();
        EXPECT_NEAR (e.value (c.parameter), c.expected, tolerance);

        const auto index = juce::String (e.m.hostIndex (c.parameter));
        EXPECT_EQ (log.gestures(), juce::StringArray ("b" + index, "e" + index)) << "one gesture";
        EXPECT_EQ (e.m.controllers.ampEnvController->getPicked() + e.m.controllers.grainEnvController->getPicked(), 0);
    }
}

TEST (EnvelopePage, TheReadoutNamesThePartUnderTheMouse)
{
    struct Case
    {
        int page;
        double time, level;
        const char* text;
    };

    const Case cases[] = {
        { 1, 0.5, 0.2, "Attack: 0.500s" },
        { 1, 1.0, 0.9, "Decay: 0.500s" },
        { 1, 1.0, 0.5, "Sustain: 50.0%" },
        { 1, 1.97, 0.2, "Release: 1.000s" },
        { 0, 1.0, 0.5, "Sus time: 0.500s" },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        EnvelopePage e;
        e.show (c.page);

        EXPECT_EQ (e.hover ({ e.xAt (c.time), e.yAt (c.level) }), juce::String (c.text));

        // Once a frame at most: moves off the graph until a whole frame has gone are not looked at.
        const juce::Point<float> off (-5.0f, -5.0f);
        EXPECT_EQ (e.moveTo (off), juce::String (c.text)) << "at once";
        e.clock.advance (AmpEnvView::readoutIntervalMs);
        EXPECT_EQ (e.moveTo (off), juce::String (c.text)) << "a frame later to the moment";
        e.clock.advance (0.01);
        EXPECT_EQ (e.moveTo (off), "Total: 2.000s") << "off the graph, just after that";
    }
}

TEST (EnvelopePage, APressPicksWhereItLandsNotWhereTheMouseLastHovered)
{
    EnvelopePage e;
    e.show (1);
    ASSERT_EQ (e.hover ({ e.xAt (0.5), e.yAt (0.2) }), "Attack: 0.500s");

    e.drag ({ e.xAt (1.97), e.yAt (0.2) }, { e.xAt (1.5), e.yAt (0.2) });
    EXPECT_NEAR (e.value (21), 0.5, 1.5 * e.pixel()) << "the release, pressed at once";
    EXPECT_DOUBLE_EQ (e.value (19), 0.5) << "not the attack, hovered before";
}

TEST (EnvelopePage, DraggedValuesStayInsideTheirRanges)
{
    struct Case
    {
        int page;
        const char* what;
        double fromTime, fromLevel;
        float toX, toY;                 // far outside the graph
        int parameter;
        double expected;
    };

    const Case cases[] = {
        { 1, "attack left of the graph",    0.5, 0.2, -500.0f, 100.0f, 19, 0.0 },
        { 1, "release left of its start",   1.97, 0.2, -500.0f, 100.0f, 21, 0.01 },
        { 1, "decay far right",             1.0, 0.9, 90000.0f, 100.0f, 20, 10.0 },
        { 1, "sustain above the graph",     1.0, 0.5, 100.0f, -500.0f, 22, 1.0 },
        { 1, "sustain below the graph",     1.0, 0.5, 100.0f, 5000.0f, 22, 0.0 },
        { 0, "grain sustain far right",     1.0, 0.5, 90000.0f, 100.0f, 17, 4.0 },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EnvelopePage e;
        e.show (c.page);

        e.drag ({ e.xAt (c.fromTime), e.yAt (c.fromLevel) }, { c.toX, c.toY });
        EXPECT_DOUBLE_EQ (e.value (c.parameter), c.expected);
    }
}

TEST (EnvelopePage, APressOnNoCornerPicksNothingAndChangesNothing)
{
    for (auto page : { 1, 0 })
    {
        SCOPED_TRACE (page);
        EnvelopePage e;
        e.show (page);

        std::vector<double> before;

        for (int parameter = 0; parameter < SlotParameters::numParameters; ++parameter)
            before.push_back (e.m.parameters().getNormalisedValue (parameter));

        HostLog log (e.m.processor());

        // On the attack's slope and between two corners.
        e.drag ({ e.xAt (0.2), e.yAt (0.5) }, { e.xAt (0.4), e.yAt (0.1) });
        e.drag ({ e.xAt (1.5), e.yAt (0.5) }, { e.xAt (1.7), e.yAt (0.1) });

        EXPECT_TRUE (log.calls.isEmpty()) << log.calls.joinIntoString (" ");

        for (int parameter = 0; parameter < SlotParameters::numParameters; ++parameter)
            EXPECT_EQ (e.m.parameters().getNormalisedValue (parameter), before[(size_t) parameter]) << parameter;
    }
}

TEST (EnvelopePage, AnEnvelopeOfNoLengthIsDrawnAndCanBeDraggedOpen)
{
    EnvelopePage e;

    for (auto parameter : { 15, 16, 17 })
        e.m.parameters().setPlainValue (parameter, 0.0, false);

    e.m.showPage (0);
    e.finishGlide();
    EXPECT_GT (e.view.getShownTotal(), 0.0f) << "a scale to drag on";

    // The corners all stand at the graph's left edge; the first there is the attack.
    const auto picture = e.view.createComponentSnapshot (e.view.getLocalBounds());
    const auto graph = e.view.getGraphBounds();
    EXPECT_EQ (picture.getPixelAt (graph.getX(), graph.getCentreY()).getBrightness() > 0.5f, true) << "the axis";

    e.drag ({ (float) graph.getX() + 2.0f, (float) graph.getCentreY() },
            { (float) graph.getX() + 0.25f * (float) graph.getWidth(), (float) graph.getCentreY() });

    EXPECT_NEAR (e.value (15), 0.25 * e.view.getShownTotal(), 2.0 * e.pixel());
    EXPECT_GT (e.value (15), 0.0);
}

TEST (EnvelopePage, SlidersDriveTheParameterOfThePageOnShow)
{
    struct Case
    {
        int page;
        const char* slider;
        int parameter;
    };

    const Case cases[] = {
        { 1, "A", 19 }, { 1, "D", 20 }, { 1, "S", 22 }, { 1, "R", 21 }, { 1, "Vel", 23 },
        { 2, "R", 26 }, { 3, "R", 31 }, { 3, "Vel", 33 },
        { 0, "A", 15 }, { 0, "S", 17 }, { 0, "R", 16 },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.page) + " " + c.slider);
        EnvelopePage e;
        e.m.showPage (c.page);
        HostLog log (e.m.processor());

        auto* slider = e.view.findSlider (c.slider);
        ASSERT_NE (slider, nullptr);
        slider->setValue (0.375, juce::sendNotificationSync);

        EXPECT_NEAR (e.m.parameters().getNormalisedValue (c.parameter), 0.375, 1e-6);

        const auto index = juce::String (e.m.hostIndex (c.parameter));
        EXPECT_EQ (log.gestures(), juce::StringArray ("b" + index, "e" + index)) << "a move of its own is one gesture";

        // The value comes back to the page through the queue and moves only that slider.
        slider->setValue (0.0, juce::dontSendNotification);
        std::map<juce::String, double> others;

        for (auto* name : { "A", "D", "S", "R", "Vel" })
            if (auto* other = e.view.findSlider (name); other != nullptr && other != slider)
                others[name] = other->getValue();

        e.m.drain();
        EXPECT_NEAR (slider->getValue(), 0.375, 1e-6);

        for (auto& [name, value] : others)
            EXPECT_EQ (e.view.findSlider (name)->getValue(), value) << name;
    }
}

TEST (EnvelopePage, TheGraphFollowsHostAutomationAndItsScaleGlidesAfterAPause)
{
    EnvelopePage e;
    e.show (2);
    ASSERT_FLOAT_EQ (e.view.getShownTotal(), 2.0f);

    const auto automate = [&e] (int parameter, double seconds)
    {
        JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
        e.m.processor().setParameter (e.m.hostIndex (parameter), (float) e.m.parameters().plainToNormalised (parameter, seconds));
        JUCE_END_IGNORE_WARNINGS_GCC_LIKE
        e.m.drain();
    };

    // The host automates Env 1's attack to 2 s, and half a second later its release to 1.5 s.
    automate (24, 2.0);
    EXPECT_NEAR (e.view.getAttackTime(), 2.0f, 1e-3f);
    EXPECT_NEAR (e.view.findSlider ("A")->getValue(), e.m.parameters().plainToNormalised (24, 2.0), 1e-6);

    e.clock.advance (500.0);
    EXPECT_FLOAT_EQ (e.view.getShownTotal(), 2.0f) << "the scale waits";
    automate (26, 1.5);

    // The glide begins 800 ms after the last change, not the first.
    e.clock.advance (AmpEnvView::scaleDelayMs - 1);
    EXPECT_FLOAT_EQ (e.view.getShownTotal(), 2.0f);
    EXPECT_TRUE (e.view.isTimerRunning());

    e.clock.advance (1.0);
    auto expected = 2.0f + (4.0f - 2.0f) / 3.0f;
    EXPECT_NEAR (e.view.getShownTotal(), expected, 1e-4f) << "a third of the gap";
    EXPECT_EQ (e.view.getReadoutText(), "Total: 2.667s");

    // Then a third of what is left every 33 ms.
    for (int step = 2; step <= 4; ++step)
    {
        SCOPED_TRACE (step);
        e.clock.advance (AmpEnvView::glideIntervalMs - 1);
        EXPECT_FLOAT_EQ (e.view.getShownTotal(), expected) << "between two steps";

        e.clock.advance (1.0);
        expected -= (expected - 4.0f) / 3.0f;
        EXPECT_NEAR (e.view.getShownTotal(), expected, 1e-4f);
    }

    e.finishGlide();
    EXPECT_FALSE (e.view.isTimerRunning()) << "it stops where it arrived";
    EXPECT_NEAR (e.view.getShownTotal(), 4.0f, 1e-3f);

    // The velocity sensitivity moves its slider, not the graph.
    e.m.parameters().setPlainValue (28, 0.9, true);
    e.m.drain();
    EXPECT_NEAR (e.view.findSlider ("Vel")->getValue(), 0.9, 1e-6);
    EXPECT_FALSE (e.view.isTimerRunning());
}
