/*
 * Runs two writer threads against one slot while the test's own thread empties all the queues they
 * fill. Each popped record is checked for plausible contents, and at the end the number of value
 * changes must equal the number of host calls, so none may be lost or doubled.
 */
#include <gtest/gtest.h>

#include "parameters/SlotParameters.h"

#include <atomic>
#include <thread>

// Host threads set and read parameters while the message thread posts, reads and edits the
// same slot and the audio thread drains the values.
TEST (SlotParametersThreadTest, RecordsStayConsistentAcrossThreads)
{
    ParameterQueues parameterQueues;
    DisplayQueues displayQueues;
    displayQueues.editorOpen = 1;
    SlotParameters slot (2, parameterQueues, displayQueues);

    constexpr int rounds = 2000;
    std::atomic<int> writersDone { 0 };

    std::thread host ([&]
    {
        for (int i = 0; i < rounds; ++i)
        {
            // Number and position are both valid, so each round pushes exactly one value. The
            // message thread's calls push none, which makes the final count exact.
            slot.setNormalisedValue (i % 85, (i % 100) / 100.0);
            juce::ignoreUnused (slot.getValueText ((i * 7) % 85));
        }

        ++writersDone;
    });

    std::thread message ([&]
    {
        for (int i = 0; i < rounds; ++i)
        {
            // The list has three entries in every round; only the last varies, between 2 and 4.
            // The reader relies on that length.
            slot.setQuanta (3, { 0.5, 1.0, 2.0 + (i % 3) }, "x");
            slot.changeParameter (35, [i] (Parameter& p) { p.quantized = (i % 2) == 0; });
            slot.setStep (i % 4, i % 32, { 0.5f, 0.25f, (i % 2) == 0 });
            juce::ignoreUnused (slot.getParameterCopy (2).getValueText(), slot.getStepLists());
        }

        ++writersDone;
    });

    // The audio thread's drain and the editor's drain, until both writers are done.
    int values = 0;
    ParameterChange change;
    QuantaChange quanta;
    StepChange step;
    ParameterDisplay display;

    for (;;)
    {
        // Read before draining: if both writers were already done, all their records are queued
        // and this pass collects them. Testing afterwards could miss a record pushed between the
        // last pop and the test.
        const bool finished = writersDone == 2;

        while (parameterQueues.parameterChanges.pop (change))
        {
            EXPECT_EQ (change.slot, 2);
            EXPECT_LT (change.parameter, 85u);
            ++values;
        }

        while (parameterQueues.quantaChanges.pop (quanta))
            EXPECT_EQ (quanta.quanta.size(), 3u);

        while (parameterQueues.stepChanges.pop (step))
            EXPECT_LT (step.step, 32);

        while (displayQueues.parameterDisplays.pop (display))
            EXPECT_FALSE (display.text.isEmpty());

        if (finished)
            break;

        std::this_thread::yield();
    }

    host.join();
    message.join();

    EXPECT_EQ (values, rounds);
}
