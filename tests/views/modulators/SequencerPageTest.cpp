// The sequencer page: its sliders, toggles, boxes and unit write the steps and parameters of
// the sequencer on show, and it shows what the model holds (its own copy of the steps).

#include "ModulatorsRig.h"
#include "rig/HostLog.h"

#include <gtest/gtest.h>

namespace
{
    struct SequencerPage
    {
        explicit SequencerPage (int page = 9) : sequencer (page - 8)
        {
            m.showPage (page);
        }

        SequencerStep modelStep (int step) const     { return m.parameters().getStep (sequencer, step); }
        double value (int seq1Parameter) const       { return m.parameters().getParameterCopy (seq1Parameter + 5 * sequencer).getValue(); }

        /** Shows the other page of 16 steps, as a click on the overview's right half does. */
        void showSecondHalf()
        {
            auto& overview = seq.getSwitch();
            seq.mouseUp (mouseEventOn (overview, { (float) overview.getWidth() - 2.0f, 2.0f }, {}));
        }

        ModulatorsRig m;
        SeqView& seq { m.view.getSeqView() };
        const int sequencer;
    };
}

TEST (SequencerPage, StepSlidersAndTogglesWriteTheStepsOfTheSequencerOnShow)
{
    SequencerPage s;
    HostLog log (s.m.processor());

    s.seq.getStepSlider (3).setValue (0.4, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (s.modelStep (3).hi, 0.4f);
    EXPECT_FALSE (s.modelStep (3).isRndRange);
    EXPECT_FLOAT_EQ (s.seq.getSteps()[3].hi, 0.4f) << "the overview's copy follows";
    EXPECT_EQ (s.m.parameters().getStep (0, 3).hi, SequencerStep().hi) << "Seq 1 untouched";

    // The toggles of steps 0, 10, 20 and 30 turn them into ranges, on either page of 16.
    for (auto step : { 0, 10, 20, 30 })
    {
        SCOPED_TRACE (step);

        if (step >= 16)
            s.showSecondHalf();

        const auto index = step % 16;
        ASSERT_EQ (s.seq.getStepToggle (index).getName(), juce::String (step));
        s.seq.getStepToggle (index).triggerClick();
        EditorRig::pumpMessages();

        const auto stored = s.modelStep (step);
        EXPECT_TRUE (stored.isRndRange);

        auto& slider = s.seq.getStepSlider (index);
        ASSERT_TRUE (slider.isTwoValue());
        EXPECT_FLOAT_EQ ((float) slider.getMinValue(), stored.lo);
        EXPECT_FLOAT_EQ ((float) slider.getMaxValue(), stored.hi);

        // Its two ends are the range's low and high values.
        slider.setMinAndMaxValues (0.2, 0.7, juce::sendNotificationSync);
        EXPECT_FLOAT_EQ (s.modelStep (step).lo, 0.2f);
        EXPECT_FLOAT_EQ (s.modelStep (step).hi, 0.7f);
        EXPECT_TRUE (s.modelStep (step).isRndRange);
    }

    // And off again: a single value.
    s.seq.getStepToggle (14).triggerClick();
    EditorRig::pumpMessages();
    EXPECT_FALSE (s.modelStep (30).isRndRange);
    EXPECT_FALSE (s.seq.getStepSlider (14).isTwoValue());

    EXPECT_TRUE (log.calls.isEmpty()) << "steps are no host parameters";
}

TEST (SequencerPage, TheLengthGreysOutTheStepsPastIt)
{
    SequencerPage s (10);
    s.seq.getNumStepsBox().setValue (5.0, juce::sendNotificationSync);
    EXPECT_EQ (s.value (58), 5.0);

    s.m.drain();
    EXPECT_EQ (s.seq.getNumStepsShown(), 5);

    for (int i = 0; i < s.seq.getNumSliders(); ++i)
        EXPECT_EQ (s.seq.getStepSlider (i).isEnabled(), i < 5) << i;

    EXPECT_TRUE (s.seq.getStepToggle (12).isEnabled()) << "toggles stay usable";
}

TEST (SequencerPage, TheUnitAndTheStepTimeGoToTheirParametersAndShowingThemWritesNothing)
{
    SequencerPage s (8);
    auto& box = s.seq.getStepTimeBox();
    auto& unit = s.seq.getUnitCombo();

    // Grains: the box is the grains per step.
    box.setValue (4.0, juce::sendNotificationSync);
    EXPECT_EQ (s.value (61), 4.0);

    // Beats: the box widens at once, the model says "beats" and its time per step comes back.
    s.m.parameters().setPlainValue (62, 0.5, false);
    unit.setSelectedId (3, juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ (box.getMinimum(), 0.0625);
    EXPECT_EQ (s.value (59), 0.0);
    EXPECT_EQ (s.value (60), 1.0);

    s.m.drain();
    EXPECT_EQ (unit.getSelectedId(), 3);
    EXPECT_EQ (box.getDisplayText(), "0.500");

    box.setValue (2.25, juce::sendNotificationSync);
    EXPECT_EQ (s.value (62), 2.25);
    EXPECT_EQ (s.value (61), 4.0);

    // A record of the grains per step, while seconds or beats show, leaves the box alone; a
    // record of the time per step shows without going back into the model.
    auto grains = s.m.displayOf (61);
    grains.value = 9.0;
    s.m.view.parameterChanged (grains);
    EXPECT_DOUBLE_EQ (box.getValue(), 2.25);

    auto time = s.m.displayOf (62);
    time.value = 3.0;
    s.m.view.parameterChanged (time);
    EditorRig::pumpMessages();
    EXPECT_DOUBLE_EQ (box.getValue(), 3.0);
    EXPECT_EQ (s.value (62), 2.25) << "shown, not written back";

    // Seconds.
    unit.setSelectedId (2, juce::sendNotificationSync);
    s.m.drain();
    EXPECT_EQ (unit.getSelectedId(), 2);
    EXPECT_EQ (s.value (59), 0.0);
    EXPECT_EQ (s.value (60), 0.0);

    // Grains again: whole numbers.
    unit.setSelectedId (1, juce::sendNotificationSync);
    s.m.drain();
    EXPECT_EQ (unit.getSelectedId(), 1);
    EXPECT_DOUBLE_EQ (box.getMinimum(), 1.0);
    EXPECT_EQ (box.getDisplayText(), "4");
}

TEST (SequencerPage, RangeStepsShowBothEndsInOrder)
{
    SequencerPage s (8);

    auto lists = s.m.parameters().getStepLists();
    lists[0][0] = { 0.1f, 0.0f, true };
    s.m.view.setSequenceSteps (lists);
    ASSERT_DOUBLE_EQ (s.seq.getStepSlider (0).getMaxValue(), 0.1f);

    // Above the old range: the minimum would be clamped to the old maximum if set alone.
    lists[0][0] = { 0.9f, 0.5f, true };
    s.m.view.setSequenceSteps (lists);
    EXPECT_FLOAT_EQ ((float) s.seq.getStepSlider (0).getMinValue(), 0.5f);
    EXPECT_FLOAT_EQ ((float) s.seq.getStepSlider (0).getMaxValue(), 0.9f);

    // From outside, the two ends may come swapped: they are shown in order.
    lists[0][1] = { 0.3f, 0.6f, true };
    s.m.view.setSequenceSteps (lists);
    EXPECT_FLOAT_EQ ((float) s.seq.getStepSlider (1).getMinValue(), 0.3f);
    EXPECT_FLOAT_EQ ((float) s.seq.getStepSlider (1).getMaxValue(), 0.6f);

    // Showing writes nothing back.
    EXPECT_FALSE (s.m.parameters().getStep (0, 0).isRndRange);
}

TEST (SequencerPage, APresetLoadWhileThePageIsOpenShowsTheNewSteps)
{
    SequencerPage s (9);
    auto& parameters = s.m.parameters();
    parameters.setStep (1, 7, { 0.125f, 0.0f, false });
    parameters.setPlainValue (63, 12.0, false);

    juce::MemoryBlock saved;
    s.m.processor().getStateInformation (saved);

    parameters.setStep (1, 7, { 0.875f, 0.0f, false });
    parameters.setPlainValue (63, 32.0, false);
    s.m.showPage (9);
    ASSERT_FLOAT_EQ (s.seq.getSteps()[7].hi, 0.875f);

    s.m.processor().setStateInformation (saved.getData(), (int) saved.getSize());
    s.m.processor().dispatchPendingMessages();
    s.m.drain();

    EXPECT_FLOAT_EQ (s.seq.getSteps()[7].hi, 0.125f);
    EXPECT_FLOAT_EQ ((float) s.seq.getStepSlider (7).getValue(), 0.125f);
    EXPECT_EQ (s.seq.getNumStepsShown(), 12);
}

TEST (SequencerPage, AllStepsOnOnePageAfterAnAltOrCtrlClick)
{
    for (auto modifier : { juce::ModifierKeys::altModifier, juce::ModifierKeys::ctrlModifier })
    {
        SCOPED_TRACE (modifier);
        SequencerPage s (11);
        auto& overview = s.seq.getSwitch();
        s.seq.mouseUp (mouseEventOn (overview, { 4.0f, 4.0f }, juce::ModifierKeys (modifier)));

        ASSERT_EQ (s.seq.getNumSliders(), 32);
        EXPECT_EQ (s.seq.getNumPages(), 1);
        EXPECT_EQ (overview.getNumPages(), 1);
        EXPECT_EQ (overview.getShownPage(), 0);

        // Every toggle still writes its own step.
        for (int step = 0; step < 32; ++step)
        {
            s.seq.getStepToggle (step).setToggleState (true, juce::sendNotificationSync);
            ASSERT_TRUE (s.modelStep (step).isRndRange) << step;
        }

        s.seq.getStepSlider (31).setMinValue (0.5, juce::sendNotificationSync);
        EXPECT_FLOAT_EQ (s.modelStep (31).lo, 0.5f);

        // And back to two pages of 16.
        s.seq.mouseUp (mouseEventOn (overview, { 4.0f, 4.0f }, juce::ModifierKeys (modifier)));
        EXPECT_EQ (s.seq.getNumSliders(), 16);
        EXPECT_TRUE (s.seq.getStepSlider (15).isTwoValue());
    }
}

TEST (SequencerPage, ThePlayingStepIsMarkedOnlyOnItsPage)
{
    SequencerPage s (9);
    const auto slot = s.m.processor().getCurrentSlot();

    s.m.window.showPlayingStep (slot, 1, 3);
    EXPECT_EQ (s.seq.getPlayingIndex(), 3);

    s.showSecondHalf();
    s.m.window.showPlayingStep (slot, 1, 3);
    EXPECT_EQ (s.seq.getPlayingIndex(), -1) << "on the other page";

    s.m.window.showPlayingStep (slot, 1, 16);
    EXPECT_EQ (s.seq.getPlayingIndex(), 0);

    s.m.window.showPlayingStep (slot, 2, 20);
    s.m.window.showPlayingStep ((slot + 1) % 8, 1, 21);
    EXPECT_EQ (s.seq.getPlayingIndex(), 0) << "another sequencer's or slot's step";
}

TEST (SequencerPageOnScreen, DrawingAcrossTheStepsSetsEachStepPassed)
{
    if (! DesktopWindow::isAvailable())
        GTEST_SKIP() << "no display";

    SequencerPage s (8);

    // Step 7 is a range from 0.1 to 0.9: the sweep moves its nearer end.
    auto lists = s.m.parameters().getStepLists();
    lists[0][7] = { 0.9f, 0.1f, true };
    s.m.parameters().setStep (0, 7, lists[0][7]);
    s.m.view.setSequenceSteps (lists);

    DesktopWindow desktop (s.m.window, { 500, 420 });
    ASSERT_NE (s.m.window.getPeer(), nullptr);

    const juce::ModifierKeys left (juce::ModifierKeys::leftButtonModifier), none;
    auto& first = s.seq.getStepSlider (4);

    auto at = [&] (int index, float level)
    {
        auto& slider = s.seq.getStepSlider (index);
        const auto y = (float) slider.getPositionOfValue (level);
        return s.m.window.getLocalPoint (&slider, juce::Point<float> ((float) slider.getWidth() * 0.5f, y));
    };

    desktop.mouse (at (4, 0.5f), none);
    desktop.mouse (at (4, 0.5f), left);
    desktop.mouse (at (4, 0.3f), left);
    const auto held = first.getValue();
    EXPECT_NEAR (held, 0.3, 0.05) << "dragged on its own first";

    const float levels[] = { 0.9f, 0.2f, 0.75f, 0.4f, 0.8f };

    for (int i = 0; i < 5; ++i)
        desktop.mouse (at (5 + i, levels[i]), left);

    desktop.mouse (at (9, levels[4]), none);
    EditorRig::pumpMessages();

    for (auto i : { 0, 1, 3, 4 })
        EXPECT_NEAR (s.modelStep (5 + i).hi, levels[i], 0.05) << "step " << 5 + i;

    EXPECT_NEAR (s.modelStep (7).hi, 0.75f, 0.05) << "the range's upper end, nearer to the pointer";
    EXPECT_FLOAT_EQ (s.modelStep (7).lo, 0.1f);
    EXPECT_TRUE (s.modelStep (7).isRndRange);

    EXPECT_DOUBLE_EQ (first.getValue(), held) << "the first keeps what it had when the pointer left it";
    EXPECT_FLOAT_EQ (s.modelStep (4).hi, (float) held);
}
