#include "modulators/ModHandle.h"

namespace
{
    /** An open hand, drawn here: the framework's own dragging hand on Linux is decoded from
        a GIF by a reader that indexes out of its table while doing so.
    */
    juce::MouseCursor createDraggingHandCursor()
    {
        juce::Image image (juce::Image::ARGB, 16, 16, true);
        juce::Graphics g (image);

        juce::Path hand;
        hand.addRoundedRectangle (3.5f, 7.5f, 9.0f, 7.0f, 2.5f);

        for (auto [x, top] : { std::pair<float, float> { 3.5f, 3.5f }, { 5.75f, 1.5f }, { 8.0f, 2.0f }, { 10.25f, 3.5f } })
            hand.addRoundedRectangle (x, top, 2.25f, 8.0f - top + 1.5f, 1.0f);

        juce::Path thumb;
        thumb.addRoundedRectangle (2.75f, 6.5f, 2.25f, 6.5f, 1.0f);
        hand.addPath (thumb, juce::AffineTransform::rotation (-0.6f, 4.0f, 13.0f));

        // The white fill over a wider black stroke leaves one outline round the whole hand.
        g.setColour (juce::Colours::black);
        g.strokePath (hand, juce::PathStrokeType (2.0f));
        g.setColour (juce::Colours::white);
        g.fillPath (hand);

        return { image, 8, 8 };
    }
}

ModHandle::ModHandle (const juce::String& name, int source, const juce::String& tooltip)
    : juce::TextButton (name),
      sourceId (source)
{
    setTooltipText (tooltip);
}

ModHandle::ModHandle (const juce::String& name, const juce::String& tooltip)
    : ModHandle (name, noSource, tooltip)
{
}

void ModHandle::setTooltipText (const juce::String& text)
{
    setTooltip (text);
    setClickingTogglesState (true);
}

void ModHandle::updateMouseCursor()
{
    setMouseCursor (createDraggingHandCursor());
}

void ModHandle::mouseDown (const juce::MouseEvent& e)
{
    pressWasDrag = false;
    juce::TextButton::mouseDown (e);
}

void ModHandle::mouseDrag (const juce::MouseEvent& e)
{
    // A handle that drags nothing is a plain button.
    if (! draggable || sourceId == noSource)
    {
        juce::TextButton::mouseDrag (e);
        return;
    }

    // Otherwise the drag is the source's, never the button's; a press that wobbles by a pixel
    // or two is still a click.
    if (! e.mouseWasDraggedSinceMouseDown())
        return;

    pressWasDrag = true;
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);

    if (container == nullptr || container->isDragAndDropActive())
        return;

    container->startDragging (describeSource (sourceId), this);
}

void ModHandle::mouseUp (const juce::MouseEvent& e)
{
    // Released out of the pressed state, the button sees no click.
    if (std::exchange (pressWasDrag, false))
        setState (juce::Button::buttonNormal);

    juce::TextButton::mouseUp (e);
}
