/*
 * Passes a voice count on at once, but holds back a grain count while its slider is dragged: the
 * drag only records the value, and its end, or the editor's closing, hands it to setMaxGrains.
 */
#include "controllers/VoiceOptionsControl.h"

#include "host/HostInterface.h"

VoiceOptionsControl::VoiceOptionsControl (HostInterface& owner)
    : EditorController (owner)
{
}

void VoiceOptionsControl::sliderValueChanged (juce::Slider* slider)
{
    const auto name = slider->getName();
    const auto count = juce::roundToInt (slider->getValue());

    if (name == "numVoices")
    {
        processor.setNumVoices (count);
        processor.sendChangeMessage();
    }
    else if (name == "maxGrains")
    {
        if (draggingMaxGrains)
            draggedMaxGrains = count;
        else
            setMaxGrains (count);
    }
}

void VoiceOptionsControl::sliderDragStarted (juce::Slider* slider)
{
    if (slider->getName() == "maxGrains")
    {
        draggingMaxGrains = true;
        // Starting from the slider's value, a drag cut short before its first step commits the
        // count it began with.
        draggedMaxGrains = juce::roundToInt (slider->getValue());
    }
}

void VoiceOptionsControl::sliderDragEnded (juce::Slider* slider)
{
    if (slider->getName() == "maxGrains" && draggingMaxGrains)
    {
        draggingMaxGrains = false;
        setMaxGrains (juce::roundToInt (slider->getValue()));
    }
}

void VoiceOptionsControl::editorClosed()
{
    if (draggingMaxGrains)
    {
        draggingMaxGrains = false;
        setMaxGrains (draggedMaxGrains);
    }
}

void VoiceOptionsControl::setMaxGrains (int count)
{
    // An unchanged count, as after a drag back to its start, costs no resize.
    if (count == processor.getMaxGrainsPerVoice())
        return;

    processor.setMaxGrainsPerVoice (count);
    processor.sendChangeMessage();
}
