#pragma once

#include <juce_core/juce_core.h>

#include <memory>

class HostInterface;
class PresetManager;

/** Copies one slot's state and pastes all or part of it into a slot of this or another
    instance of the same user. The copy is the file clipboard.xml beside the settings file
    (root BriskoClipboard, itself one slot element); when the file cannot be written the copy
    is kept in memory, and it stays the one pasted until the file is written again.

    Message thread only. A slot of -1 means the current slot; other slots outside 0-7, and
    pastes while a preset loads, do nothing. The slot's name and key range are never pasted.
*/
class SlotClipboard
{
public:
    explicit SlotClipboard (PresetManager& manager);

    /** The slot's parameters, file, steps, routes and settings; its audio too when its file
        is missing.
    */
    void copySlot (int slot);

    /** "Everything": steps, parameters, routes, sound settings and audio. */
    void pasteSlot (int slot);

    /** "Sound file only": the file and, when carried, its audio. */
    void pasteAudio (int slot);

    /** "Settings only": parameters 0-84, routes, steps and sound settings. */
    void pasteAllParameters (int slot);

    /** "Settings except position": as pasteAllParameters, keeping Position and Amp. */
    void pasteSoundParameters (int slot);

    /** "Sequences only": steps and the sequencers' parameters 58-77. */
    void pasteSequencer (int slot);

    /** Writes the document to clipboard.xml (made writable first); false when it failed. */
    bool writeFile (const juce::XmlElement& document);

    /** The clipboard document: the file's, unless the in-memory copy is newer; nullptr when
        there is neither or the file does not parse.
    */
    std::unique_ptr<juce::XmlElement> readFile() const;

    static juce::File getClipboardFile();

    static constexpr const char* rootTag = "BriskoClipboard";

private:
    int resolveSlot (int slot) const;
    std::unique_ptr<juce::XmlElement> readDocumentToPaste (int slot) const;
    void pasteParameters (int slot, int firstParameter);

    PresetManager& manager;
    HostInterface& processor;
    std::unique_ptr<juce::XmlElement> memoryCopy;
    juce::String fileStampAtMemoryCopy;     // the file as it was when the copy could not be written

    JUCE_DECLARE_NON_COPYABLE (SlotClipboard)
};
