/*
 * Runs short scripts of parameter edits against the rig's processor and compares what the host
 * hears with an exact list. In a list, b, v and e mark begin, value and end, followed by the
 * parameter index and, for a value, its position to two decimals. Each script gets a fresh rig,
 * log and press object, so no open gesture passes from one case to the next. A second test sends
 * one plain value through the parameter's own range.
 */
#include "rig/EditorRig.h"
#include "rig/HostLog.h"

#include "controllers/ParameterEdits.h"
#include "rig/HostLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

TEST (ParameterEdits, EveryBeginReachesTheHostOnceAndGetsItsEnd)
{
    struct Case
    {
        const char* what;
        std::function<void (HostInterface&, PressGestures&)> act;
        // Compared whole, so a missing, extra or reordered call fails the case.
        juce::StringArray heard;
    };

    const auto nan = std::numeric_limits<float>::quiet_NaN();

    const Case cases[] = {
        { "a one-shot edit is one gesture",
          [] (HostInterface& p, PressGestures&) { editParameterOnce (p, 3, 0.25f); },
          { "b3", "v3=0.25", "e3" } },
        { "a one-shot edit inside an open gesture only sets",
          [] (HostInterface& p, PressGestures&) { p.beginParameterGesture (3); editParameterOnce (p, 3, 0.5f);
                                                  // The edit finds gesture 3 open and adds no begin or
                                                  // end of its own, so the outer pair encloses the one
                                                  // value.
                                                  p.endParameterGesture (3); },
          { "b3", "v3=0.50", "e3" } },
        { "positions are limited to 0..1, not a number is no change",
          [nan] (HostInterface& p, PressGestures&) { p.setNormalisedValueNotifyingHost (2, -0.5f);
                                                     p.setNormalisedValueNotifyingHost (2, 1.7f);
                                                     p.setNormalisedValueNotifyingHost (2, nan);
                                                     // The index is past the last parameter and adds
                                                     // nothing to the log, just like the NaN before it.
                                                     p.setNormalisedValueNotifyingHost (9999, 0.5f); },
          { "v2=0.00", "v2=1.00" } },
        { "a second begin and a stray end are not told",
          [] (HostInterface& p, PressGestures&) { p.beginParameterGesture (4); p.beginParameterGesture (4);
                                                  p.endParameterGesture (4); p.endParameterGesture (4);
                                                  p.endParameterGesture (5); p.beginParameterGesture (-1); },
          { "b4", "e4" } },
        { "a press ends what it began, whatever else is open",
          [] (HostInterface& p, PressGestures& press) { p.beginParameterGesture (7);
                                                        press.startPress(); press.begin (0); press.begin (1);
                                                        // Gesture 7 was open before the press, so the press
                                                        // does not own it: endAll() ends 0 and 1, and e7
                                                        // comes from the explicit end below.
                                                        press.begin (7); press.endAll();
                                                        p.endParameterGesture (7); },
          { "b7", "b0", "b1", "e0", "e1", "e7" } },
        { "a press whose release never came is ended by the next press",
          [] (HostInterface& p, PressGestures& press) { press.startPress(); press.begin (6);
                                                        // This second startPress() is what ends 6, which is
                                                        // why e6 is heard before b8.
                                                        press.startPress(); press.begin (8); press.endAll();
                                                        juce::ignoreUnused (p); },
          { "b6", "e6", "b8", "e8" } },
        { "typed text with a number is one gesture; text without one, or a bad index, is none",
          [] (HostInterface& p, PressGestures&) { editParameterFromText (p, 85 + 83, "25 %");
                                                  // Index 168 above is parameter 83 of the third slot
                                                  // (2 * 85 + 83); its range is 0..100 %, so "25 %"
                                                  // arrives as 0.25.
                                                  editParameterFromText (p, 83, "abc");
                                                  editParameterFromText (p, 83, "");
                                                  editParameterFromText (p, -1, "5");
                                                  // The indices run from 0 to 679, so 680 is the first
                                                  // one out of range.
                                                  editParameterFromText (p, 680, "5"); },
          { "b168", "v168=0.25", "e168" } },
        { "whatever is open when the editor closes is ended",
          [] (HostInterface& p, PressGestures& press) { press.startPress(); press.begin (85 + 6);
                                                        // The ends are expected by index, 12 before 91,
                                                        // although 91 began first.
                                                        p.beginParameterGesture (12); p.endAllParameterGestures(); },
          { "b91", "b12", "e12", "e91" } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorRig rig;
        // The log must exist before the script runs, and being declared after the rig it is
        // destroyed before the processor it refers to.
        HostLog log (rig.processor());
        PressGestures press (rig.processor());

        c.act (rig.processor(), press);

        EXPECT_EQ (log.calls, c.heard);
        // Asks the processor itself as well, since a gesture could stay open there without showing
        // in the log.
        for (int i = 0; i < 680; ++i)
            ASSERT_FALSE (rig.processor().isParameterGestureOpen (i)) << "left open: " << i;
    }
}

TEST (ParameterEdits, APlainValueOnceGoesThroughTheParameterRange)
{
    EditorRig rig;
    auto& processor = rig.processor();
    HostLog log (processor);

    // Parameter 83, the looper amount, runs 0..100 %.
    editParameterValueOnce (processor, 83, 50.0);
    EXPECT_EQ (log.calls.size(), 3);
    EXPECT_EQ (log.calls[0], "b83");
    // Entry 1, the value, is covered by the count here and by the position compared below.
    EXPECT_EQ (log.calls[2], "e83");
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    EXPECT_NEAR (processor.getParameter (83), processor.getSlotParameters (0)->plainToNormalised (83, 50.0), 1e-6);
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE
}
