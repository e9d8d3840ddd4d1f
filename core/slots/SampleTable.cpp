/*
 * Audio is loaded lazily: setting a path without a buffer records the path and its resolved file,
 * and the first getBuffer or shareBuffer for it reads the file. One lock guards paths, files and
 * buffers; the private helpers do not take it, so their callers must hold it. Buffers enter the
 * table through adopt, whose deleter sends them to the dropped list under a second lock, and
 * releaseDroppedBuffers empties that list.
 */
#include "slots/SampleTable.h"

#include "slots/SlotAudioFormats.h"

SampleTable::SampleTable (int count)
    : numSlots (juce::jmax (0, count)),
      files ((size_t) numSlots),
      buffers ((size_t) numSlots),
      droppedBuffers (std::make_shared<DroppedBuffers>())
{
    registerSlotAudioFormats (formatManager);

    // One empty string per slot, because StringArray::set appends when its index is past the end,
    // which would file a path under the wrong slot.
    for (int slot = 0; slot < numSlots; ++slot)
        paths.add ({});
}

SampleTable::~SampleTable()
{
    // Ending the table's own references puts unshared buffers on the dropped list, so this must
    // come before the release below.
    for (auto slot = buffers.size(); slot > 0; --slot)
        buffers[slot - 1].reset();

    releaseDroppedBuffers();
}

std::shared_ptr<WeakRefBuffer> SampleTable::adopt (std::unique_ptr<WeakRefBuffer> buffer) const
{
    // A shared_ptr made from a null pointer with a deleter still runs that deleter, which would
    // put an empty entry on the dropped list.
    if (buffer == nullptr)
        return {};

    // The last reference does not delete: it hands the buffer back to wait for
    // releaseDroppedBuffers, which runs only while no voice reads.
    return std::shared_ptr<WeakRefBuffer> (buffer.release(), [dropped = droppedBuffers] (WeakRefBuffer* last)
    {
        std::unique_ptr<WeakRefBuffer> owned (last);
        const juce::ScopedLock sl (dropped->lock);
        dropped->buffers.push_back (std::move (owned));
    });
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

// Finds the lowest other slot that itself holds a buffer for the same file. If slots 0 and 3 name
// one file and slot 0 loaded it, slot 3 gets 0 and slot 0 gets -1. The slot must be in range.
int SampleTable::findSharingSlot (int slot) const noexcept
{
    // All empty paths resolve to the same empty File, and setPath can store a buffer under one, so
    // without this test unrelated slots would share audio.
    if (paths[slot].isEmpty())
        return -1;

    for (int other = 0; other < numSlots; ++other)
        if (other != slot && buffers[(size_t) other] != nullptr && paths[other].isNotEmpty()
             && files[(size_t) other] == files[(size_t) slot])
            return other;

    return -1;
}

// The result points into buffers, so it must be used before the lock is released. A sharing slot's
// own entry stays null and the search is repeated on each call; once the owner drops the buffer,
// the next call reads the file again.
const std::shared_ptr<WeakRefBuffer>* SampleTable::findOrLoadBuffer (int slot)
{
    if (! isSlot (slot))
        return nullptr;

    if (buffers[(size_t) slot] != nullptr)
        return &buffers[(size_t) slot];

    const auto sharing = findSharingSlot (slot);

    if (sharing >= 0)
        return &buffers[(size_t) sharing];

    if (paths[slot].isEmpty())
        return nullptr;

    std::unique_ptr<juce::AudioFormatReader> reader (formatManager.createReaderFor (files[(size_t) slot]));

    if (reader == nullptr)
        return nullptr;

    buffers[(size_t) slot] = adopt (WeakRefBuffer::readFrom (*reader));
    return buffers[(size_t) slot] != nullptr ? &buffers[(size_t) slot] : nullptr;
}

WeakRefBuffer* SampleTable::getBuffer (int slot)
{
    const juce::ScopedLock sl (lock);
    const auto* found = findOrLoadBuffer (slot);
    return found != nullptr ? found->get() : nullptr;
}

std::shared_ptr<WeakRefBuffer> SampleTable::shareBuffer (int slot)
{
    const juce::ScopedLock sl (lock);
    const auto* found = findOrLoadBuffer (slot);
    return found != nullptr ? *found : nullptr;
}

WeakRefBuffer* SampleTable::getLoadedBuffer (int slot) const
{
    // findOrLoadBuffer reads files while holding this lock, so waiting here could stall the audio
    // thread for a whole load.
    const juce::ScopedTryLock sl (lock);

    if (! sl.isLocked() || ! isSlot (slot))
        return nullptr;

    if (auto* own = buffers[(size_t) slot].get())
        return own;

    const auto sharing = findSharingSlot (slot);
    return sharing >= 0 ? buffers[(size_t) sharing].get() : nullptr;
}

void SampleTable::assignPath (int slot, const juce::String& path)
{
    // Both entries change together. A relative path is resolved now, so a later change of working
    // folder does not alter the file it names.
    paths.set (slot, path);
    files[(size_t) slot] = resolvePath (path);
}

void SampleTable::dropBuffer (int slot)
{
    // Unless someone shares it, this was the last reference: it joins the dropped list.
    buffers[(size_t) slot].reset();
}

void SampleTable::setPath (int slot, const juce::String& path, std::unique_ptr<WeakRefBuffer> buffer)
{
    const juce::ScopedLock sl (lock);

    if (! isSlot (slot))
        return;

    // The new path must be in place before findSharingSlot is asked, since it compares the slot's
    // file.
    dropBuffer (slot);
    assignPath (slot, path);

    // A buffer nobody has seen yet may be deleted at once; the slot shares the one already held.
    if (findSharingSlot (slot) < 0)
        buffers[(size_t) slot] = adopt (std::move (buffer));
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
    // Resolved before the lock is taken. An empty path stays empty, so it still clears its slot.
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
    // clearSlot takes the same lock again, which works because CriticalSection is re-entrant;
    // holding it here keeps other threads from seeing a half-cleared table.
    const juce::ScopedLock sl (lock);

    for (int slot = 0; slot < numSlots; ++slot)
        clearSlot (slot);
}

void SampleTable::releaseDroppedBuffers()
{
    // Declared outside the inner scope so that the buffers are deleted after the lock is released,
    // and a thread ending a reference does not wait for it.
    std::vector<std::unique_ptr<WeakRefBuffer>> released;

    {
        const juce::ScopedLock sl (droppedBuffers->lock);
        released.swap (droppedBuffers->buffers);
    }
}

bool SampleTable::hasDroppedBuffers() const
{
    const juce::ScopedLock sl (droppedBuffers->lock);
    return ! droppedBuffers->buffers.empty();
}
