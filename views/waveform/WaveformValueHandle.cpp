/*
 * Draws a triangle that grows when highlighted and changes colour under the mouse or a drag, and
 * takes modulation sources dropped on it. acceptsSource is the one test for a source, shared by
 * the drag callbacks here and by the display around the handle. An accepted drop is stored in
 * droppedSource and announced by a change message.
 */
#include "waveform/WaveformValueHandle.h"

#include "SkinPalette.h"
#include "modulation/ModSourceId.h"

WaveformValueHandle::WaveformValueHandle (Axis handleAxis)
    : axis (handleAxis)
{
}

bool WaveformValueHandle::acceptsSource (const juce::var& description)
{
    // The type is tested first, so a text or empty description is refused before the cast to int.
    return description.isInt() && (int) description != ModSourceId::positionLockHandle;
}

void WaveformValueHandle::setHighlighted (bool shouldBeHighlighted)
{
    // dragOver is left alone, so a handle lit from outside grows but keeps its colour.
    highlighted = shouldBeHighlighted;
    repaint();
}

void WaveformValueHandle::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto s = highlighted ? 0.7f : 0.4f;
    const auto r = [] (float value) { return (float) juce::roundToInt (value); };

    juce::Path shadow, triangle;

    if (axis == Axis::y)
    {
        const auto cy = r (h * 0.5f), th = r (h * s), tw = r (w * s);
        // The shadow reaches further down than the triangle. At 40 by 30 and s 0.4, cy is 15 and
        // th is 12: the triangle ends at y 21, the shadow at 23.
        shadow.addTriangle (0.0f, cy - r (th / 2.0f), tw, cy, 0.0f, cy + r (th * 0.7f));
        triangle.addTriangle (0.0f, cy - r (th / 2.0f), tw, cy, 0.0f, cy + r (th / 2.0f));
    }
    else
    {
        const auto cx = r (w * 0.5f), tw = r (w * s), ty = r (h * (1.0f - s));
        shadow.addTriangle (cx - r (tw * 0.7f), h, cx, ty, cx + r (tw * 0.7f), h);
        triangle.addTriangle (cx - r (tw / 2.0f), h, cx, ty, cx + r (tw / 2.0f), h);
    }

    g.setColour (juce::Colours::black.withAlpha (0.2f));
    g.fillPath (shadow);

    if (dragOver)
        g.setColour (SkinPalette[9].brighter (0.3f));
    else if (isMouseOver (true))
        g.setColour (findColour (juce::Slider::rotarySliderFillColourId));
    else
        g.setColour (juce::Colours::white);

    g.fillPath (triangle);
}

void WaveformValueHandle::mouseEnter (const juce::MouseEvent&)
{
    repaint();
}

void WaveformValueHandle::mouseExit (const juce::MouseEvent&)
{
    repaint();
}

bool WaveformValueHandle::isInterestedInDragSource (const SourceDetails& details)
{
    return acceptsSource (details.description);
}

void WaveformValueHandle::itemDragEnter (const SourceDetails& details)
{
    if (! isInterestedInDragSource (details))
        return;

    highlighted = dragOver = true;
    repaint();
}

void WaveformValueHandle::itemDragExit (const SourceDetails&)
{
    highlighted = dragOver = false;
    repaint();
}

void WaveformValueHandle::itemDropped (const SourceDetails& details)
{
    if (! isInterestedInDragSource (details))
        return;

    // Stored before the message is sent, because listeners fetch it with getDroppedSource. The
    // flags are cleared here since no drag exit follows a drop.
    droppedSource = (int) details.description;
    highlighted = dragOver = false;
    sendChangeMessage();
    repaint();
}
