// Two instances of the built plug-in, one library as a host loads it, each with its editor
// embedded in a host window of its own. The mouse wheel, sent through the X server over each
// editor in turn, must turn the knob under the pointer in that editor's instance only: not
// the knob at the same spot in the editor clicked last, nor nothing after an editor reopened.

#include "HostedEditor.h"
#include "RealPointer.h"

#include <gtest/gtest.h>

namespace
{
    // Small editors, so that two lie side by side on any screen of 800 x 600 and up.
    const juce::Point<int> editorSize (400, 300);

    // The pitch knob (slot 1's parameter 3) at 400 x 300: the second knob of the row under
    // the waveform, x 106..140, y 157..191; the window's margin at its top-left.
    const juce::Point<int> pitchKnob (123, 174), margin (6, 6);
    constexpr int pitchParameter = 3;
}

TEST (TwoEditorsOnScreen, TheWheelTurnsTheKnobUnderThePointerInItsOwnInstance)
{
    RealPointer pointer;
    ASSERT_TRUE (pointer.isAvailable()) << "no X server with XTest to open the windows on";

    const auto both = pointer.placeInScreen ({ 2 * editorSize.x, editorSize.y });
    ASSERT_TRUE (both.has_value()) << "the screen (" << pointer.getScreenArea().getWidth() << " x "
                                   << pointer.getScreenArea().getHeight() << ") cannot hold two editors of "
                                   << editorSize.x << " x " << editorSize.y << " side by side";

    ASSERT_GE (pointer.getScreenDepth(), 24) << "the screen's colours are too few to tell the editor's apart";

    ASSERT_TRUE (HostedEditor::storeEditorSize (editorSize));

    HostedEditor a, b;
    ASSERT_TRUE (a.isLoaded()) << a.getError();
    ASSERT_TRUE (b.isLoaded()) << b.getError();

    const auto placeOfA = *both, placeOfB = *both + juce::Point<int> (editorSize.x, 0);
    a.open (placeOfA);
    b.open (placeOfB);
    ASSERT_EQ (a.getEditorSize(), editorSize);
    ASSERT_EQ (b.getEditorSize(), editorSize);

    const auto showsEditor = [&] (HostedEditor& h) { return pointer.getPixel (h.getWindow(), margin) == juce::Colour (0xff202020); };
    ASSERT_TRUE (runMessageLoopUntil ([&] { return showsEditor (a) && showsEditor (b); })) << "the editors never showed";

    struct Turn
    {
        const char* what;
        HostedEditor& clicked;      // clicked just before, the one turned or the other
        HostedEditor& turned;       // the one the wheel is over
        HostedEditor& other;
    };

    const auto wheelOver = [&] (const Turn& t)
    {
        SCOPED_TRACE (t.what);
        const auto turnedStart = t.turned.getParameter (pitchParameter);
        const auto otherStart = t.other.getParameter (pitchParameter);
        a.log.clear();
        b.log.clear();

        pointer.moveTo (t.clicked.getWindow().getScreenPosition() + margin);
        pointer.press (1);
        pointer.release (1);

        pointer.moveTo (t.turned.getWindow().getScreenPosition() + pitchKnob);
        pointer.wheel (true);

        ASSERT_TRUE (runMessageLoopUntil ([&]
        {
            return t.turned.getParameter (pitchParameter) != turnedStart || t.other.getParameter (pitchParameter) != otherStart;
        })) << "the wheel turned no knob";

        EXPECT_GT (t.turned.getParameter (pitchParameter), turnedStart) << "the knob under the pointer";
        EXPECT_EQ (t.other.getParameter (pitchParameter), otherStart) << "the other instance's knob";
        EXPECT_TRUE (t.other.log.isEmpty()) << "the other instance told its host: " << t.other.log.joinIntoString (", ");

        const auto value = "3=" + juce::String (t.turned.getParameter (pitchParameter));
        EXPECT_EQ (t.turned.log.joinIntoString (", "), "begin 3, " + value + ", end 3");
    };

    wheelOver ({ "over A, B clicked last", b, a, b });
    wheelOver ({ "over B, A clicked last", a, b, a });
    wheelOver ({ "over A, A clicked last", a, a, b });

    // The editor opened last lies in front of the framework's order, as the one clicked last.
    b.close();
    b.open (placeOfB);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return showsEditor (b); })) << "B never showed again";

    const auto start = a.getParameter (pitchParameter);
    a.log.clear();
    b.log.clear();
    pointer.moveTo (a.getWindow().getScreenPosition() + pitchKnob);
    pointer.wheel (true);

    EXPECT_TRUE (runMessageLoopUntil ([&] { return a.getParameter (pitchParameter) != start; }, 3000))
        << "after B reopened, the wheel over A did nothing";
    EXPECT_TRUE (b.log.isEmpty()) << b.log.joinIntoString (", ");
}
