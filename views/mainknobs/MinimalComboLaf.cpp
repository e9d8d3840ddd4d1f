/*
 * Gives the knob row's combo boxes and menus their look and paints two markers, a lock and a
 * downward triangle. Both marker functions take their rectangle from a separate area function, so
 * a caller can find a marker without painting it. The sizes come from the height alone; the width
 * only ties the marker to the right edge.
 */
#include "mainknobs/MinimalComboLaf.h"

using namespace juce;

MinimalComboLafInit::MinimalComboLafInit()
{
    setColour (ComboBox::textColourId, Colours::transparentBlack);
    setColour (PopupMenu::backgroundColourId, Colour (0xff444444));
    setColour (PopupMenu::textColourId, Colour (0xffdddddd));
    setColour (PopupMenu::headerTextColourId, Colour (0xffbbbbbb));
    setColour (PopupMenu::highlightedBackgroundColourId, Colour (0xfffcdc00));
    setColour (PopupMenu::highlightedTextColourId, Colour (0xff000000));
}

void MinimalComboLafInit::drawPopupMenuBackground (Graphics& g, int, int)
{
    g.fillAll (findColour (PopupMenu::backgroundColourId));
}

void EmptyComboLAF::drawComboBox (Graphics&, int, int, bool, int, int, int, int, ComboBox&)
{
}

void MinimalTriComboLAF::drawComboBox (Graphics& g, int width, int height, bool, int, int, int, int, ComboBox& box)
{
    drawMinimalComboBox (g, width, height, box.isMouseOver (true));
}

void drawLockIcon (Graphics& g, const Drawable* lock, int width, int height, bool active, bool mouseOver)
{
    if (lock == nullptr)
        return;

    // Idle gives 0.35, hovered 0.7 and active 0.85; active and hovered would add up to 1.2, so the
    // sum is capped at 1.
    const auto opacity = (mouseOver ? 0.35f : 0.0f) + (active ? 0.85f : 0.35f);
    lock->drawWithin (g, getLockIconArea (width, height), RectanglePlacement::stretchToFit, jmin (1.0f, opacity));
}

Rectangle<float> getLockIconArea (int width, int height)
{
    const auto size = roundToInt (0.28 * height);
    const auto iconHeight = roundToInt (0.3 * height);

    // At 100 x 40 the lock is 11 wide and 12 high, 4 from the top, and starts at 100 - 19.8 =
    // 80.2.
    return { (float) width - 1.8f * (float) size, (float) roundToInt ((height - iconHeight) * 0.15),
             (float) size, (float) iconHeight };
}

void drawMinimalComboBox (Graphics& g, int width, int height, bool mouseOver)
{
    const auto area = getMinimalComboTriangleArea (width, height);
    const auto a = roundToInt (0.25 * height);

    // The top edge spans the area and the tip hangs below its middle: at 100 x 24 the corners are
    // (94, 5), (100, 5) and (97, 9).
    Path triangle;
    triangle.addTriangle (area.getX(), area.getY(), area.getRight(), area.getY(),
                          (float) (width - roundToInt (0.5 * a)), area.getBottom());

    g.setColour (Colours::white.darker (mouseOver ? 0.15f : 1.2f));
    g.fillPath (triangle);
}

Rectangle<float> getMinimalComboTriangleArea (int width, int height)
{
    const auto a = roundToInt (0.25 * height);
    const auto d = roundToInt (0.15 * height);
    const auto top = roundToInt ((height - d) * 0.25);

    return { (float) (width - a), (float) top, (float) a, (float) d };
}
