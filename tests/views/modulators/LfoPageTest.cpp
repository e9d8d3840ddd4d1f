// The LFO page: knobs reach the host, the wave shapes and switches are written straight into
// the slot, for LFO 1 or LFO 2 as the page shows; the preview follows the model.

#include "ModulatorsRig.h"
#include "rig/HostLog.h"

#include <gtest/gtest.h>

namespace
{
    /** A knob turned as a mouse turns it: a drag from start to end. */
    void turn (ModulatorsRig& m, Knob_M& knob, double position)
    {
        auto& slider = knob.getSlider();
        auto& controller = *m.controllers.lfoViewController;
        controller.sliderDragStarted (&slider);
        slider.setValue (position, juce::sendNotificationSync);
        controller.sliderDragEnded (&slider);
    }
}

TEST (LfoPage, KnobsAndTypedValuesReachTheHostForTheLfoOnShow)
{
    struct Case
    {
        int page;
        const char* knob;
        int parameter;
    };

    const Case cases[] = {
        { 4, "Rate", 35 }, { 4, "Phase", 36 }, { 4, "Pulsewidth", 37 },
        { 5, "Rate", 41 }, { 5, "Phase", 42 }, { 5, "Pulsewidth", 43 },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.page) + " " + c.knob);
        ModulatorsRig m;
        m.showPage (c.page);
        auto& lfo = m.view.getLfoView();
        auto& knob = juce::String (c.knob) == "Rate" ? lfo.getRateKnob()
                   : juce::String (c.knob) == "Phase" ? lfo.getPhaseKnob() : lfo.getPulsewidthKnob();
        const auto index = juce::String (m.hostIndex (c.parameter));

        {
            HostLog log (m.processor());
            turn (m, knob, 0.625);
            EXPECT_NEAR (m.parameters().getNormalisedValue (c.parameter), 0.625, 1e-6);
            EXPECT_EQ (log.gestures(), juce::StringArray ("b" + index, "e" + index));
        }

        // A typed value is one gesture of its own; text that is no number changes nothing.
        auto* label = findChildNamed<juce::Label> (knob, juce::String (c.knob) + " value");
        ASSERT_NE (label, nullptr);

        {
            HostLog log (m.processor());
            label->setText ("0.4", juce::sendNotificationSync);
            EXPECT_NEAR (m.parameters().getParameterCopy (c.parameter).getValue(), 0.4, 1e-3);
            EXPECT_EQ (log.gestures(), juce::StringArray ("b" + index, "e" + index));
        }

        const auto before = m.parameters().getParameterCopy (c.parameter).getValue();
        HostLog log (m.processor());
        label->setText ("fast", juce::sendNotificationSync);
        EXPECT_EQ (m.parameters().getParameterCopy (c.parameter).getValue(), before);
        EXPECT_TRUE (log.calls.isEmpty());

        m.drain();
        EXPECT_EQ (label->getText(), m.parameters().getValueText (c.parameter)) << "the model's text is back";
    }
}

TEST (LfoPage, ShapesAndSwitchesAreWrittenWithoutTheHost)
{
    for (auto page : { 4, 5 })
    {
        SCOPED_TRACE (page);
        ModulatorsRig m;
        m.showPage (page);
        auto& lfo = m.view.getLfoView();
        const auto offset = page == 4 ? 0 : 6;
        HostLog log (m.processor());

        lfo.getShapeButton (3).triggerClick();
        EditorRig::pumpMessages();
        EXPECT_EQ (m.parameters().getParameterCopy (34 + offset).getValue(), 3.0);

        lfo.getRandomPhaseButton().triggerClick();
        EditorRig::pumpMessages();
        EXPECT_EQ (m.parameters().getParameterCopy (39 + offset).getValue(), 1.0);

        lfo.getSyncButton().triggerClick();
        EditorRig::pumpMessages();
        EXPECT_EQ (m.parameters().getParameterCopy (38 + offset).getValue(), 1.0);
        EXPECT_TRUE (m.parameters().getParameterCopy (35 + offset).quantized) << "the rate snaps to note values";
        EXPECT_EQ (lfo.getUnitText(), "1 beat");

        EXPECT_TRUE (log.calls.isEmpty()) << "the host is not told: " << log.calls.joinIntoString (" ");

        // What came back shows on the page: the shape, and the rate as a note value.
        m.drain();
        EXPECT_EQ (lfo.getWaveShape(), 3);
        EXPECT_TRUE (lfo.getShapeButton (3).getToggleState());
        EXPECT_EQ (lfo.getShapeButton (0).getToggleState(), false);
        EXPECT_EQ (findChildNamed<juce::Label> (lfo.getRateKnob(), "Rate value")->getText(),
                   m.parameters().getValueText (35 + offset));

        lfo.getSyncButton().triggerClick();
        EditorRig::pumpMessages();
        EXPECT_FALSE (m.parameters().getParameterCopy (35 + offset).quantized);
        EXPECT_EQ (lfo.getUnitText(), "1 sec");

        // The other LFO is untouched.
        EXPECT_EQ (m.parameters().getParameterCopy (page == 4 ? 40 : 34).getValue(), 0.0);
    }
}

TEST (LfoPage, ThePreviewFollowsShapeRateAndPhase)
{
    ModulatorsRig m;
    auto& parameters = m.parameters();
    auto& lfo = m.view.getLfoView();
    const juce::Rectangle<float> area (0.0f, 0.0f, 200.0f, 100.0f);

    // A rate of 1 spans the area with one period: the sine's first peak is a quarter in.
    m.showPage (4);
    const auto sine = lfo.createPreview (area);
    EXPECT_TRUE (sine.contains (50.0f, 1.0f));
    EXPECT_FALSE (sine.contains (0.0f, 1.0f));
    EXPECT_GE (sine.getBounds().getBottom(), 100.0f);

    // Phase 0.25 shifts it left by a quarter period: the peak is at the left edge.
    parameters.setPlainValue (36, 0.25, true);
    m.drain();
    const auto shifted = lfo.createPreview (area);
    EXPECT_TRUE (shifted.contains (0.0f, 1.0f));
    EXPECT_FALSE (shifted.contains (50.0f, 1.0f));

    // A pulse of width 0 sits at the bottom but for its edges; of width 1 at the top.
    parameters.setPlainValue (34, 3.0, true);
    parameters.setPlainValue (36, 0.0, true);
    parameters.setPlainValue (37, 0.0, true);
    m.drain();
    EXPECT_FALSE (lfo.createPreview (area).contains (100.0f, 50.0f)) << "nothing under a wave at the bottom";

    parameters.setPlainValue (37, 1.0, true);
    m.drain();
    EXPECT_TRUE (lfo.createPreview (area).contains (100.0f, 50.0f)) << "all under a wave at the top";

    // A slow rate shifted by its phase still fills the area.
    parameters.setPlainValue (34, 0.0, true);
    parameters.setPlainValue (35, 0.02, true);
    parameters.setPlainValue (36, 0.5, true);
    m.drain();
    EXPECT_GE (lfo.createPreview (area).getBounds().getRight(), 200.0f);
}
