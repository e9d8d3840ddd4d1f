#pragma once

#include "InvertableSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A rotary knob for one slot parameter, with its name below and its value text above, and
    rings inside that show how far the parameter is modulated.

    It is also a drop target for modulation sources: a drop stores the source's id and sends
    a change message, and the listener reads getDroppedSource() and getParameterIndex(). A
    knob accepts drops exactly while it has a change listener, whether it came through
    addListeners or addChangeListener; a knob without one would take a drop that nobody acts
    on. The knob knows nothing of the model: its owner hands it values, texts and modulation
    extents.
*/
class Knob_M : public juce::Component,
               public juce::DragAndDropTarget,
               public juce::ChangeBroadcaster
{
public:
    /** The parameter index of a knob that shows no slot parameter. */
    static constexpr int noParameter = 85;

    explicit Knob_M (const juce::String& name, int parameterIndex = noParameter);

    /** Adds the controller's callbacks: slider moves and gestures, text typed into the value
        label, and drops. The label and change listeners may be null; a knob without a change
        listener refuses drops, since nobody would act on them.
    */
    void addListeners (juce::Slider::Listener* sliderListener,
                       juce::Label::Listener* labelListener,
                       juce::ChangeListener* changeListener);

    /** The listeners of drops. These hide the broadcaster's own, so that the knob knows every
        listener it has and accepts drops only while it has one.
    */
    void addChangeListener (juce::ChangeListener* listener);
    void removeChangeListener (juce::ChangeListener* listener);
    void removeAllChangeListeners();

    void setValue (double newValue);
    double getValue() const;

    /** Shows the text unless the user is typing into the value label. */
    void setValueText (const juce::String& text);

    void setInverted();
    void setBipolar();
    bool isBipolar() const noexcept                 { return bipolar; }
    void setHighlightColour (juce::Colour colour);

    /** The range one chosen modulator gives the parameter, as fractions of the travel
        relative to the value; each is clamped to -1..1.
    */
    void setModulatorExtent (double low, double high);

    /** The range all routes give the parameter; stored as it is (the drawing clips it). */
    void setTotalExtent (double low, double high);

    // The extents as the rings show them: negated when the travel is mirrored.
    double getModulatorExtentLow() const;
    double getModulatorExtentHigh() const;
    double getTotalExtentLow() const;
    double getTotalExtentHigh() const;

    int getParameterIndex() const noexcept          { return parameterIndex; }

    /** A knob whose parameter follows a choice elsewhere (the grain-envelope stage). */
    void setParameterIndex (int newIndex) noexcept  { parameterIndex = newIndex; }

    /** The text of the name label, which starts as the knob's name. */
    void setNameText (const juce::String& text);
    juce::String getNameText() const                { return nameLabel.getText(); }
    int getDroppedSource() const noexcept           { return droppedSource; }
    bool isDragHovering() const noexcept            { return dragHover; }

    void hideNameLabel();
    void hideValueLabel();

    /** Where the name label lies, in the knob's coordinates (popups are placed over it). */
    juce::Rectangle<int> getNameLabelBounds() const     { return nameLabel.getBounds(); }

    /** Keeps that many pixels free at both ends of the name, so that a marker laid over
        the label's end stays clear of the text; the name stays centred.
    */
    void setNameInset (int pixels);

    /** The box the name's text is fitted into, in the knob's coordinates. */
    juce::Rectangle<int> getNameTextArea() const;

    InvertableSlider& getSlider() noexcept          { return slider; }

    void paint (juce::Graphics&) override;
    void resized() override;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override;
    void itemDragMove (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

private:
    /** A right-button press on a knob asks for its matrix popup: neither it nor its drag
        turns the knob or begins a host gesture. The press decides, so a drag begun with the
        left button still ends when the right one joins it.
    */
    class KnobSlider : public InvertableSlider
    {
    public:
        using InvertableSlider::InvertableSlider;

        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;

    private:
        bool menuPress = false;
    };

    int parameterIndex;
    bool dragHover = false;
    bool bipolar = false;
    juce::Array<juce::ChangeListener*> dropListeners;
    juce::Colour highlightColour;

    KnobSlider slider;
    juce::Label nameLabel;
    juce::Label valueLabel;

    double modulatorExtentLow = 0.0, modulatorExtentHigh = 0.0;
    double totalExtentLow = 0.0, totalExtentHigh = 0.0;
    int droppedSource;

    double mirrored (double extent) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Knob_M)
};
