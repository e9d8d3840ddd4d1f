#pragma once

#include <juce_core/juce_core.h>

#include "state/BinaryXml.h"
#include "state/EmbeddedAudio.h"
#include "state/PresetDocumentCache.h"

#include <memory>

class HostInterface;

/*  How the preset manager and the clipboard use this:

    - Host save: buildStateXml (block, embed, presetPath) on the caller's thread.
    - Every load (a host restore on its caller's thread, a worker load on the load thread),
      after suspending processing and stopping the notes:
          auto document = StateDocument::readStateDocument (data, size);   // nullptr: not ours
          auto result = stateDocument.applyStateXml (*document, shouldExit);
      then, when result.completed: processor.refreshSlots (0, n - 1), sampleTable.
      releaseDroppedBuffers() while still suspended, cache.clear(); the had-embedded-audio
      flag is result.hadEmbeddedAudio.
    - Save thread: createRootElement (path); per slot writeSlotSettingsXml (pass 1), then
      writeEmbeddedAudioXml (pass 2, element appended last); BinaryXml::copyXmlToBinary.
    - Clipboard: writeSlotXml (slot, root, embed, presetPath); readSlotXml (slot, root, false,
      false) and the pieces readParameterValuesXml, readModRoutesXml, readSoundSettingsXml,
      readSoundXml, SlotParameters::readSeqStepsXml; parse clipboard.xml with
      BinaryXml::parseXml.

    A slot of -1 means the processor's current slot; any other slot outside the processor's
    slots does nothing. presetPath is the manager's current preset path, passed in so the
    manager keeps it under its own lock. None of these set the had-embedded-audio flag: the
    manager does, on loads and preset-file saves. shouldExit may be empty.
*/

/** The file a stored audio path names: a native absolute path as it is; anything else (a
    Windows path, a relative one) the home folder joined with its last component, the text
    after the last "\" or "/". Empty text, or a last component that is empty, "." or "..",
    names no file.
*/
juce::File resolveStoredPath (const juce::String& storedPath);

/** The first child whose tag matches, ignoring case, as documents are read; or nullptr. */
const juce::XmlElement* findChildIgnoringCase (const juce::XmlElement& element, const juce::String& tag);

/** An int attribute read as the framework reads one (leading blanks and sign, then digits;
    text without digits reads 0), but limited to the int range instead of overflowing;
    defaultValue when the attribute is absent.
*/
int readIntAttribute (const juce::XmlElement& element, const juce::String& name, int defaultValue);

/** Writes and reads the instrument's whole state as one XML tree: root DOVIRODAVEDOVI with one
    element sound0 ... sound7 per slot (parameters, file, seqSteps, modRoutes, soundSettings,
    embeddedAudio). Values read from a document are checked before use: counts, note numbers
    and enumerations outside their ranges take their defaults, routes that cannot be applied
    are dropped.
*/
class StateDocument
{
public:
    static constexpr const char* rootTag = "DOVIRODAVEDOVI";
    static constexpr int minVoices = 1, maxVoices = 32;
    static constexpr int minGrainsPerVoice = 1, maxGrainsPerVoice = 1000;
    static constexpr int defaultGrainsPerVoice = 300;

    StateDocument (HostInterface& processor, PresetDocumentCache& cache);

    /** The unwrapped document when its root is DOVIRODAVEDOVI (any case), else nullptr. */
    static std::unique_ptr<juce::XmlElement> readStateDocument (const void* data, size_t sizeInBytes);
    static std::unique_ptr<juce::XmlElement> readStateFile (const juce::File& file);

    //==============================================================================
    /** The host's saved state: the whole document, wrapped. Shows "Saving" and
        "Copying to disk..." while it works.
    */
    void buildStateXml (juce::MemoryBlock& destination, bool embedAudio, const juce::String& presetPath);

    /** The whole document (the host save's tree before wrapping). */
    std::unique_ptr<juce::XmlElement> createStateXml (bool embedAudio, const juce::String& presetPath,
                                                      const ExitCheck& shouldExit = {});

    /** An empty root with presetPath, numVoices and maxGrainsPerVoice. */
    std::unique_ptr<juce::XmlElement> createRootElement (const juce::String& presetPath);

    /** Parameters, file, embeddedAudio (when embedding), seqSteps, modRoutes, soundSettings. */
    void writeSlotXml (int slot, juce::XmlElement& element, bool embedAudio, const juce::String& presetPath,
                       const ExitCheck& shouldExit = {});

    /** The preset-file save's first pass: parameters, seqSteps, modRoutes, soundSettings. */
    void writeSlotSettingsXml (int slot, juce::XmlElement& element);

    void writeParameterValuesXml (int slot, juce::XmlElement& element);
    void writeFileAttribute (int slot, juce::XmlElement& element, const juce::String& presetPath);

    /** Writes file: the slot's path, or the current preset's when the slot's file is missing
        and that preset carries its audio. Returns the slot's embeddedAudio element (reused from
        the current preset when it holds the same file's audio) when embedding, or when the slot
        has audio that file cannot give back; otherwise nullptr.
    */
    std::unique_ptr<juce::XmlElement> writeEmbeddedAudioXml (int slot, juce::XmlElement& element, bool embedAudio,
                                                             const juce::String& presetPath,
                                                             const ExitCheck& shouldExit = {});
    void writeModRoutesXml (int slot, juce::XmlElement& modRoutes);
    void writeSoundSettingsXml (int slot, juce::XmlElement& soundSettings);

    //==============================================================================
    struct LoadResult
    {
        bool completed = false;             // false: shouldExit stopped it after a slot
        bool hadEmbeddedAudio = false;      // some slot element carried embeddedAudio
    };

    /** The load thread's work on a document readStateDocument accepted: every slot's audio
        cleared, "Loading" shown, each slot read with its name and key range and its route list
        touched, then the voice count and grain pools set. Does not refresh the slots.
    */
    LoadResult applyStateXml (const juce::XmlElement& document, const ExitCheck& shouldExit = {});

    /** Sequences, parameters 0-84, routes, sound settings and audio of one slot element;
        nothing when element is nullptr.
    */
    void readSlotXml (int slot, const juce::XmlElement* element, bool readName, bool readKeyRange,
                      const ExitCheck& shouldExit = {});

    /** Parameters first to end - 1; then parameter 84 is unquantised and all 85 values, quanta
        and steps are pushed to the audio thread and posted to the editor.
    */
    void readParameterValuesXml (int slot, const juce::XmlElement& element, int first, int end);

    /** Replaces the slot's routes with those of modRoutes (none when it is nullptr). */
    void readModRoutesXml (int slot, const juce::XmlElement* modRoutes);

    /** Nothing when soundSettings is nullptr. */
    void readSoundSettingsXml (int slot, const juce::XmlElement* soundSettings, bool readName, bool readKeyRange);

    /** The slot's file and audio: its own embeddedAudio, else that of the preset file it names.
        The sample table gets the resolved path and the decoded buffer (or none); the sound
        receives it at the next refreshSlots.
    */
    void readSoundXml (int slot, const juce::XmlElement& element, const ExitCheck& shouldExit = {});

private:
    int resolveSlot (int slot) const noexcept;

    /** True when a slot element naming storedPath gets its audio back from it: an audio file
        that reads, or a preset file that carries the slot's audio.
    */
    bool canReadAudioFrom (int slot, const juce::String& storedPath);
    void showStatus (const juce::String& text, bool blue = false);

    HostInterface& processor;
    PresetDocumentCache& cache;

    JUCE_DECLARE_NON_COPYABLE (StateDocument)
};
