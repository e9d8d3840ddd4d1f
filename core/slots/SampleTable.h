#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include "slots/WeakRefBuffer.h"

#include <memory>
#include <vector>

/** The audio file path of every slot and the audio loaded from it. Slots whose paths name
    the same file (juce::File equality: exact and case-sensitive here) share one buffer,
    owned by the slot that loaded or received it.

    Buffers that sounds may still be reading are never deleted by the operations that drop
    them (setPath, setPathsFrom, setPathsFromList, clearSlot, clear): they move to a list of
    dropped buffers, which stays readable until releaseDroppedBuffers, and the processor
    calls that only while no voice can read them (processing suspended, or holding the
    synthesiser's lock).

    A reader on another thread (the waveform's thumbnail) holds a buffer through shareBuffer:
    while any such reference lives, the buffer outlives being dropped, and when the last one
    goes the buffer joins the dropped list. So a buffer is only ever deleted by
    releaseDroppedBuffers or with the table, never where a reference happens to end.

    Used by the message thread and the preset threads; the audio thread may only call
    getLoadedBuffer. Files are read on the calling thread.
*/
class SampleTable
{
public:
    explicit SampleTable (int numSlots);
    ~SampleTable();

    int getNumSlots() const noexcept                      { return numSlots; }

    /** The slot's path as it was set; empty for no file or a slot out of range. */
    juce::String getPath (int slot) const;

    /** True when the slot has a path and it names an existing file or folder. */
    bool fileExists (int slot) const;

    /** The slot's audio: its own buffer, else a buffer of another slot naming the same
        file, else the file read now. nullptr when the slot has no path, is out of range, or
        the file is missing or unusable; such a slot tries again on the next call.
    */
    WeakRefBuffer* getBuffer (int slot);

    /** What getBuffer returns, as a reference that keeps the buffer alive after the table
        drops it (see above); nullptr where getBuffer gives nullptr.
    */
    std::shared_ptr<WeakRefBuffer> shareBuffer (int slot);

    /** The buffer getBuffer would return without reading any file. Never waits or
        allocates, so the audio thread may call it: nullptr while another thread is
        changing the table.
    */
    WeakRefBuffer* getLoadedBuffer (int slot) const;

    /** Sets the slot's path, unchanged. A buffer given with it becomes the slot's own,
        unless another slot naming the same file already holds one (then it is deleted and
        the slot shares that one). Whatever the slot held before is dropped.
    */
    void setPath (int slot, const juce::String& path, std::unique_ptr<WeakRefBuffer> buffer = {});

    /** Gives successive slots from firstSlot the paths of the list, unchanged, dropping
        their buffers; stops at the last slot or the end of the list.
    */
    void setPathsFrom (const juce::StringArray& paths, int firstSlot);

    /** As setPathsFrom, with each path first made absolute (see resolvePath). */
    void setPathsFromList (const juce::StringArray& paths, int firstSlot);

    /** The slot's path becomes empty and its buffer is dropped. */
    void clearSlot (int slot);
    void clear();

    /** Deletes the buffers dropped since the last call, emptying every weak reference to
        them; one still shared (shareBuffer) waits for a later call after its last reference
        went. Call only while no voice can be reading audio: with processing suspended or
        while holding the synthesiser's lock.
    */
    void releaseDroppedBuffers();
    bool hasDroppedBuffers() const;

    /** The registered readers: WAV (default), AIFF, FLAC, Ogg Vorbis and MP3 (registerSlotAudioFormats). */
    juce::AudioFormatManager& getFormatManager() noexcept  { return formatManager; }

    /** The file a stored path names: an absolute path as it is, a relative one against the
        current working folder; an empty path gives juce::File(). Separators are kept.
    */
    static juce::File resolvePath (const juce::String& path);

private:
    /** Where a buffer goes when its last reference ends, to wait for releaseDroppedBuffers.
        Shared with every reference, so a reference that outlives the table still has a
        place to put it.
    */
    struct DroppedBuffers
    {
        juce::CriticalSection lock;
        std::vector<std::unique_ptr<WeakRefBuffer>> buffers;
    };

    bool isSlot (int slot) const noexcept                  { return juce::isPositiveAndBelow (slot, numSlots); }
    int findSharingSlot (int slot) const noexcept;
    const std::shared_ptr<WeakRefBuffer>* findOrLoadBuffer (int slot);
    std::shared_ptr<WeakRefBuffer> adopt (std::unique_ptr<WeakRefBuffer> buffer) const;
    void assignPath (int slot, const juce::String& path);
    void dropBuffer (int slot);

    const int numSlots;
    juce::AudioFormatManager formatManager;
    juce::StringArray paths;
    std::vector<juce::File> files;                          // paths resolved once, when set
    std::vector<std::shared_ptr<WeakRefBuffer>> buffers;
    const std::shared_ptr<DroppedBuffers> droppedBuffers;
    juce::CriticalSection lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SampleTable)
};
