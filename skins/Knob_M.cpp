/*
 * Lays out a rotary slider between a value label and a name label, and turns a dropped modulation
 * source into a change message. Values and texts come in through setters that notify nobody, while
 * the user's actions go out through the listeners of the slider, the value label and the knob
 * itself. The layout depends on which labels are visible and on the value text, so the methods
 * that change these call resized again.
 */
#include "Knob_M.h"

#include "modulation/ModSourceId.h"
#include "SkinPalette.h"

#include <cmath>

using namespace juce;

namespace
{
    const Colour valueTextColour (0xff919191);

    // Extents come from the model's arithmetic; a NaN would poison the ring geometry.
    double finiteOrZero (double value)
    {
        return std::isfinite (value) ? value : 0.0;
    }

    // Modulation sources are dragged with an integer as description. The casts to int in the drop
    // methods rely on this test having passed.
    bool isModSourceDescription (const var& description)
    {
        return description.isInt() || description.isInt64();
    }
}

void Knob_M::KnobSlider::mouseDown (const MouseEvent& e)
{
    menuPress = e.mods.isPopupMenu();

    if (! menuPress)
        InvertableSlider::mouseDown (e);
}

void Knob_M::KnobSlider::mouseDrag (const MouseEvent& e)
{
    if (! menuPress)
        InvertableSlider::mouseDrag (e);
}

void Knob_M::KnobSlider::mouseUp (const MouseEvent& e)
{
    if (! menuPress)
        InvertableSlider::mouseUp (e);
}

//==============================================================================
Knob_M::Knob_M (const String& name, int index)
    : parameterIndex (index),
      highlightColour (SkinPalette[0]),
      slider (name),
      nameLabel (name, name),
      valueLabel (name + " value", "0"),
      droppedSource (ModSourceId::none)
{
    // The knob works on a normalised travel: values outside 0..1 are clamped and others snap to
    // steps of 0.001.
    slider.setRange (0.0, 1.0, 0.001);
    slider.setSliderStyle (Slider::RotaryVerticalDrag);
    slider.setTextBoxStyle (Slider::NoTextBox, true, 0, 0);
    slider.setPaintingIsUnclipped (true);
    addAndMakeVisible (slider);

    nameLabel.setJustificationType (Justification::centred);
    nameLabel.setEditable (false);
    addAndMakeVisible (nameLabel);

    valueLabel.setJustificationType (Justification::centred);
    // One click opens the editor, and losing the focus discards what was typed instead of
    // committing it.
    valueLabel.setEditable (true, false, true);
    valueLabel.setColour (Label::textColourId, valueTextColour);
    addAndMakeVisible (valueLabel);

    setPaintingIsUnclipped (true);
}

void Knob_M::addListeners (Slider::Listener* sliderListener, Label::Listener* labelListener,
                           ChangeListener* changeListener)
{
    if (sliderListener != nullptr)
        slider.addListener (sliderListener);

    if (labelListener != nullptr)
        valueLabel.addListener (labelListener);

    // This reaches the knob's own method, which ignores null and records the listener; the
    // broadcaster's method alone would leave the knob refusing drops.
    addChangeListener (changeListener);
}

void Knob_M::addChangeListener (ChangeListener* listener)
{
    if (listener == nullptr)
        return;

    // This list and the broadcaster's must change together, since isInterestedInDragSource asks
    // only this one. The methods hide the broadcaster's and do not override them, so call them on
    // the knob, not through a ChangeBroadcaster reference.
    dropListeners.addIfNotAlreadyThere (listener);
    ChangeBroadcaster::addChangeListener (listener);
}

void Knob_M::removeChangeListener (ChangeListener* listener)
{
    dropListeners.removeAllInstancesOf (listener);
    ChangeBroadcaster::removeChangeListener (listener);
}

void Knob_M::removeAllChangeListeners()
{
    dropListeners.clear();
    ChangeBroadcaster::removeAllChangeListeners();
}

void Knob_M::setValue (double newValue)
{
    // Without a notification, a value handed in by the owner does not come back to it as a user's
    // change.
    slider.setValue (newValue, dontSendNotification);
}

double Knob_M::getValue() const
{
    return slider.getValue();
}

void Knob_M::setValueText (const String& text)
{
    if (! valueLabel.isBeingEdited())
        valueLabel.setText (text, dontSendNotification);

    // The value label is as wide as its text, so a new text needs a new layout.
    resized();
}

void Knob_M::setInverted()
{
    slider.setInverted (true);
    repaint();
}

void Knob_M::setBipolar()
{
    bipolar = true;
    repaint();
}

void Knob_M::setHighlightColour (Colour colour)
{
    highlightColour = colour;
    repaint();
}

void Knob_M::setModulatorExtent (double low, double high)
{
    // The finite check must come first, because a clamp lets NaN through. 1.4 becomes 1, but an
    // infinite value becomes 0.
    modulatorExtentLow = jlimit (-1.0, 1.0, finiteOrZero (low));
    modulatorExtentHigh = jlimit (-1.0, 1.0, finiteOrZero (high));
    repaint();
}

void Knob_M::setTotalExtent (double low, double high)
{
    // Requests no repaint, so a new range shows when the knob is next drawn.
    totalExtentLow = finiteOrZero (low);
    totalExtentHigh = finiteOrZero (high);
}

// Negating does not swap the ends: on an inverted knob a range of 0.1 to 0.3 reads as -0.1 to
// -0.3, so readers cannot count on low being the smaller.
double Knob_M::mirrored (double extent) const
{
    return slider.isInverted() ? -extent : extent;
}

double Knob_M::getModulatorExtentLow() const    { return mirrored (modulatorExtentLow); }
double Knob_M::getModulatorExtentHigh() const   { return mirrored (modulatorExtentHigh); }
double Knob_M::getTotalExtentLow() const        { return mirrored (totalExtentLow); }
double Knob_M::getTotalExtentHigh() const       { return mirrored (totalExtentHigh); }

void Knob_M::setNameText (const String& text)
{
    nameLabel.setText (text, dontSendNotification);
}

void Knob_M::setNameInset (int pixels)
{
    // The top and bottom borders stay as they were. getNameTextArea subtracts the same border, so
    // an inset of 10 turns a label 80 wide into a text area of 60.
    auto border = nameLabel.getBorderSize();
    border.setLeft (pixels);
    border.setRight (pixels);
    nameLabel.setBorderSize (border);
}

Rectangle<int> Knob_M::getNameTextArea() const
{
    return nameLabel.getBorderSize().subtractedFrom (nameLabel.getBounds());
}

void Knob_M::hideNameLabel()
{
    nameLabel.setVisible (false);
    resized();
}

void Knob_M::hideValueLabel()
{
    valueLabel.setVisible (false);
    resized();
}

void Knob_M::paint (Graphics&)
{
    // The skin's rotary drawing paints the rings; the knob only picks its children's colours.
    slider.setColour (Slider::rotarySliderFillColourId,
                      dragHover ? highlightColour : findColour (Slider::rotarySliderFillColourId));
    valueLabel.setColour (Label::textColourId, dragHover ? highlightColour : valueTextColour);
}

// Gives the labels their heights first and the slider the largest square that is left. At 100 wide
// and 120 high with both labels shown, the value font is 13, the name font 15 and the gap 7, so
// the square is 120 - 15 - 7 - 13 = 85. A hidden label takes no height; without the value label
// the name font falls to its minimum of 11.
void Knob_M::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();

    const auto valueFont = jlimit (10, 22, roundToInt (22.0 * std::tanh (height / 175.0)));
    const auto valueHeight = valueLabel.isVisible() ? valueFont : 0;
    const auto nameFont = jlimit (11, 24, roundToInt (1.175 * valueHeight));
    const auto nameHeight = nameLabel.isVisible() ? nameFont : 0;
    const auto gap = jlimit (4, 8, roundToInt (0.055 * height));

    const auto diameter = jmax (0, jmin (height - nameHeight - gap - valueHeight, width));
    const auto top = (int) ((height - diameter) * 0.5);
    const auto left = (int) ((width - diameter) * 0.5);

    slider.setBounds (left, top, diameter, diameter);

    if (valueLabel.isVisible())
    {
        const Font font ((float) valueHeight, Font::plain);
        const auto labelWidth = (int) std::ceil (font.getStringWidthFloat (valueLabel.getText())) + 12;

        valueLabel.setBounds ((int) ((width - labelWidth) * 0.5), top - gap - valueHeight,
                              labelWidth, valueHeight + 6);
        valueLabel.setFont (font);
    }

    nameLabel.setBounds (0, slider.getBottom(), width, nameFont);
    nameLabel.setFont (Font ((float) nameFont, Font::plain));
}

bool Knob_M::isInterestedInDragSource (const SourceDetails& details)
{
    // The position-lock handle is only for the waveform.
    return ! dropListeners.isEmpty()
        && isModSourceDescription (details.description)
        && (int) details.description != ModSourceId::positionLockHandle;
}

void Knob_M::itemDragEnter (const SourceDetails&)
{
    dragHover = true;
    repaint();
}

void Knob_M::itemDragMove (const SourceDetails&)
{
}

void Knob_M::itemDragExit (const SourceDetails&)
{
    dragHover = false;
    repaint();
}

void Knob_M::itemDropped (const SourceDetails& details)
{
    // The change message is delivered later, so the source must be stored by then; drops that
    // follow each other before delivery arrive as one message with the last source. The hover flag
    // is cleared here because a drop need not be followed by itemDragExit.
    droppedSource = (int) details.description;
    dragHover = false;
    sendChangeMessage();
    repaint();
}
