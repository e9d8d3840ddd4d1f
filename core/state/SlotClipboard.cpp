#include "state/SlotClipboard.h"

#include "state/BinaryXml.h"
#include "state/GlobalSettings.h"
#include "host/HostInterface.h"
#include "state/PresetManager.h"
#include "host/ProcessingSuspension.h"

namespace
{
    constexpr int firstSequencerParameter = 58, endSequencerParameters = 78;
    constexpr int firstParameterAfterPosition = 2;

    // Changes whenever the file is written again: every write replaces the file, so its
    // identifier changes even within the second that modification times resolve.
    juce::String fileStamp (const juce::File& file)
    {
        if (! file.existsAsFile())
            return {};

        return juce::String ((juce::int64) file.getFileIdentifier()) + " "
             + juce::String (file.getLastModificationTime().toMilliseconds()) + " "
             + juce::String (file.getSize());
    }
}

SlotClipboard::SlotClipboard (PresetManager& presetManager)
    : manager (presetManager),
      processor (presetManager.getProcessor())
{
}

juce::File SlotClipboard::getClipboardFile()
{
    // Beside the settings file: a shared temporary folder would let another user plant one.
    return getUserAppDataFolder().getChildFile ("clipboard.xml");
}

int SlotClipboard::resolveSlot (int slot) const
{
    if (slot == -1)
        slot = processor.getCurrentSlot();

    return juce::isPositiveAndBelow (slot, processor.getNumSlots()) ? slot : -1;
}

//==============================================================================
void SlotClipboard::copySlot (int slot)
{
    slot = resolveSlot (slot);

    if (slot < 0)
        return;

    // The audio travels with the copy only when its file cannot be found again.
    const auto path = processor.sampleTable.getPath (slot);
    const bool embedAudio = path.isEmpty() || ! SampleTable::resolvePath (path).existsAsFile();

    auto root = std::make_unique<juce::XmlElement> (rootTag);
    manager.getStateDocument().writeSlotXml (slot, *root, embedAudio, manager.getPresetPath());

    if (writeFile (*root))
    {
        memoryCopy.reset();
    }
    else
    {
        fileStampAtMemoryCopy = fileStamp (getClipboardFile());
        memoryCopy = std::move (root);
    }

    processor.setStatusMessage ({}, juce::Colour (0xffff0000));
}

bool SlotClipboard::writeFile (const juce::XmlElement& document)
{
    const auto file = getClipboardFile();

    if (file.existsAsFile())
        file.setReadOnly (false);
    else if (! file.create())
        return false;

    // XML declaration with UTF-8, no DTD.
    return document.writeTo (file);
}

std::unique_ptr<juce::XmlElement> SlotClipboard::readFile() const
{
    const auto file = getClipboardFile();

    // A copy that could not be written wins until the file is written again.
    const bool fileIsNewer = memoryCopy == nullptr || fileStamp (file) != fileStampAtMemoryCopy;

    if (file.existsAsFile() && fileIsNewer)
        return BinaryXml::parseXmlFile (file);

    return memoryCopy != nullptr ? std::make_unique<juce::XmlElement> (*memoryCopy) : nullptr;
}

std::unique_ptr<juce::XmlElement> SlotClipboard::readDocumentToPaste (int slot) const
{
    // A load in progress would overwrite the paste, or mix with it.
    if (slot < 0 || manager.isLoading())
        return nullptr;

    auto document = readFile();

    if (document == nullptr || ! document->getTagName().equalsIgnoreCase (rootTag))
        return nullptr;

    return document;
}

//==============================================================================
void SlotClipboard::pasteSlot (int slot)
{
    slot = resolveSlot (slot);
    const auto document = readDocumentToPaste (slot);

    if (document == nullptr)
        return;

    {
        // The slot's audio is replaced: no block may read the old buffer meanwhile.
        ProcessingSuspension suspension (processor);
        manager.getStateDocument().readSlotXml (slot, document.get(), false, false);
        processor.refreshSlots (0, processor.getNumSlots() - 1);
        processor.sampleTable.releaseDroppedBuffers();
    }

    processor.updateEditor (true, true);
}

void SlotClipboard::pasteAudio (int slot)
{
    slot = resolveSlot (slot);
    const auto document = readDocumentToPaste (slot);

    if (document == nullptr)
        return;

    // Every slot is refreshed: one that shared the slot's old buffer takes its own again.
    ProcessingSuspension suspension (processor);
    manager.getStateDocument().readSoundXml (slot, *document);
    processor.refreshSlots (0, processor.getNumSlots() - 1);
    processor.sampleTable.releaseDroppedBuffers();
}

void SlotClipboard::pasteAllParameters (int slot)
{
    pasteParameters (slot, 0);
}

void SlotClipboard::pasteSoundParameters (int slot)
{
    pasteParameters (slot, firstParameterAfterPosition);
}

void SlotClipboard::pasteParameters (int slot, int firstParameter)
{
    slot = resolveSlot (slot);
    const auto document = readDocumentToPaste (slot);

    if (document == nullptr)
        return;

    auto& stateDocument = manager.getStateDocument();
    auto* parameters = processor.slotParameters[slot];

    // Steps first: reading the parameters pushes every step to the audio thread.
    if (auto* steps = findChildIgnoringCase (*document, "seqSteps"))
        parameters->readSeqStepsXml (*steps);

    stateDocument.readParameterValuesXml (slot, *document, firstParameter, SlotParameters::numParameters);
    stateDocument.readModRoutesXml (slot, findChildIgnoringCase (*document, "modRoutes"));

    if (auto* settings = findChildIgnoringCase (*document, "soundSettings"))
        stateDocument.readSoundSettingsXml (slot, settings, false, false);

    parameters->postAllToGui();
    processor.refreshSlots (slot, slot);
}

void SlotClipboard::pasteSequencer (int slot)
{
    slot = resolveSlot (slot);
    const auto document = readDocumentToPaste (slot);

    if (document == nullptr)
        return;

    auto* parameters = processor.slotParameters[slot];

    if (auto* steps = findChildIgnoringCase (*document, "seqSteps"))
        parameters->readSeqStepsXml (*steps);

    manager.getStateDocument().readParameterValuesXml (slot, *document, firstSequencerParameter,
                                                       endSequencerParameters);
    parameters->postDisplayRange (firstSequencerParameter, endSequencerParameters - 1);
}
