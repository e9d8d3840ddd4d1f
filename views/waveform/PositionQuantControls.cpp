/*
 * Keeps one handle per lock as a fraction of the file and places those inside the zoom window.
 * Locks come from setMarkers, from a modified click or from a dropped drag source, and each new
 * handle passes through attach, which connects its mouse events and delete button to this layer.
 * Adding and deleting send a change message; dragging does not, so whoever follows a drag needs
 * the mouse listener given to addListeners.
 */
#include "waveform/PositionQuantControls.h"

#include "SkinPalette.h"
#include "modulation/ModSourceId.h"
#include "waveform/WaveformXyControls.h"

#include <cmath>

namespace
{
    /** Alt-click adds a lock; window managers often take Alt-click, so Ctrl-click does too. */
    bool addsLock (const juce::ModifierKeys& mods) noexcept
    {
        return mods.isAltDown() || mods.isCtrlDown();
    }

    const char* const lockTooltip = "Alt-click or Ctrl-click to add a position lock; drag a lock to move it.";
}

void PositionQuantControls::addListeners (juce::ChangeListener* changeListener, juce::MouseListener* mouseListener)
{
    // The pointer is kept for handles attached later, so the listener must outlive its use here.
    // Passing another one does not detach the first from existing handles.
    lockMouseListener = mouseListener;

    if (mouseListener != nullptr)
        for (auto* marker : markers)
            marker->addMouseListener (mouseListener, false);

    if (changeListener != nullptr)
        addChangeListener (changeListener);
}

//==============================================================================
void PositionQuantControls::setMarkers (const std::vector<double>& positions)
{
    // The array owns the handles, so this deletes them; pointers from getMarker are invalid
    // afterwards.
    markers.clear();

    for (auto position : positions)
        if (std::isfinite (position))
            attach (new WaveformQuantumHandle (juce::jlimit (0.0, 1.0, position)));

    layOutMarkers();
}

std::vector<double> PositionQuantControls::getMarkerPositions() const
{
    std::vector<double> positions;
    positions.reserve ((size_t) markers.size());

    for (auto* marker : markers)
        positions.push_back (marker->getPosition());

    return positions;
}

void PositionQuantControls::addMarker (double x)
{
    // A layer without width has no scale, and the division below would fail.
    if (getWidth() <= 0 || ! std::isfinite (x))
        return;

    // With a window of 0.25 to 0.75 and a width of 400, x = 100 becomes 0.25 + 0.5 * 100 / 400 =
    // 0.375. The clamp matters for an x beyond the layer's edge.
    const auto position = getZoomStart() + (getZoomEnd() - getZoomStart()) * x / getWidth();
    attach (new WaveformQuantumHandle (juce::jlimit (0.0, 1.0, position)));
    layOutMarkers();
    sendChangeMessage();
}

void PositionQuantControls::attach (WaveformQuantumHandle* marker)
{
    markers.add (marker);

    // Listeners run last-added first: the layer moves a dragged marker before the
    // controller writes the positions.
    if (lockMouseListener != nullptr)
        marker->addMouseListener (lockMouseListener, false);

    // This brings the handle's mouse events to the mouse methods below, with the handle as
    // eventComponent.
    marker->addMouseListener (this, false);
    marker->getDeleteButton().addListener (this);
    marker->setEditable (markersEnabled);
    marker->setInterceptsMouseClicks (markersEnabled, true);
    addAndMakeVisible (marker);
}

void PositionQuantControls::setMarkersEnabled (bool shouldBeEnabled)
{
    markersEnabled = shouldBeEnabled;

    for (auto* marker : markers)
    {
        marker->setEditable (markersEnabled);
        marker->setInterceptsMouseClicks (markersEnabled, true);
    }

    setTooltip (markersEnabled ? juce::String (lockTooltip) + " " + WaveformXyControls::scrollTooltip : "");

    // Going behind the crosshair works only between siblings, hence the check for a shared parent;
    // otherwise the order stays as it is.
    if (markersEnabled)
        toFront (true);
    else if (crosshairLayer != nullptr && crosshairLayer->getParentComponent() == getParentComponent())
        toBehind (crosshairLayer);

    if (! markersEnabled)
        setHint (false, hintX);
}

//==============================================================================
void PositionQuantControls::zoomRangeChanged()
{
    layOutMarkers();
}

void PositionQuantControls::resized()
{
    layOutMarkers();
}

void PositionQuantControls::layOutMarkers()
{
    for (auto* marker : markers)
    {
        const auto p = marker->getPosition();

        // A lock at the window's end still shows: the file's last position is a place too.
        if (p >= getZoomStart() && p <= getZoomEnd())
        {
            // The handle is 20 pixels wide around its lock: a lock at pixel 100 gets bounds from
            // 91 to 111.
            marker->setBounds (positionToX (p) - 9, 2, 20, getHeight() - 4);
            marker->setVisible (true);
        }
        else
        {
            marker->setVisible (false);
        }
    }
}

//==============================================================================
void PositionQuantControls::setHint (bool shouldShow, int x)
{
    // Only a repeated hide at the same x is skipped; a visible hint is repainted on each call.
    // Callers that hide pass hintX back to keep the place.
    if (shouldShow == showHint && x == hintX && ! shouldShow)
        return;

    showHint = shouldShow;
    hintX = x;
    repaint();
}

void PositionQuantControls::mouseMove (const juce::MouseEvent& e)
{
    // Moves over a handle arrive here too, with x in the handle's own coordinates, which would
    // misplace the hint.
    if (e.eventComponent != this)
        return;

    setHint (markersEnabled && addsLock (e.mods), e.x);
}

void PositionQuantControls::mouseDrag (const juce::MouseEvent& e)
{
    auto* marker = dynamic_cast<WaveformQuantumHandle*> (e.eventComponent);

    if (marker == nullptr || ! markers.contains (marker) || ! markersEnabled)
        return;

    // The event is converted to this layer's coordinates because the handle itself moves during
    // the drag, so an x relative to it would shift along.
    marker->setPosition (xToPosition (e.getEventRelativeTo (this).position.x));
    layOutMarkers();
}

void PositionQuantControls::mouseUp (const juce::MouseEvent& e)
{
    if (e.eventComponent != this || ! markersEnabled || ! addsLock (e.mods))
        return;

    // The lock goes where the button was pressed, not released, 3 pixels to the right: a press at
    // 100 adds it at 103. The modifier is checked on release.
    addMarker (juce::roundToInt (e.mouseDownPosition.x) + 3);
    repaint();
}

void PositionQuantControls::buttonClicked (juce::Button* button)
{
    if (button->getName() != "deleteQuant")
        return;

    for (auto* marker : markers)
    {
        if (marker->isParentOf (button))
        {
            // This deletes the handle the button sits in and changes the array being looped over,
            // so neither may be used again and the method returns at once.
            markers.removeObject (marker);
            sendChangeMessage();
            return;
        }
    }
}

//==============================================================================
bool PositionQuantControls::isInterestedInDragSource (const SourceDetails& details)
{
    // The type is tested first, so a text or object from another drag source is never converted to
    // a number.
    return details.description.isInt() && (int) details.description == ModSourceId::positionLockHandle;
}

void PositionQuantControls::itemDragEnter (const SourceDetails& details)
{
    setHint (true, details.localPosition.x);
}

void PositionQuantControls::itemDragMove (const SourceDetails& details)
{
    setHint (true, details.localPosition.x);
}

void PositionQuantControls::itemDragExit (const SourceDetails&)
{
    setHint (false, hintX);
}

void PositionQuantControls::itemDropped (const SourceDetails& details)
{
    setHint (false, hintX);

    if (isInterestedInDragSource (details))
        addMarker (details.localPosition.x);
}

void PositionQuantControls::paint (juce::Graphics& g)
{
    if (! showHint)
        return;

    const auto x = (float) hintX;
    g.setColour (SkinPalette[11]);

    // The line runs from below the plus sign to 4 pixels above the bottom, 23 to 96 for a height
    // of 100. At a height of 27 or less there is no room and it is left out.
    if (getHeight() - 4 > 23)
        g.fillRect (x, 23.0f, 1.0f, (float) (getHeight() - 4 - 23));

    g.setColour (juce::Colours::green.brighter (0.2f));
    // The two bars cross at y = 13, centred on the hint's x, and form the plus sign.
    g.fillRect (x - 2.0f, 6.0f, 4.0f, 14.0f);
    g.fillRect (x - 7.0f, 11.0f, 14.0f, 4.0f);
}
