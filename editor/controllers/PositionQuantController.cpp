/*
 * Lets a press on a waveform quantum handle play its position. mouseDown saves parameters 0 and 1
 * of the current slot, overwrites them from the mouse and may start a note; mouseDrag goes on
 * writing them and stores the marker positions as quanta; release puts both values back and stops
 * the note. Marker changes that the layer broadcasts are stored as quanta too, with no press
 * needed.
 */
#include "controllers/PositionQuantController.h"

#include "host/HostInterface.h"
#include "waveform/PositionQuantControls.h"

#include <utility>

PositionQuantController::PositionQuantController (HostInterface& owner)
    : EditorController (owner)
{
}

PositionQuantControls* PositionQuantController::layerOf (const juce::MouseEvent& e)
{
    if (dynamic_cast<WaveformQuantumHandle*> (e.eventComponent) == nullptr)
        return nullptr;

    // The layer must be the handle's direct parent. A disabled layer gives null, so presses and
    // drags on it are ignored.
    auto* layer = dynamic_cast<PositionQuantControls*> (e.eventComponent->getParentComponent());
    return layer != nullptr && layer->areMarkersEnabled() ? layer : nullptr;
}

void PositionQuantController::setWithoutHost (int parameter, double normalised)
{
    // The index uses savedSlot, not the current slot, so the saved values go back to the slot they
    // were read from even if another one is selected during the press.
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    processor.setParameter (savedSlot * HostInterface::numParametersPerSlot + parameter, (float) normalised);
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE
}

void PositionQuantController::setFromMouse (PositionQuantControls& layer, const juce::MouseEvent& e)
{
    const auto local = e.getEventRelativeTo (&layer).position;
    setWithoutHost (0, layer.xToPosition (local.x));
    // Screen y grows downwards, so it is inverted: y = 50 in a layer 200 high gives 0.75. The
    // height counts as at least 1 to avoid dividing by zero, and a mouse above or below the layer
    // gives 1 or 0.
    setWithoutHost (1, 1.0 - juce::jlimit (0.0, 1.0, (double) local.y / juce::jmax (1, layer.getHeight())));
}

void PositionQuantController::writeQuanta (const PositionQuantControls& layer)
{
    if (auto* parameters = processor.getSlotParameters (-1))
        parameters->setQuanta (0, layer.getMarkerPositions(), {});
}

//==============================================================================
void PositionQuantController::mouseDown (const juce::MouseEvent& e)
{
    auto* layer = layerOf (e);

    if (layer == nullptr)
        return;

    // Undoes a press whose mouse-up never came. Without this the values set by that press would be
    // saved below as the ones to return to.
    release();

    auto* parameters = processor.getSlotParameters (-1);

    if (parameters == nullptr)
        return;

    pressed = true;
    // Must be set before setFromMouse, which writes to this slot.
    savedSlot = processor.getCurrentSlot();
    savedX = parameters->getNormalisedValue (0);
    savedY = parameters->getNormalisedValue (1);
    setFromMouse (*layer, e);

    const auto& settings = processor.soundSettingsList.getCurrent();

    // The centre note as it is: the position is heard at the sample's own pitch.
    if (settings.isMouseTriggerOn())
    {
        heldNote = settings.getCentreNote();
        processor.toggleMode.noteOn (heldNote);
    }
}

void PositionQuantController::mouseDrag (const juce::MouseEvent& e)
{
    auto* layer = layerOf (e);

    if (layer == nullptr || ! pressed)
        return;

    // The layer has moved the marker for this event already.
    setFromMouse (*layer, e);
    writeQuanta (*layer);
}

void PositionQuantController::mouseUp (const juce::MouseEvent& e)
{
    // Also when the layer was disabled during the press: what the press changed goes back.
    if (dynamic_cast<WaveformQuantumHandle*> (e.eventComponent) != nullptr)
        release();
}

void PositionQuantController::editorClosed()
{
    release();
}

void PositionQuantController::release()
{
    // The flag is cleared as it is read, so a mouse-up followed by editorClosed restores the
    // values once. The note is tested apart from it, since a press may start none.
    if (std::exchange (pressed, false))
    {
        setWithoutHost (0, savedX);
        setWithoutHost (1, savedY);
    }

    if (heldNote >= 0)
        processor.toggleMode.noteOff (std::exchange (heldNote, -1));
}

void PositionQuantController::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (auto* layer = dynamic_cast<PositionQuantControls*> (source))
        writeQuanta (*layer);
}
