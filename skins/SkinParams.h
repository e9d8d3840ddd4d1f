#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The editor's base look-and-feel: dark colours and flat drawing of buttons, tick boxes,
    combo boxes, labels, scroll bars and sliders. Its rotary drawing shows a Knob_M's
    bipolar value arc and modulation rings.
*/
class SkinParams : public juce::LookAndFeel_V3
{
public:
    SkinParams();

    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height,
                        bool isScrollbarVertical, int thumbStartPosition, int thumbSize,
                        bool isMouseOver, bool isMouseDown) override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOver, bool isButtonDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOver, bool isButtonDown) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isMouseOver, bool isButtonDown) override;
    void changeToggleButtonWidthToFitText (juce::ToggleButton&) override;
    void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h,
                      bool ticked, bool isEnabled, bool isMouseOver, bool isButtonDown) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    void drawLabel (juce::Graphics&, juce::Label&) override;
    juce::Font getLabelFont (juce::Label&) override;

    void drawLinearSliderBackground (juce::Graphics&, int x, int y, int width, int height,
                                     float sliderPos, float minSliderPos, float maxSliderPos,
                                     const juce::Slider::SliderStyle, juce::Slider&) override;
    void drawLinearSliderThumb (juce::Graphics&, int x, int y, int width, int height,
                                float sliderPos, float minSliderPos, float maxSliderPos,
                                const juce::Slider::SliderStyle, juce::Slider&) override;
    int getSliderThumbRadius (juce::Slider&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SkinParams)
};

/** Draws a slider pointer: a pentagon in the square (x, y, size, size) whose apex points
    up before it is turned by direction quarter turns about the square's centre (2 points it
    down, 4 up). Filled with colour, outlined in black at half the colour's alpha.
*/
void drawThumbPointer (juce::Graphics&, float x, float y, float size, juce::Colour colour,
                       float outlineThickness, int direction = 2);

/** The area with a negative width or height taken as zero: areas worked out for a widget
    smaller than its margins must not reach the graphics context with negative sizes.
*/
juce::Rectangle<int> nonNegativeArea (int x, int y, int width, int height);

/** True for the slider styles that run horizontally and get a track from the skins. */
bool isHorizontalTrackStyle (juce::Slider::SliderStyle);

/** The thumb radius of the skins' horizontal sliders: at most 6, less on a small slider. */
int skinThumbRadius (const juce::Slider&);

/** Fills a horizontal slider's 3-pixel track in its track colour across (x, width), centred
    on half the thumb radius, with a 1-pixel mark at the middle where asked. Returns the
    track's top, which the value bar drawn over it shares.
*/
int drawSliderTrack (juce::Graphics&, juce::Slider&, int x, int y, int width, int height,
                     int thumbRadius, bool withCentreMark);

/** Fills the part of the slider's 3-pixel track between two x positions, in either order,
    in the slider's colour colourId, brighter while the mouse is over it or dragging it.
*/
void fillSliderTrackBar (juce::Graphics&, juce::Slider&, int colourId, float fromX, float toX, float top);

/** Fills a scroll bar's rounded thumb, inset from the bar's edges; nothing when thumbSize is
    not positive.
*/
void fillScrollbarThumb (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height,
                         bool isScrollbarVertical, int thumbStartPosition, int thumbSize);

/** Fills a combo box's downward arrow in the button area (buttonX, buttonW), white under
    the mouse and grey otherwise.
*/
void fillComboBoxArrow (juce::Graphics&, int buttonX, int buttonW, int height, bool isMouseOver);

/** Draws a toggle button's tick box with the look-and-feel, 4 pixels in from the left and
    centred vertically, sized for text of fontSize. Returns the tick box's width.
*/
float drawToggleTickBox (juce::LookAndFeel&, juce::Graphics&, juce::ToggleButton&, float fontSize,
                         bool isMouseOver, bool isButtonDown);
