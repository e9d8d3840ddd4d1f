#pragma once

#include <juce_events/juce_events.h>
#include <juce_graphics/juce_graphics.h>

#include "state/PresetDocumentCache.h"
#include "state/StateDocument.h"

#include <atomic>
#include <memory>

class HostInterface;
class PresetLoadThread;
class PresetSaveThread;

/** Loads and saves the instrument's state document: synchronously for the host's state
    requests, on worker threads ("loadThread", "saveThread") for preset files and for state
    restored by the host. A 100 ms timer on the message thread collects finished workers and
    starts a load that had to wait for a save.

    The rules the workers keep:
    - At most one worker applies or captures state at a time. A new load replaces a running
      one (the new worker stops the old one before it starts), unless its data holds no state
      document: then the running load completes and the new data is dropped. A load asked for
      while a save runs waits (one waiting load, the newest) and starts when the save is over;
      a save asked for while a load runs or waits is refused.
    - The preset path changes only when a load starts or a save has been written.
    - Workers are asked to stop, never killed; they never wait for the message thread (status
      texts are posted, see postStatus).
    - A load keeps processing suspended from its start to its end, on every path.

    The preset path and the worker pointers are guarded by one lock of this manager's own,
    the cached preset document by the cache's own lock; the audio thread takes neither.

    The had-embedded-audio flag is set by loads (whether any slot carried embedded audio) and
    by preset-file saves that were written; slot writers (host state, clipboard) leave it.
*/
class PresetManager : public juce::Timer,
                      private juce::AsyncUpdater
{
public:
    explicit PresetManager (HostInterface& processor);
    ~PresetManager() override;

    //==============================================================================
    /** The host save, on the calling thread. While a load waits or runs, the destination
        receives exactly the data being loaded, so a state set and read back is unchanged.
    */
    void buildStateXml (juce::MemoryBlock& destination, bool embedAudio);

    /** Starts a load of the data and returns at once; the data is copied. When the load
        starts, the preset path becomes newPresetPath (empty for host state).
    */
    void loadFromMemory (const void* data, int sizeInBytes, const juce::String& newPresetPath = {});

    /** Reads the whole file and loads it with the file's path; an unreadable file changes
        nothing.
    */
    void loadPresetFile (const juce::File& file);

    /** Starts a save to the file on the save thread; a read-only file is left alone. */
    void saveToFile (const juce::File& file);

    /** Saves over the current preset file when it still exists. */
    void resavePreset();

    /** Writes the embedded audio of the current preset file into folder, when the last
        document carried any. Returns the number of files written.
    */
    int extractEmbeddedAudio (const juce::File& folder);

    juce::String getPresetPath() const;
    void clearPresetPath();
    bool getHadEmbeddedAudio() const noexcept            { return hadEmbeddedAudio.load(); }

    /** True while a load waits or runs. */
    bool isLoading() const;

    /** True while any worker exists (running or not yet collected) or a load waits. */
    bool isBusy() const;

    /** Asks both workers to stop and waits for them; a waiting load is dropped. The
        processor calls this first when it is destroyed.
    */
    void stopThreads();

    /** Collects finished workers, starts a waiting load, shows posted status texts. Runs
        every 100 ms on the message thread while a worker exists; public so that code without
        a running message loop can drive it.
    */
    void timerCallback() override;

    //==============================================================================
    HostInterface& getProcessor() const noexcept         { return processor; }

    /** The readers and writers of the state document, shared with the clipboard. */
    StateDocument& getStateDocument() noexcept          { return stateDocument; }

    /** Shows a status text posted from a thread other than the message thread, later, on the
        message thread (the newest text wins). Never waits. HostInterface::setStatusMessage
        hands such texts here.
    */
    void postStatus (const juce::String& text, juce::Colour colour);

private:
    friend class PresetLoadThread;
    friend class PresetSaveThread;

    struct WaitingLoad;

    void handleAsyncUpdate() override;
    void startLoadLocked (std::unique_ptr<WaitingLoad> load);
    void setHadEmbeddedAudio (bool hadAudio) noexcept    { hadEmbeddedAudio = hadAudio; }
    void saveWritten (const juce::String& path, bool hadAudio);

    juce::String presetPath;
    std::atomic<bool> hadEmbeddedAudio { false };
    HostInterface& processor;
    PresetDocumentCache cache;
    StateDocument stateDocument { processor, cache };
    std::unique_ptr<PresetSaveThread> saveThread;
    std::unique_ptr<PresetLoadThread> loadThread;
    std::unique_ptr<WaitingLoad> waitingLoad;

    juce::String postedStatusText;
    juce::Colour postedStatusColour;
    bool hasPostedStatus = false;

    mutable juce::CriticalSection lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};
