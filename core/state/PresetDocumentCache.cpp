/*
 * Holds the parsed document of one preset file and answers questions about its slots' embedded
 * audio. Each query first calls load, then takes the lock and checks that the cached file is still
 * the one asked for, since another thread may have switched it in between. Results leave as a bool
 * or a deep copy made under the lock.
 */
#include "state/PresetDocumentCache.h"

#include "state/StateDocument.h"

bool PresetDocumentCache::load (const juce::File& presetFile)
{
    {
        const juce::ScopedLock sl (lock);

        // Only the path is compared, so a file rewritten on disk is read again only after clear()
        // or a switch to another file.
        if (presetFile == file)
            return document != nullptr;
    }

    // Reading a large preset takes a while: other threads keep their answers meanwhile.
    auto loaded = StateDocument::readStateFile (presetFile);
    // Taken before the move below, which leaves loaded empty.
    const bool ok = loaded != nullptr;

    const juce::ScopedLock sl (lock);
    file = presetFile;
    document = std::move (loaded);   // a file that is no preset is remembered as such
    return ok;
}

// The caller must hold the lock for as long as it uses the result, which points into document. A
// null requiredFileName skips the name check, while an empty string demands an empty stored name.
const juce::XmlElement* PresetDocumentCache::findSlotAudio (int slot, const juce::String* requiredFileName) const
{
    if (document == nullptr)
        return nullptr;

    const auto* element = findChildIgnoringCase (*document, "sound" + juce::String (slot));

    if (element == nullptr)
        return nullptr;

    if (requiredFileName != nullptr
         && resolveStoredPath (element->getStringAttribute ("file")).getFileName() != *requiredFileName)
        return nullptr;

    return findChildIgnoringCase (*element, EmbeddedAudio::tagName);
}

bool PresetDocumentCache::hasSlotAudioFor (const juce::File& presetFile, int slot, const juce::String& fileName)
{
    load (presetFile);
    const juce::ScopedLock sl (lock);
    return presetFile == file && findSlotAudio (slot, &fileName) != nullptr;
}

std::unique_ptr<juce::XmlElement> PresetDocumentCache::copySlotAudioFor (const juce::File& presetFile, int slot,
                                                                         const juce::String& fileName)
{
    load (presetFile);
    const juce::ScopedLock sl (lock);

    if (presetFile != file)
        return {};

    const auto* audio = findSlotAudio (slot, &fileName);
    return audio != nullptr ? std::make_unique<juce::XmlElement> (*audio) : nullptr;
}

bool PresetDocumentCache::hasSlotAudio (const juce::File& presetFile, int slot)
{
    load (presetFile);
    const juce::ScopedLock sl (lock);
    return presetFile == file && findSlotAudio (slot, nullptr) != nullptr;
}

std::unique_ptr<juce::XmlElement> PresetDocumentCache::copySlotAudio (const juce::File& presetFile, int slot)
{
    load (presetFile);
    const juce::ScopedLock sl (lock);

    if (presetFile != file)
        return {};

    const auto* audio = findSlotAudio (slot, nullptr);
    return audio != nullptr ? std::make_unique<juce::XmlElement> (*audio) : nullptr;
}

void PresetDocumentCache::clear()
{
    // Declared before the lock so that it is destroyed after the lock is released; freeing a large
    // tree then blocks no other thread.
    std::unique_ptr<juce::XmlElement> dropped;

    const juce::ScopedLock sl (lock);
    file = juce::File();
    dropped = std::move (document);
}

bool PresetDocumentCache::isEmpty() const
{
    const juce::ScopedLock sl (lock);
    // Also true when a file is remembered as holding no state document.
    return document == nullptr;
}
