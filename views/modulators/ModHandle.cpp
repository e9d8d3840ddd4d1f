#include "modulators/ModHandle.h"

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
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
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
