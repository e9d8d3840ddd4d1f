// The Position page on the real window: looper, grain scaling and position-lock setup, each
// widget to the model and the model back to the widget.

#include "rig/EditorRig.h"

#include "rig/HostLog.h"
#include "rig/ManualClock.h"

#include "controllers/ControllerSet.h"
#include "position/PositionTab.h"

#include <gtest/gtest.h>

namespace
{
    struct PositionRig
    {
        PositionRig()
            : window (rig.openEditor()),
              tab (window.getSlotTabs().getPositionTab()),
              parameters (*rig.processor().getSlotParameters (0))
        {
            window.getSlotTabs().getTab (2).triggerClick();
            EditorRig::pumpMessages();
            host.calls.clear();
        }

        double value (int parameter) const  { return parameters.getParameterCopy (parameter).getValue(); }

        void refresh()
        {
            rig.processor().sendChangeMessage();
            rig.processor().dispatchPendingMessages();
        }

        /** Sets a parameter as a host would and lets the window's tick show it. */
        void setFromHost (int parameter, double plainValue)
        {
            rig.processor().setParameterValueNotifyingHost (parameter, plainValue);
            rig.drain();
        }

        void typeInto (juce::Label& label, const juce::String& text)
        {
            label.setText (text, juce::sendNotificationSync);
            EditorRig::pumpMessages();
        }

        EditorRig rig;
        MainPlugWindow& window;
        PositionTab& tab;
        SlotParameters& parameters;
        HostLog host { rig.processor() };
    };

    juce::Label& textOf (juce::Component& box)
    {
        for (auto* child : box.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
                return *label;

        throw std::logic_error ("no label");
    }
}

TEST (LooperView, BoxesAndUnitSetTheLooperAndDisplaysShowIt)
{
    PositionRig p;
    auto& looper = p.tab.getLooperView();

    // Typed values are limited to the boxes' ranges, which are the parameters' own, and each is
    // one gesture.
    const std::tuple<NumberBox*, int, const char*, double> typed[] = {
        { &looper.getAmountBox(), 83, "150", 100.0 }, { &looper.getAmountBox(), 83, "42.5", 42.5 },
        { &looper.getSpeedBox(), 82, "-12", -10.0 }, { &looper.getSpeedBox(), 82, "9.5", 9.5 },
        { &looper.getSpeedBox(), 82, "fast", 9.5 },
    };

    for (auto [box, parameter, text, expected] : typed)
    {
        SCOPED_TRACE (text);
        p.host.calls.clear();
        p.typeInto (textOf (*box), text);
        EXPECT_NEAR (p.value (parameter), expected, 1e-4);
        EXPECT_TRUE (p.host.gesturesBalanced());
    }

    // The unit list's ids are hash codes; parameter 84 gets the position 0-3.
    auto& units = looper.getUnitList();
    EXPECT_NE (units.getItemId (0), 1);
    units.setSelectedId (LooperView::unitItemId (3), juce::sendNotificationSync);
    EXPECT_NEAR (p.value (84), 3.0, 1e-4);
    units.setSelectedId (LooperView::unitItemId (1), juce::sendNotificationSync);
    EXPECT_NEAR (p.value (84), 1.0, 1e-4);

    // From the model: a host (or a preset) changes them, the tick shows them.
    p.setFromHost (83, 12.25);
    p.setFromHost (82, -3.5);
    p.setFromHost (84, 3.0);
    EXPECT_NEAR (looper.getAmountBox().getValue(), 12.25, 1e-4);
    EXPECT_EQ (looper.getAmountBox().getDisplayText(), "12.25%");
    EXPECT_NEAR (looper.getSpeedBox().getValue(), -3.5, 1e-4);
    EXPECT_EQ (units.getText(), "secs / beat");
}

TEST (PitchLengthLink, KnobsAndStagesSetTheScalingAndDisplaysShowIt)
{
    PositionRig p;
    auto& link = p.tab.getPitchLengthLink();
    auto& pitch = link.getPitchKnob();
    auto& rate = link.getRateKnob();

    EXPECT_EQ (pitch.getValue(), 0.5);

    pitch.getSlider().setValue (0.75, juce::sendNotificationSync);
    EXPECT_NEAR (p.value (10), 1.5, 1e-4);      // -3 .. 3

    // Typed into the value label: its leading number in real units; no number, no change.
    auto* rateLabel = findChildNamed<juce::Label> (rate, "Rate value");
    ASSERT_NE (rateLabel, nullptr);
    p.typeInto (*rateLabel, "2.5 and more");
    EXPECT_NEAR (p.value (11), 2.5, 1e-4);
    p.rig.drain();
    const auto shown = rateLabel->getText();
    p.typeInto (*rateLabel, "lots");
    EXPECT_NEAR (p.value (11), 2.5, 1e-4);
    p.rig.drain();
    EXPECT_EQ (rateLabel->getText(), shown) << "the refused text gives way to the value";

    // A double click, or an Alt-click, returns a knob to its centre.
    auto& controller = *ControllerSet::of (p.rig.processor())->pitchLengthController;
    controller.mouseUp (mouseEventOn (pitch.getSlider(), {}, juce::ModifierKeys::leftButtonModifier, 2));
    EditorRig::pumpMessages();
    EXPECT_NEAR (p.value (10), 0.0, 1e-4);
    controller.mouseUp (mouseEventOn (rate.getSlider(), {},
                                      juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier)));
    EditorRig::pumpMessages();
    EXPECT_NEAR (p.value (11), 0.0, 1e-4);

    link.getStageList().setSelectedId (1, juce::sendNotificationSync);
    EXPECT_NEAR (p.value (12), 0.0, 1e-4);
    link.getStageList().setSelectedId (4, juce::sendNotificationSync);
    EXPECT_NEAR (p.value (12), 3.0, 1e-4);
    EXPECT_TRUE (p.host.gesturesBalanced());

    p.setFromHost (12, 2.0);
    p.setFromHost (10, -1.5);
    EXPECT_EQ (link.getStageList().getText(), "Sustain");
    EXPECT_NEAR (pitch.getValue(), 0.25, 1e-6);

    // Nothing can be routed to these knobs.
    const juce::DragAndDropTarget::SourceDetails drag (juce::var (ModSourceId::lfo1), &pitch, {});
    EXPECT_FALSE (pitch.isInterestedInDragSource (drag));
    EXPECT_FALSE (rate.isInterestedInDragSource (drag));
}

TEST (PosLockSetup, DeleteAllNeedsTwoClicksAndDisarmsOnSlotChangeOrTimeout)
{
    ManualClock clock;
    PositionRig p;
    auto& setup = p.tab.getPosLockSetup();
    auto& button = setup.getDeleteButton();

    auto giveLocks = [&p] (int slot)
    {
        p.rig.processor().getSlotParameters (slot)->setQuanta (0, { 0.25, 0.5 }, {});
    };

    auto locksOf = [&p] (int slot) { return p.rig.processor().getSlotParameters (slot)->getParameterCopy (0).getQuanta().size(); };

    giveLocks (0);

    // One click arms only; the second deletes and disarms.
    button.triggerClick();
    EditorRig::pumpMessages();
    EXPECT_TRUE (setup.isArmed());
    EXPECT_EQ (button.getButtonText(), "confirm?");
    EXPECT_EQ (locksOf (0), 2u);

    button.triggerClick();
    EditorRig::pumpMessages();
    EXPECT_FALSE (setup.isArmed());
    EXPECT_EQ (button.getButtonText(), "delete all");
    EXPECT_EQ (locksOf (0), 0u);

    // Armed on one slot, then another slot is shown: the next click only arms again.
    giveLocks (0);
    giveLocks (1);
    button.triggerClick();
    EditorRig::pumpMessages();
    ASSERT_TRUE (setup.isArmed());
    p.rig.processor().setCurrentSlot (1);
    p.rig.processor().dispatchPendingMessages();
    EXPECT_FALSE (setup.isArmed());
    EXPECT_FALSE (button.getToggleState());

    button.triggerClick();
    EditorRig::pumpMessages();
    EXPECT_EQ (locksOf (0), 2u);
    EXPECT_EQ (locksOf (1), 2u);

    // Left armed, it gives up after three seconds, counted from the click that armed it.
    clock.advance (PosLockSetup::armedMs - 1);
    EXPECT_TRUE (setup.isArmed());
    EXPECT_EQ (button.getButtonText(), "confirm?");

    clock.advance (1.0);
    EXPECT_FALSE (setup.isArmed());
    EXPECT_FALSE (button.getToggleState());
    EXPECT_EQ (button.getButtonText(), "delete all");
    EXPECT_EQ (locksOf (1), 2u);

    // The next click only arms again, and a confirming one just inside the three seconds deletes.
    button.triggerClick();
    EditorRig::pumpMessages();
    EXPECT_TRUE (setup.isArmed());
    EXPECT_EQ (locksOf (1), 2u);

    clock.advance (PosLockSetup::armedMs - 1);
    button.triggerClick();
    EditorRig::pumpMessages();
    EXPECT_EQ (locksOf (1), 0u);
    EXPECT_FALSE (setup.isArmed());
    EXPECT_EQ (button.getButtonText(), "delete all");
}

TEST (PosLockSetup, TheSwitchTheHandleAndTheirHelp)
{
    PositionRig p;
    auto& setup = p.tab.getPosLockSetup();
    auto& lockSwitch = setup.getLockSwitch();

    lockSwitch.triggerClick();
    EditorRig::pumpMessages();
    EXPECT_TRUE (p.parameters.getParameterCopy (0).quantized);

    // The switch shows the slot's flag on every refresh.
    p.parameters.setQuantized (0, false);
    p.refresh();
    EXPECT_FALSE (lockSwitch.getToggleState());
    p.rig.processor().getSlotParameters (2)->setQuantized (0, true);
    p.rig.processor().setCurrentSlot (2);
    p.rig.processor().dispatchPendingMessages();
    EXPECT_TRUE (lockSwitch.getToggleState());

    // The handle drags source 8 and is no switch.
    auto& handle = setup.getDragHandle();
    EXPECT_EQ (handle.getSourceId(), ModSourceId::positionLockHandle);
    EXPECT_TRUE (handle.isDraggable());
    handle.triggerClick();
    EditorRig::pumpMessages();
    EXPECT_FALSE (handle.getToggleState());

    // The help names both clicks that add a lock on the waveform, as the lock layer's tooltip
    // does: window managers often take Alt-click.
    juce::StringArray help;

    for (auto* name : { "0", "1", "2" })
    {
        auto* line = findChildNamed<juce::Label> (setup, name);
        ASSERT_NE (line, nullptr) << name;
        help.add (line->getText());
    }

    const auto text = help.joinIntoString (" ");
    EXPECT_TRUE (text.containsIgnoreCase ("Alt") && text.containsIgnoreCase ("Ctrl-click")) << text;
}

TEST (PositionTab, Pictures)
{
    PositionRig p;
    const auto unedited = p.rig.takePictures();
    p.setFromHost (83, 35.0);
    p.setFromHost (82, 1.25);
    p.setFromHost (84, 1.0);
    p.setFromHost (10, 1.0);
    p.setFromHost (12, 3.0);
    p.tab.getPosLockSetup().getLockSwitch().triggerClick();
    p.tab.getPosLockSetup().getDeleteButton().triggerClick();
    EditorRig::pumpMessages();
    const auto edited = p.rig.takePictures();
    EXPECT_TRUE (EditorRig::differ (edited, unedited));
    EXPECT_TRUE (EditorRig::writePictures ("position-edited", edited));
}
