/*
 * Tests a step sequencer that moves on either by grains, through advancePerGrain(), or by elapsed
 * time, through tick() at the control rate. The tests choose the mode and the step length, call
 * reset() where they need a defined start, and then watch the current step and its value. Others
 * check the guards on settings, the step positions posted to a queue for the editor, and the
 * copying of settings to a second sequencer. The fixture gives each step its own value, so a value
 * also tells which step it came from.
 */
#include <gtest/gtest.h>

#include "modulation/StepSequencer.h"

#include <cmath>
#include <set>

namespace
{
    constexpr double controlRate = 44100.0 / 64.0;

    class StepSequencerTest : public ::testing::Test
    {
    protected:
        StepSequencerTest() : sequencer (2, &queues)
        {
            // At this rate a tick lasts 64 / 44100 s, about 1.45 ms, which the expected tick
            // numbers below rely on.
            sequencer.setControlRate (controlRate);

            for (int i = 0; i < StepSequencer::maxSteps; ++i)
                sequencer.setStep (i, { (float) i / 32.0f, 0.0f, false });
        }

        // The ticks at which the current step changes.
        std::vector<int> stepTicks (int ticks)
        {
            // Counting starts at 1 from wherever the sequencer stands, so call reset() first to
            // measure from the beginning of a step.
            std::vector<int> result;
            auto step = sequencer.getCurrentStep();

            for (int t = 1; t <= ticks; ++t)
            {
                sequencer.tick();

                if (sequencer.getCurrentStep() != step)
                    result.push_back (t);

                step = sequencer.getCurrentStep();
            }

            return result;
        }

        // Must stay declared before sequencer, which is given its address and may use it during
        // its lifetime.
        EngineEventQueues queues;
        StepSequencer sequencer;
    };
}

TEST_F (StepSequencerTest, StepsByGrain)
{
    sequencer.setStepByGrain (true);
    sequencer.setNumSteps (4);
    sequencer.setGrainsPerStep (2);
    sequencer.reset();

    // Starts with the step before any grain. Two grains per step and four steps make eight grains
    // one full round, which ends on step 0 again.
    std::vector<int> seen { sequencer.getCurrentStep() };

    for (int grain = 0; grain < 8; ++grain)
    {
        sequencer.advancePerGrain();
        seen.push_back (sequencer.getCurrentStep());
        EXPECT_FLOAT_EQ (sequencer.getValue(), sequencer.getStep (sequencer.getCurrentStep()).hi);
    }

    EXPECT_EQ (seen, (std::vector<int> { 0, 0, 1, 1, 2, 2, 3, 3, 0 }));

    // Ticks do not step a grain-stepped sequencer.
    EXPECT_TRUE (stepTicks (2000).empty());
}

TEST_F (StepSequencerTest, StepsByTime)
{
    // firstTick is the first whole tick past the step length. A step of 0.25 s lasts 0.25 *
    // 689.0625 = 172.27 ticks, hence 173, and 0.5 s lasts 344.53 ticks, hence 345. With sync on,
    // the length is beats divided by tempo, so 0.5 beats at 1 beat per second is 0.5 s.
    struct Case { double timePerStep; bool sync; double tempo; int firstTick; };

    const Case cases[] = {
        { 0.25, false, 2.0, 173 },   // elapsed first above 0.25 s
        { 0.5,  false, 2.0, 345 },
        { 1.0,  true,  2.0, 345 },   // one beat at 2 beats per second
        { 1.0,  true,  4.0, 173 },
        { 0.5,  true,  1.0, 345 },
        { 0.5,  true,  0.0, 173 },   // a tempo below 0.01 counts as 2
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.timePerStep) + (c.sync ? " beats at " : " s at ") + juce::String (c.tempo));
        sequencer.setStepByGrain (false);
        sequencer.setTimePerStep (c.timePerStep);
        sequencer.setTempoSync (c.sync);
        sequencer.setTempo (c.tempo);
        sequencer.reset();

        const auto ticks = stepTicks (4000);
        ASSERT_GE (ticks.size(), 3u);
        EXPECT_EQ (ticks[0], c.firstTick);

        // Later steps keep the same spacing to within a tick.
        const auto spacing = sequencer.getStepLength() * controlRate;

        // The spacing is a fraction, such as 172.27 ticks, while steps change on whole ticks, so a
        // gap may differ from it by up to one.
        for (size_t i = 1; i < ticks.size(); ++i)
            EXPECT_NEAR (ticks[i] - ticks[i - 1], spacing, 1.0);
    }
}

TEST_F (StepSequencerTest, TempoChangeTakesEffectWithinTheStep)
{
    sequencer.setStepByGrain (false);
    sequencer.setTempoSync (true);
    sequencer.setTimePerStep (1.0);
    sequencer.setTempo (1.0);
    sequencer.reset();

    for (int t = 0; t < 200; ++t)   // 0.29 s of a 1 s step
        sequencer.tick();

    EXPECT_EQ (sequencer.getCurrentStep(), 0);

    sequencer.setTempo (4.0);       // a step is now 0.25 s, already exceeded
    // The time already spent in the step is kept and compared with the new length. A length fixed
    // when the step began would hold step 0 until about tick 690.
    sequencer.tick();
    EXPECT_EQ (sequencer.getCurrentStep(), 1);
}

TEST_F (StepSequencerTest, RandomRangeStepsDrawBetweenLoAndHi)
{
    // Both steps draw at random, so no fixed value is mixed into the set.
    sequencer.setStep (0, { 1.0f, 0.5f, true });
    sequencer.setStep (1, { 1.0f, 0.5f, true });
    sequencer.setNumSteps (2);
    sequencer.setStepByGrain (true);
    sequencer.reset();

    std::set<float> values;

    for (int grain = 0; grain < 50; ++grain)
    {
        sequencer.advancePerGrain();
        const auto v = sequencer.getValue();
        EXPECT_GE (v, 0.5f);
        EXPECT_LE (v, 1.0f);
        values.insert (v);
    }

    // A fixed value per step would leave at most two distinct values; the margin below 50 allows
    // for repeats.
    EXPECT_GT (values.size(), 40u);
}

TEST_F (StepSequencerTest, CountsAndStepsAreHeldInRange)
{
    struct Case { int requested, numSteps; };

    // Counts below 1 are raised to 1, and those above are cut to the 32 steps that exist.
    for (const auto& c : { Case { 0, 1 }, Case { -3, 1 }, Case { 40, 32 }, Case { 7, 7 } })
    {
        sequencer.setNumSteps (c.requested);
        EXPECT_EQ (sequencer.getNumSteps(), c.numSteps);
    }

    // A grain count of 0 steps every grain rather than dividing by zero.
    sequencer.setNumSteps (4);
    sequencer.setGrainsPerStep (0);
    sequencer.setStepByGrain (true);
    sequencer.reset();
    sequencer.advancePerGrain();
    EXPECT_EQ (sequencer.getCurrentStep(), 1);

    const auto stamp = sequencer.getChangeStamp();
    // Valid indices are 0 to 31, so 32 is one too many. These two edits and the one that is not a
    // number must leave both the steps and the stamp as they were.
    sequencer.setStep (32, { 0.3f, 0.1f, false });
    sequencer.setStep (-1, { 0.3f, 0.1f, false });
    sequencer.setStep (3, { std::nanf (""), 0.1f, false });
    EXPECT_EQ (sequencer.getChangeStamp(), stamp);
    EXPECT_FLOAT_EQ (sequencer.getStep (3).hi, 3.0f / 32.0f);

    // A rate of 0 or not a number is refused and the earlier rate stays in use.
    sequencer.setControlRate (0.0);
    sequencer.setControlRate (std::nan (""));
    EXPECT_EQ (sequencer.getControlRate(), controlRate);

    sequencer.setTimePerStep (std::nan (""));
    EXPECT_TRUE (std::isfinite (sequencer.getStepLength()));
}

TEST_F (StepSequencerTest, PostsPositionsOnlyWhenAskedAndTheEditorIsOpen)
{
    StepPosition position;
    // Clears positions that may have been posted earlier, so that the pops below see only what
    // this test causes.
    while (queues.stepPositions.pop (position)) {}

    sequencer.setSlotNumber (5);
    sequencer.setStepByGrain (true);
    sequencer.reset();
    EXPECT_FALSE (queues.stepPositions.pop (position));

    sequencer.setPostPositions (true);
    sequencer.advancePerGrain();
    // One grain has taken the sequencer from step 0 to 1. The 2 is the number the fixture passed
    // to its constructor, and the 5 is the slot set above.
    ASSERT_TRUE (queues.stepPositions.pop (position));
    EXPECT_EQ (position.sequencer, 2);
    EXPECT_EQ (position.step, 1);
    EXPECT_EQ (position.slot, 5);

    // Posting is still switched on, so a closed editor alone must be enough to stop it.
    queues.editorOpen = 0;
    sequencer.advancePerGrain();
    EXPECT_FALSE (queues.stepPositions.pop (position));

    // A sequencer may have no queues. With posting switched on, reset() must cope with the null
    // pointer, and reaching the end is the whole check.
    StepSequencer withoutQueues (0, nullptr);
    withoutQueues.setPostPositions (true);
    withoutQueues.reset();
}

TEST_F (StepSequencerTest, CopySettingsTakesStepsOnlyWhenTheyChanged)
{
    StepSequencer voiceSide (2, nullptr);
    voiceSide.copySettings (sequencer);
    // The stamp is copied along with the steps, so equal stamps show that the copy is up to date.
    EXPECT_EQ (voiceSide.getChangeStamp(), sequencer.getChangeStamp());
    EXPECT_FLOAT_EQ (voiceSide.getStep (5).hi, 5.0f / 32.0f);
    EXPECT_EQ (voiceSide.getControlRate(), controlRate);

    sequencer.setStep (5, { 0.9f, 0.1f, true });
    // The edit moves only the stamp of the edited sequencer; the copy stays behind until its next
    // copySettings().
    EXPECT_NE (voiceSide.getChangeStamp(), sequencer.getChangeStamp());

    voiceSide.copySettings (sequencer);
    EXPECT_FLOAT_EQ (voiceSide.getStep (5).hi, 0.9f);
    EXPECT_TRUE (voiceSide.getStep (5).isRndRange);
}
