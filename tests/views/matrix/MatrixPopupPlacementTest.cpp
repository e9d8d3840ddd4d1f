// Where the matrix popup goes for a control: below it, above it when it sits low, flush with
// an edge it is near, and always inside the window with a height above zero.

#include "matrix/MatrixView.h"

#include <gtest/gtest.h>

namespace
{
    // The placement's bounds are larger than the bubble by this much on every side, so the test
    // takes the border off before it compares anything with a case.
    constexpr int border = MatrixView::border;

    // One control in one window and the placement it must get. The numbers are the bubble's, in
    // the same coordinates as the anchor and the window.
    struct Case
    {
        const char* what;
        int rows;
        juce::Rectangle<int> anchor;
        juce::Rectangle<int> window;
        int arrowSide;
        int arrowPosition;
        int bubbleLeft;     // -1: not checked
        int bubbleTop;
        int bubbleHeight;   // -1: not checked
    };
}

// The expected edges follow from the 252 wide bubble. A control at 300 that is 60 wide has its
// middle at 330, and 330 - 126 = 204. Flush right gives 650 + 60 - 252 = 458. Below a control the
// top is the control's bottom, 100 + 60 = 160; above it the bubble's bottom meets the control's
// top, 500 - 151 = 349.
TEST (MatrixPopupPlacement, BubbleLiesInsideTheWindowWithAPositiveSize)
{
    using P = MatrixPopupPlacement;
    const juce::Rectangle<int> window (0, 0, 720, 620);
    const juce::Rectangle<int> small (0, 0, 300, 200);

    const Case cases[] = {
        // 720 wide: the popup is 252 wide, at least 187 high; 2 rows 194, each further row 43 more.
        { "a knob high up, centred below it", 1, { 300, 100, 60, 60 }, window, P::arrowOnTop, P::arrowMiddle, 204, 160, 187 },
        { "two routes", 2, { 300, 100, 60, 60 }, window, P::arrowOnTop, P::arrowMiddle, 204, 160, 194 },
        { "three routes", 3, { 300, 100, 60, 60 }, window, P::arrowOnTop, P::arrowMiddle, 204, 160, 238 },
        { "near the left edge, flush with the control's left", 1, { 10, 100, 60, 60 }, window, P::arrowOnTop, P::arrowLeft, 10, 160, 187 },
        { "near the right edge, flush with the control's right", 1, { 650, 100, 60, 60 }, window, P::arrowOnTop, P::arrowRight, 458, 160, 187 },
        { "low in the window, above it, without the minimum", 1, { 300, 500, 60, 60 }, window, P::arrowOnBottom, P::arrowMiddle, 204, 349, 151 },
        { "low with many routes, at most the room above", 20, { 300, 450, 60, 60 }, window, P::arrowOnBottom, P::arrowMiddle, 204, 0, 450 },
        { "half way down without room below, cut to the room", 1, { 300, 300, 60, 150 }, window, P::arrowOnTop, P::arrowMiddle, 204, 450, 170 },
        { "at the bottom edge, never zero high", 1, { 300, 390, 60, 230 }, window, P::arrowOnTop, P::arrowMiddle, 204, -1, 108 },
        { "a control that fills the window", 4, window, window, P::arrowOnTop, P::arrowMiddle, -1, -1, -1 },
        { "past the window's bottom", 1, { 300, 600, 60, 60 }, window, P::arrowOnBottom, P::arrowMiddle, 204, 449, 151 },
        { "the smallest window", 2, { 120, 150, 40, 40 }, small, P::arrowOnBottom, P::arrowMiddle, -1, -1, -1 },
        { "the smallest window, right edge", 1, { 260, 20, 40, 40 }, small, P::arrowOnTop, P::arrowRight, -1, 60, -1 },
        { "a window that does not start at the origin", 1, { 400, 200, 40, 40 }, { 100, 100, 720, 620 }, P::arrowOnTop, P::arrowMiddle, 294, 240, 187 },
    };

    for (auto& c : cases)
    {
        // A failed EXPECT does not stop the loop, so this label tells which case a message belongs
        // to.
        SCOPED_TRACE (c.what);
        const auto placement = placeMatrixPopup (c.rows, c.anchor, c.window, border);
        const auto bubble = placement.bounds.reduced (border);

        EXPECT_GT (bubble.getWidth(), 0);
        EXPECT_GT (bubble.getHeight(), 0);
        // Only the bubble has to fit. With 20 rows its top is at 0, which puts the top of the full
        // bounds at minus the border.
        EXPECT_TRUE (c.window.contains (bubble)) << bubble.toString() << " in " << c.window.toString();
        EXPECT_EQ (placement.arrowSide, c.arrowSide);
        EXPECT_EQ (placement.arrowPosition, c.arrowPosition);
        // The width depends on the window alone, not on the rows: 252 for 720 and 105 for 300.
        EXPECT_EQ (bubble.getWidth(), juce::roundToInt (c.window.getWidth() * 0.35f));

        // No window here starts below 0, so a bubble inside one has no negative edge and -1 is
        // free to mean "not checked".
        if (c.bubbleLeft >= 0)
            EXPECT_EQ (bubble.getX(), c.bubbleLeft);

        if (c.bubbleTop >= 0)
            EXPECT_EQ (bubble.getY(), c.bubbleTop);

        if (c.bubbleHeight >= 0)
            EXPECT_EQ (bubble.getHeight(), c.bubbleHeight);
    }
}
