#include "state/PresetManager.h"

#include "host/HostInterface.h"
#include "host/ProcessingSuspension.h"
#include "state/PresetThreads.h"

namespace
{
    constexpr int watchPeriodMs = 100;
    const juce::Colour statusRed (0xffff0000);
}

struct PresetManager::WaitingLoad
{
    juce::MemoryBlock data;
    std::unique_ptr<juce::XmlElement> document;     // nullptr: the data holds no state document
    juce::String presetPath;
};

//==============================================================================
PresetManager::PresetManager (HostInterface& owner)
    : processor (owner)
{
}

PresetManager::~PresetManager()
{
    stopThreads();
    cancelPendingUpdate();
}

//==============================================================================
void PresetManager::buildStateXml (juce::MemoryBlock& destination, bool embedAudio)
{
    // A restore on another thread is finished first: never half a state.
    const juce::ScopedLock noRestore (restoreLock);
    juce::String path;

    {
        const juce::ScopedLock sl (lock);

        if (waitingLoad != nullptr)
        {
            destination = waitingLoad->data;
            return;
        }

        if (isLoadRunningLocked())
        {
            destination = loadThread->getData();
            return;
        }

        path = presetPath;
    }

    stateDocument.buildStateXml (destination, embedAudio, path);
}

void PresetManager::restoreState (const void* data, int sizeInBytes)
{
    const auto document = data != nullptr && sizeInBytes > 0
                            ? StateDocument::readStateDocument (data, (size_t) sizeInBytes)
                            : nullptr;

    const juce::ScopedLock oneRestoreAtATime (restoreLock);
    std::unique_ptr<WaitingLoad> dropped;

    {
        const juce::ScopedLock sl (lock);
        const bool stateDocumentWaiting = waitingLoad != nullptr && waitingLoad->document != nullptr;

        // Data that holds no state document never stops a load that does.
        if (document == nullptr && (isLoadRunningLocked() || stateDocumentWaiting))
            return;

        isRestoring = true;
        dropped = std::move (waitingLoad);
    }

    // A save keeps the state it was asked for: it ends before the state changes.
    waitForSaveToEnd();

    std::unique_ptr<PresetLoadThread> replaced;

    {
        const juce::ScopedLock sl (lock);
        presetPath.clear();
        replaced = std::move (loadThread);
    }

    {
        const ProcessingSuspension suspension (processor);

        // A running load is stopped; whatever it applied is overwritten here.
        replaced.reset();
        applyLoad (document.get(), {});
    }

    // "Loading" and the like are over; no timer collects this load.
    if (processor.getActiveEditor() != nullptr)
        processor.setStatusMessage ({}, statusRed);

    const juce::ScopedLock sl (lock);
    isRestoring = false;

    // A worker load asked for meanwhile is newer than the host's state.
    if (waitingLoad != nullptr && saveThread == nullptr)
        startLoadLocked (std::move (waitingLoad));
}

bool PresetManager::applyLoad (const juce::XmlElement* document, const ExitCheck& shouldExit)
{
    processor.synth.allNotesOff (0, false);

    if (document != nullptr)
    {
        const auto result = stateDocument.applyStateXml (*document, shouldExit);

        if (! result.completed)
            return false;

        // Before the refresh: the editor reads the flag when it hears of the new state.
        hadEmbeddedAudio = result.hadEmbeddedAudio;
        processor.refreshSlots (0, processor.getNumSlots() - 1);

        // Still suspended: nothing can be reading the buffers the new state replaced.
        processor.sampleTable.releaseDroppedBuffers();
        cache.clear();
    }
    else
    {
        hadEmbeddedAudio = false;
    }

    if (processor.getSampleRate() > 0.0)
        processor.toggleMode.resetKeyboard();

    // The host's parameter views and automation read the new values.
    if (document != nullptr)
        processor.updateHostDisplay (juce::AudioProcessorListener::ChangeDetails().withParameterInfoChanged (true));

    return true;
}

void PresetManager::waitForSaveToEnd()
{
    for (;;)
    {
        {
            const juce::ScopedLock sl (lock);

            if (saveThread == nullptr || saveThread->hasFinished())
                return;
        }

        workerEndedEvent.wait (-1);
    }
}

bool PresetManager::isLoadRunningLocked() const
{
    return loadThread != nullptr && ! loadThread->hasFinished();
}

void PresetManager::loadFromMemory (const void* data, int sizeInBytes, const juce::String& newPresetPath)
{
    auto load = std::make_unique<WaitingLoad>();

    if (data != nullptr && sizeInBytes > 0)
        load->data.append (data, (size_t) sizeInBytes);

    // Parsed here, so that data holding no state document never stops a load that does.
    load->document = StateDocument::readStateDocument (load->data.getData(), load->data.getSize());
    load->presetPath = newPresetPath;

    std::unique_ptr<WaitingLoad> dropped;
    const juce::ScopedLock sl (lock);

    if (load->document == nullptr)
    {
        const bool stateDocumentWaiting = waitingLoad != nullptr && waitingLoad->document != nullptr;

        if (isLoadRunningLocked() || isRestoring || stateDocumentWaiting)
            return;
    }

    if (saveThread != nullptr || isRestoring)
    {
        dropped = std::exchange (waitingLoad, std::move (load));
        return;
    }

    startLoadLocked (std::move (load));
}

void PresetManager::startLoadLocked (std::unique_ptr<WaitingLoad> load)
{
    // A file that holds no state loads nothing: the preset in place stays the current one,
    // so that a save never writes over a file that was chosen but not loaded.
    if (load->document != nullptr)
        presetPath = load->presetPath;

    loadThread = std::make_unique<PresetLoadThread> (*this, std::move (load->data), std::move (load->document),
                                                     std::move (loadThread));
    startTimer (watchPeriodMs);
}

void PresetManager::loadPresetFile (const juce::File& file)
{
    juce::MemoryBlock data;

    if (file.getSize() > (juce::int64) BinaryXml::maxBytes || ! file.loadFileAsData (data))
        return;

    loadFromMemory (data.getData(), (int) data.getSize(), file.getFullPathName());
}

void PresetManager::saveToFile (const juce::File& file)
{
    if (file.existsAsFile() && ! file.hasWriteAccess())
        return;

    const bool embedAudio = processor.globalSettings.getEmbedAudioBsk();
    const juce::ScopedLock sl (lock);

    if (loadThread != nullptr || waitingLoad != nullptr || isRestoring)
        return;

    saveThread = std::make_unique<PresetSaveThread> (*this, file, embedAudio, std::move (saveThread));
    startTimer (watchPeriodMs);
}

void PresetManager::resavePreset()
{
    const auto path = getPresetPath();

    if (juce::File::isAbsolutePath (path) && juce::File (path).existsAsFile())
        saveToFile (juce::File (path));
}

int PresetManager::extractEmbeddedAudio (const juce::File& folder)
{
    const auto path = getPresetPath();

    if (! hadEmbeddedAudio.load() || ! juce::File::isAbsolutePath (path))
        return 0;

    return ::extractEmbeddedAudio (juce::File (path), folder);
}

juce::String PresetManager::getPresetPath() const
{
    const juce::ScopedLock sl (lock);
    return presetPath;
}

void PresetManager::clearPresetPath()
{
    const juce::ScopedLock sl (lock);
    presetPath.clear();
}

bool PresetManager::isLoading() const
{
    const juce::ScopedLock sl (lock);
    return waitingLoad != nullptr || isLoadRunningLocked() || isRestoring;
}

bool PresetManager::isBusy() const
{
    const juce::ScopedLock sl (lock);
    return waitingLoad != nullptr || loadThread != nullptr || saveThread != nullptr || isRestoring;
}

void PresetManager::stopThreads()
{
    std::unique_ptr<PresetLoadThread> load;
    std::unique_ptr<PresetSaveThread> save;
    std::unique_ptr<WaitingLoad> waiting;

    {
        const juce::ScopedLock sl (lock);
        load = std::move (loadThread);
        save = std::move (saveThread);
        waiting = std::move (waitingLoad);
        stopTimer();
    }

    // Outside the lock: the workers take it while they finish.
    if (load != nullptr)
        load->signalThreadShouldExit();

    if (save != nullptr)
        save->signalThreadShouldExit();
}

//==============================================================================
void PresetManager::timerCallback()
{
    // Texts posted by the workers are shown before the ones that follow them here.
    handleUpdateNowIfNeeded();

    std::unique_ptr<PresetLoadThread> finishedLoad;
    std::unique_ptr<PresetSaveThread> finishedSave;
    bool keepStatus = false;

    {
        const juce::ScopedLock sl (lock);

        if (saveThread != nullptr)
        {
            if (! saveThread->hasFinished())
                return;

            keepStatus = saveThread->hasFailed();
            finishedSave = std::move (saveThread);
        }
        else if (loadThread != nullptr)
        {
            if (! loadThread->hasFinished())
                return;

            finishedLoad = std::move (loadThread);
        }

        // A host restore that runs starts the waiting load when it ends.
        if (waitingLoad == nullptr)
            stopTimer();
        else if (! isRestoring)
            startLoadLocked (std::move (waitingLoad));
    }

    if (! keepStatus)
        processor.setStatusMessage ({}, statusRed);
}

void PresetManager::saveWritten (const juce::String& path, bool hadAudio)
{
    const juce::ScopedLock sl (lock);
    presetPath = path;
    hadEmbeddedAudio = hadAudio;
}

//==============================================================================
void PresetManager::postStatus (const juce::String& text, juce::Colour colour)
{
    {
        const juce::ScopedLock sl (lock);
        postedStatusText = text;
        postedStatusColour = colour;
        hasPostedStatus = true;
    }

    triggerAsyncUpdate();
}

void PresetManager::handleAsyncUpdate()
{
    juce::String text;
    juce::Colour colour;

    {
        const juce::ScopedLock sl (lock);

        if (! hasPostedStatus)
            return;

        text = postedStatusText;
        colour = postedStatusColour;
        hasPostedStatus = false;
    }

    processor.setStatusMessage (text, colour);
}
