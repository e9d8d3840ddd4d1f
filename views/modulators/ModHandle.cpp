#include "modulators/ModHandle.h"

namespace
{
    constexpr int noSource = -1;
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
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
}

void ModHandle::mouseDrag (const juce::MouseEvent&)
{
    // Replaces the button's own drag handling: a handle never follows the mouse as a button.
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);

    if (container == nullptr || container->isDragAndDropActive() || ! draggable || sourceId == noSource)
        return;

    container->startDragging (describeSource (sourceId), this);
}
