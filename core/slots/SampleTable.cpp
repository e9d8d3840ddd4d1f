#include "slots/SampleTable.h"

#include "slots/SlotAudioFormats.h"

SampleTable::SampleTable (int count)
    : numSlots (juce::jmax (0, count)),
      files ((size_t) numSlots),
      buffers ((size_t) numSlots)
{
    registerSlotAudioFormats (formatManager);

    for (int slot = 0; slot < numSlots; ++slot)
        paths.add ({});
}

SampleTable::~SampleTable()
{
    for (auto slot = buffers.size(); slot > 0; --slot)
        buffers[slot - 1].reset();

    droppedBuffers.clear();
}

juce::File SampleTable::resolvePath (const juce::String& path)
{
    if (path.isEmpty())
        return {};

    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

juce::String SampleTable::getPath (int slot) const
{
    const juce::ScopedLock sl (lock);
    return isSlot (slot) ? paths[slot] : juce::String();
}

bool SampleTable::fileExists (int slot) const
{
    const juce::ScopedLock sl (lock);
    return isSlot (slot) && paths[slot].isNotEmpty() && files[(size_t) slot].exists();
}

WeakRefBuffer* SampleTable::findSharedBuffer (int slot) const noexcept
{
    if (paths[slot].isEmpty())
        return nullptr;

    for (int other = 0; other < numSlots; ++other)
        if (other != slot && buffers[(size_t) other] != nullptr && paths[other].isNotEmpty()
             && files[(size_t) other] == files[(size_t) slot])
            return buffers[(size_t) other].get();

    return nullptr;
}

WeakRefBuffer* SampleTable::getBuffer (int slot)
{
    const juce::ScopedLock sl (lock);

    if (! isSlot (slot))
        return nullptr;

    if (auto* own = buffers[(size_t) slot].get())
        return own;

    if (auto* shared = findSharedBuffer (slot))
        return shared;

    if (paths[slot].isEmpty())
        return nullptr;

    std::unique_ptr<juce::AudioFormatReader> reader (formatManager.createReaderFor (files[(size_t) slot]));

    if (reader == nullptr)
        return nullptr;

    buffers[(size_t) slot] = WeakRefBuffer::readFrom (*reader);
    return buffers[(size_t) slot].get();
}

WeakRefBuffer* SampleTable::getLoadedBuffer (int slot) const
{
    const juce::ScopedTryLock sl (lock);

    if (! sl.isLocked() || ! isSlot (slot))
        return nullptr;

    if (auto* own = buffers[(size_t) slot].get())
        return own;

    return findSharedBuffer (slot);
}

void SampleTable::assignPath (int slot, const juce::String& path)
{
    paths.set (slot, path);
    files[(size_t) slot] = resolvePath (path);
}

void SampleTable::dropBuffer (int slot)
{
    if (buffers[(size_t) slot] != nullptr)
        droppedBuffers.push_back (std::move (buffers[(size_t) slot]));
}

void SampleTable::setPath (int slot, const juce::String& path, std::unique_ptr<WeakRefBuffer> buffer)
{
    const juce::ScopedLock sl (lock);

    if (! isSlot (slot))
        return;

    dropBuffer (slot);
    assignPath (slot, path);

    // A buffer nobody has seen yet may be deleted at once; the slot shares the one already held.
    if (findSharedBuffer (slot) == nullptr)
        buffers[(size_t) slot] = std::move (buffer);
}

void SampleTable::setPathsFrom (const juce::StringArray& newPaths, int firstSlot)
{
    const juce::ScopedLock sl (lock);

    if (firstSlot < 0)
        return;

    for (int i = 0; i < newPaths.size() && firstSlot + i < numSlots; ++i)
    {
        dropBuffer (firstSlot + i);
        assignPath (firstSlot + i, newPaths[i]);
    }
}

void SampleTable::setPathsFromList (const juce::StringArray& newPaths, int firstSlot)
{
    juce::StringArray absolutePaths;

    for (auto& path : newPaths)
        absolutePaths.add (resolvePath (path).getFullPathName());

    setPathsFrom (absolutePaths, firstSlot);
}

void SampleTable::clearSlot (int slot)
{
    const juce::ScopedLock sl (lock);

    if (! isSlot (slot))
        return;

    dropBuffer (slot);
    assignPath (slot, {});
}

void SampleTable::clear()
{
    const juce::ScopedLock sl (lock);

    for (int slot = 0; slot < numSlots; ++slot)
        clearSlot (slot);
}

void SampleTable::releaseDroppedBuffers()
{
    std::vector<std::unique_ptr<WeakRefBuffer>> released;

    {
        const juce::ScopedLock sl (lock);
        released.swap (droppedBuffers);
    }
}

bool SampleTable::hasDroppedBuffers() const
{
    const juce::ScopedLock sl (lock);
    return ! droppedBuffers.empty();
}
