#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look of the knob row's small combo boxes and their menus: the combo's own text is
    invisible (the knob's name shows through it), the menu is dark with a yellow highlight.
*/
class MinimalComboLafInit : public juce::LookAndFeel_V3
{
public:
    MinimalComboLafInit();

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
};

/** A combo box that draws nothing: the pitch popup paints its lock icon itself. */
class EmptyComboLAF : public MinimalComboLafInit
{
public:
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
};

/** A combo box shown as the small menu triangle only (the grain-envelope stage combo). */
class MinimalTriComboLAF : public MinimalComboLafInit
{
public:
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
};

/** The lock icon of the timing and pitch popups, at the top right of a width x height area:
    faint while nothing is locked, bright when something is, a little brighter under the mouse.
    Draws nothing without a drawable.
*/
void drawLockIcon (juce::Graphics&, const juce::Drawable* lock, int width, int height, bool active, bool mouseOver);

/** Where drawLockIcon draws in a width x height area. */
juce::Rectangle<float> getLockIconArea (int width, int height);

/** The small menu triangle at the top right of a width x height area. */
void drawMinimalComboBox (juce::Graphics&, int width, int height, bool mouseOver);

/** Where drawMinimalComboBox draws its triangle in a width x height area. */
juce::Rectangle<float> getMinimalComboTriangleArea (int width, int height);
