#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A modulation source's handle: clicked, it is a button; dragged, it carries its source id
    (a ModSourceId in a juce::var) to the knobs and displays that make routes from it.
*/
class ModHandle : public juce::TextButton
{
public:
    /** The id of a handle that only selects a page and drags nothing. */
    static constexpr int noSource = -1;

    /** The description of a drag, as every drop target reads it. */
    static juce::var describeSource (int sourceId)          { return juce::var (sourceId); }

    ModHandle (const juce::String& name, int sourceId, const juce::String& tooltip);

    /** A handle that only selects a page and drags nothing. */
    ModHandle (const juce::String& name, const juce::String& tooltip);

    int getSourceId() const noexcept                        { return sourceId; }
    void setSourceId (int newSourceId) noexcept             { sourceId = newSourceId; }

    bool isDraggable() const noexcept                       { return draggable; }
    void setDraggable (bool shouldBeDraggable) noexcept     { draggable = shouldBeDraggable; }

    /** The tooltip as given (no generated one); the handle toggles when clicked. */
    void setTooltipText (const juce::String& text);

    /** The dragging-hand cursor, for the handles that drag. */
    void updateMouseCursor();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    int sourceId;
    bool draggable = false;

    // The press became a drag of the source, so its release is no click.
    bool pressWasDrag = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModHandle)
};
