/*
 * Routes events from the slot list's rows to the slot each row stands for, which need not be the
 * current one. The row is found by walking up from the component that sent the event. Gain reaches
 * the host as gestures, names, mute and solo go to the sound settings, and menu choices go to the
 * clipboard or a slot reset. The play button holds one preview note from press to release, and a
 * plain click elsewhere on the row selects its slot.
 */
#include "controllers/SoundSelectController.h"

#include "host/HostInterface.h"
#include "slotlist/SoundSelect.h"
#include "window/MainPlugWindow.h"

namespace
{
    /** The row a component belongs to (the row itself or one of its children), or null. */
    SoundSelect* rowOf (juce::Component* component)
    {
        for (; component != nullptr; component = component->getParentComponent())
            if (auto* row = dynamic_cast<SoundSelect*> (component))
                return row;

        return nullptr;
    }

    int gainIndexOf (const SoundSelect& row)
    {
        // For slot 2 this gives 2 * numParametersPerSlot + 14.
        return row.getSlot() * HostInterface::numParametersPerSlot + SoundSelectController::gainParameter;
    }
}

SoundSelectController::SoundSelectController (HostInterface& owner)
    : EditorController (owner)
{
}

int SoundSelectController::previewNoteOf (int centreNote, int rangeMin, int rangeMax) noexcept
{
    // A centre note of 60 with a range of 72 to 84 gives 72. If the limits are swapped the result
    // is still one of the numbers passed in, where std::clamp would be undefined.
    if (centreNote < rangeMin)
        return rangeMin;

    if (centreNote > rangeMax)
        return rangeMax;

    return centreNote;
}

//==============================================================================
void SoundSelectController::sliderDragStarted (juce::Slider* slider)
{
    if (auto* row = rowOf (slider))
    {
        // Ends a gesture whose drag end never arrived before this one begins.
        drag.startPress();
        drag.begin (gainIndexOf (*row));
    }
}

void SoundSelectController::sliderDragEnded (juce::Slider*)
{
    // No row is looked up, because drag remembers the indices it began.
    drag.endAll();
}

void SoundSelectController::sliderValueChanged (juce::Slider* slider)
{
    // Inside a drag this only sets; a value set outside one (Alt-click) is a gesture of its own.
    if (auto* row = rowOf (slider))
        editParameterOnce (processor, gainIndexOf (*row), (float) slider->getValue());
}

void SoundSelectController::labelTextChanged (juce::Label* label)
{
    if (auto* row = rowOf (label))
        processor.soundSettingsList.setName (label->getText(), row->getSlot());
}

void SoundSelectController::buttonClicked (juce::Button* button)
{
    auto* row = rowOf (button);

    if (row == nullptr)
        return;

    // Buttons are compared by address, so another button in the row passes both tests and changes
    // nothing.
    if (button == &row->getMuteButton())
        processor.soundSettingsList.setMuted (button->getToggleState(), row->getSlot());
    else if (button == &row->getSoloButton())
        processor.soundSettingsList.setSoloed (button->getToggleState(), row->getSlot());
}

void SoundSelectController::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (auto* row = dynamic_cast<SoundSelect*> (source))
        actOnMenuChoice (row->takePendingAction(), row->getSlot());
}

void SoundSelectController::actOnMenuChoice (int action, int slot)
{
    auto& clipboard = processor.clipboard;

    switch (action)
    {
        // Copying changes no slot, so it skips the editor update that the pastes and the reset
        // need.
        case SoundSelect::copy:                     clipboard.copySlot (slot); return;
        case SoundSelect::pasteEverything:          clipboard.pasteSlot (slot); break;
        case SoundSelect::pasteAudio:               clipboard.pasteAudio (slot); break;
        case SoundSelect::pasteAllParameters:       clipboard.pasteAllParameters (slot); break;
        case SoundSelect::pasteSoundParameters:     clipboard.pasteSoundParameters (slot); break;
        case SoundSelect::pasteSequences:           clipboard.pasteSequencer (slot); break;
        case SoundSelect::reset:                    processor.resetSlot (slot); break;
        default:                                    return;
    }

    // What changed may show anywhere: the row's gain, and everything when it is the slot shown.
    processor.updateEditor (slot == processor.getCurrentSlot(), true);
}

//==============================================================================
void SoundSelectController::mouseDown (const juce::MouseEvent& e)
{
    auto* row = rowOf (e.eventComponent);

    // Right-button presses belong to the row's menu.
    if (row == nullptr || e.mods.isRightButtonDown() || e.eventComponent != &row->getPlayButton())
        return;

    const auto* settings = processor.soundSettingsList.get (row->getSlot());

    if (settings == nullptr)
        return;

    // Only one note number is remembered, so a note left over from a press without a mouse-up must
    // stop before it is overwritten.
    releasePreview();
    // The number is kept rather than worked out again on release, so the note-off matches even if
    // the centre note or range changes meanwhile.
    heldPreviewNote = previewNoteOf (settings->getCentreNote(), settings->getNoteRangeMin(), settings->getNoteRangeMax());
    processor.toggleMode.noteOn (heldPreviewNote);
}

void SoundSelectController::mouseUp (const juce::MouseEvent& e)
{
    auto* row = rowOf (e.eventComponent);

    if (row == nullptr || e.mods.isRightButtonDown())
        return;

    if (e.eventComponent == &row->getPlayButton())
    {
        releasePreview();
        return;
    }

    // Mute and solo act on their clicks.
    if (e.eventComponent == &row->getMuteButton() || e.eventComponent == &row->getSoloButton())
        return;

    // Ctrl-click as well as Alt-click, since window managers often take Alt-clicks. A drag
    // with the key held is the framework's fine adjustment: it keeps its value.
    if ((e.mods.isAltDown() || e.mods.isCtrlDown()) && e.eventComponent == &row->getGainSlider())
    {
        // The notification arrives later in sliderValueChanged, which passes the value to the
        // host; without it only the slider would move.
        if (! e.mouseWasDraggedSinceMouseDown())
            row->getGainSlider().setValue (altClickGain, juce::sendNotificationAsync);

        // Also reached after a drag with the key held, so a fine adjustment does not select the
        // row.
        return;
    }

    // The second release of a double click counts 2, so it does not select the slot again.
    if (e.getNumberOfClicks() == 1 && ! e.mouseWasDraggedSinceMouseDown())
    {
        processor.setCurrentSlot (row->getSlot());

        // The slot has changed by now even if no window is found; only the list's selection is
        // then skipped.
        if (auto* window = findWindow())
            window->getSlotList().selectRow (row->getSlot());
    }
}

void SoundSelectController::releasePreview()
{
    // Note 0 counts as held; only a negative number means none, so a repeated call sends no second
    // note-off.
    if (heldPreviewNote >= 0)
        processor.toggleMode.noteOff (heldPreviewNote);

    heldPreviewNote = -1;
}

void SoundSelectController::editorClosed()
{
    // Both are ended here because the mouse-up or drag end that would do it may not come once the
    // editor closes.
    releasePreview();
    drag.endAll();
}
