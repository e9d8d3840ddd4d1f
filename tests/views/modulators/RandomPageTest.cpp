// The random page: knobs reach the host, the two switches are written straight into the
// slot, for Rnd 1 or Rnd 2 as the page shows; the distribution follows the model.

#include "ModulatorsRig.h"
#include "rig/HostLog.h"

#include <gtest/gtest.h>

// Works the page's widgets and reads the result from the model, with a HostLog recording what the
// host is told. Knobs are moved between a drag start and a drag end and must leave one gesture in
// the log, while switches are clicked and must leave none. In the other direction, values written
// to the model or records given to the view must show on the page.
TEST (RandomPage, EachWidgetChangesItsParameterOfTheSourceOnShow)
{
    struct Case
    {
        int page;
        const char* widget;
        int parameter;
        bool throughTheHost;
    };

    // Rnd 2's parameters are Rnd 1's plus 6: Mean is 46 and 52, Impulse 48 and 54.
    const Case cases[] = {
        { 6, "Mean", 46, true }, { 6, "Spread", 47, true }, { 6, "Frequency", 50, true },
        { 6, "Impulse", 48, false }, { 6, "Don't repeat", 49, false },
        { 7, "Mean", 52, true }, { 7, "Frequency", 56, true }, { 7, "Impulse", 54, false }, { 7, "Don't repeat", 55, false },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.page) + " " + c.widget);
        // A new editor for each case, so no change carries over. The log starts after the page is
        // shown and holds only what the widget causes.
        ModulatorsRig m;
        m.showPage (c.page);
        auto& rnd = m.view.getRndView();
        const auto before = m.parameters().getNormalisedValue (c.parameter);
        HostLog log (m.processor());

        if (c.throughTheHost)
        {
            auto& knob = juce::String (c.widget) == "Mean" ? rnd.getMeanKnob()
                       : juce::String (c.widget) == "Spread" ? rnd.getSpreadKnob() : rnd.getFrequencyKnob();
            auto& controller = *m.controllers.rndViewController;
            controller.sliderDragStarted (&knob.getSlider());
            // The slider holds the normalised value, so 0.375 suits every knob whatever its plain
            // range. The synchronous notification puts it in the model before the checks.
            knob.getSlider().setValue (0.375, juce::sendNotificationSync);
            controller.sliderDragEnded (&knob.getSlider());

            EXPECT_NEAR (m.parameters().getNormalisedValue (c.parameter), 0.375, 1e-6);
            // The host counts 85 parameters per slot: parameter 46 of slot 1 would be 85 + 46 =
            // 131.
            const auto index = juce::String (m.hostIndex (c.parameter));
            EXPECT_EQ (log.gestures(), juce::StringArray ("b" + index, "e" + index));
        }
        else
        {
            auto& toggle = juce::String (c.widget) == "Impulse" ? rnd.getImpulseButton() : rnd.getDontRepeatButton();
            // Read before the click, so the test holds whichever way the switch starts.
            const auto wasOn = toggle.getToggleState();
            toggle.triggerClick();
            EditorRig::pumpMessages();

            EXPECT_EQ (m.parameters().getParameterCopy (c.parameter).getValue(), wasOn ? 0.0 : 1.0);
            EXPECT_NE (m.parameters().getNormalisedValue (c.parameter), before);
            EXPECT_TRUE (log.calls.isEmpty()) << "the host is not told";

            // Shown back through the display record.
            toggle.setToggleState (wasOn, juce::dontSendNotification);
            m.drain();
            EXPECT_EQ (toggle.getToggleState(), ! wasOn);
        }
    }
}

TEST (RandomPage, ThePageShowsTheModelsValues)
{
    ModulatorsRig m;
    auto& parameters = m.parameters();
    auto& rnd = m.view.getRndView();

    parameters.setPlainValue (52, 0.2, false);
    parameters.setPlainValue (53, 0.4, false);
    parameters.setPlainValue (56, 1.0, false);
    m.showPage (7);

    EXPECT_FLOAT_EQ (rnd.getMean(), 0.2f);
    EXPECT_FLOAT_EQ (rnd.getSpread(), 0.4f);
    // The knob holds the normalised position, while getMean() above gives the plain value.
    EXPECT_NEAR (rnd.getMeanKnob().getValue(), parameters.getNormalisedValue (52), 1e-6);
    EXPECT_EQ (findChildNamed<juce::Label> (rnd.getFrequencyKnob(), "Frequency value")->getText(), "rnd grns")
        << "a new value every grain";

    // The page stays open this time, so the drain alone must bring the new text.
    parameters.setPlainValue (56, 4.0, true);
    m.drain();
    EXPECT_EQ (findChildNamed<juce::Label> (rnd.getFrequencyKnob(), "Frequency value")->getText(), "4 grns");

    // The units have no widget here.
    const auto picture = rnd.createComponentSnapshot (rnd.getLocalBounds());
    // 57 is the last of Rnd 2's parameters, so the record does belong to the page on show, yet
    // must change nothing on it.
    auto units = m.displayOf (57);
    units.value = 2.0;
    units.text = "2";
    m.view.parameterChanged (units);
    const auto after = rnd.createComponentSnapshot (rnd.getLocalBounds());

    // Every third pixel each way is compared, and the first difference ends the test.
    for (int y = 0; y < picture.getHeight(); y += 3)
        for (int x = 0; x < picture.getWidth(); x += 3)
            ASSERT_EQ (picture.getPixelAt (x, y), after.getPixelAt (x, y)) << x << ", " << y;
}
