#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** The state document of one preset file, kept so that unchanged embedded audio is reused
    when saving and a slot whose file is another preset can take its audio from it.

    Keyed by its file: asking about another file reads that one instead. Every answer is a
    deep copy, so callers on different threads (message thread, load and save threads) never
    share or detach parts of the cached tree. Thread-safe; files are read outside the lock.
*/
class PresetDocumentCache
{
public:
    /** Makes the file's document the cached one, reading it unless it already is. Returns
        false when the file cannot be read or holds no state document (then nothing is cached).
    */
    bool load (const juce::File& presetFile);

    /** True when the preset's slot element has embeddedAudio and its stored file resolves to
        a file named exactly fileName (both may be empty).
    */
    bool hasSlotAudioFor (const juce::File& presetFile, int slot, const juce::String& fileName);

    /** A copy of that embeddedAudio element under the same condition, or nullptr. */
    std::unique_ptr<juce::XmlElement> copySlotAudioFor (const juce::File& presetFile, int slot,
                                                        const juce::String& fileName);

    /** True when the preset's slot element has embeddedAudio, whatever file it names. */
    bool hasSlotAudio (const juce::File& presetFile, int slot);

    /** A copy of the preset's slot's embeddedAudio element, whatever file it names, or nullptr. */
    std::unique_ptr<juce::XmlElement> copySlotAudio (const juce::File& presetFile, int slot);

    void clear();
    bool isEmpty() const;

private:
    const juce::XmlElement* findSlotAudio (int slot, const juce::String* requiredFileName) const;

    mutable juce::CriticalSection lock;
    juce::File file;
    std::unique_ptr<juce::XmlElement> document;
};
