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
    requests (a host's restore is done when it returns), on worker threads ("loadThread",
    "saveThread") for the loads and saves the editor asks for. A 100 ms timer on the message
    thread collects finished workers and starts a load that had to wait.

    The rules:
    - At most one load or save applies or captures state at a time. A new load replaces a
      running one (the new one stops the old one before it starts), unless its data holds no
      state document: then the running load completes and the new data is dropped. A worker
      load asked for while a save or a host restore runs waits (one waiting load, the newest)
      and starts when that is over; a save asked for while a load runs or waits is refused.
    - A host restore waits for a running save to end (the save keeps the state it was asked
      for), stops a running load and drops a waiting one (the host's state is the newest),
      and applies the state on the calling thread with the loads' own code. Host restores
      follow one another; a host save waits for a restore that runs on another thread.
    - The preset path changes only when a load of a state document starts or a save has
      been written.
    - Workers are asked to stop, never killed; nothing here waits for the message thread
      (status texts are posted, see postStatus).
    - A load keeps processing suspended from its start to its end, on every path.
    - A load that applied a state tells the host that the parameters changed.

    The preset path, the worker pointers and the restoring flag are guarded by one lock of
    this manager's own, the cached preset document by the cache's own lock; the audio thread
    takes neither.

    The had-embedded-audio flag is set by loads (whether any slot carried embedded audio) and
    by preset-file saves that were written (their embed setting); slot writers (host state,
    clipboard) leave it.
*/
class PresetManager : public juce::Timer,
                      private juce::AsyncUpdater
{
public:
    explicit PresetManager (HostInterface& processor);
    ~PresetManager() override;

    //==============================================================================
    /** The host save, on the calling thread. While a worker load waits or runs, the
        destination receives exactly the data being loaded.
    */
    void buildStateXml (juce::MemoryBlock& destination, bool embedAudio);

    /** The host's restore: the state is applied (or, for data that holds none, the notes and
        the keyboard reset) before this returns, on the calling thread. The preset path
        becomes empty.
    */
    void restoreState (const void* data, int sizeInBytes);

    /** Starts a load of the data on the load thread and returns at once; the data is copied.
        When the load starts, the preset path becomes newPresetPath, unless the data holds no
        state document.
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

    /** True while any worker exists (running or not yet collected), a load waits or a host
        restore runs: false means every load and save asked for is done.
    */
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
    bool isLoadRunningLocked() const;
    void waitForSaveToEnd();
    void workerEnded()                                   { workerEndedEvent.signal(); }
    void saveWritten (const juce::String& path, bool hadAudio);

    /** The work of every load, with processing suspended by the caller: stops the notes;
        applies the document (nullptr: the data held none), refreshes the slots, releases the
        replaced audio; sets the had-embedded-audio flag, resets the keyboard and tells the
        host. False when shouldExit stopped it part way.
    */
    bool applyLoad (const juce::XmlElement* document, const ExitCheck& shouldExit);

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

    bool isRestoring = false;
    juce::WaitableEvent workerEndedEvent;

    mutable juce::CriticalSection lock;
    juce::CriticalSection restoreLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};
