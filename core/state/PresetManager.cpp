#include "state/PresetManager.h"

#include "host/HostInterface.h"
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
    juce::String path;

    {
        const juce::ScopedLock sl (lock);

        if (waitingLoad != nullptr)
        {
            destination = waitingLoad->data;
            return;
        }

        if (loadThread != nullptr && ! loadThread->hasFinished())
        {
            destination = loadThread->getData();
            return;
        }

        path = presetPath;
    }

    stateDocument.buildStateXml (destination, embedAudio, path);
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
        const bool loadRunning = loadThread != nullptr && ! loadThread->hasFinished();
        const bool stateDocumentWaiting = waitingLoad != nullptr && waitingLoad->document != nullptr;

        if (loadRunning || stateDocumentWaiting)
            return;
    }

    if (saveThread != nullptr)
    {
        dropped = std::exchange (waitingLoad, std::move (load));
        return;
    }

    startLoadLocked (std::move (load));
}

void PresetManager::startLoadLocked (std::unique_ptr<WaitingLoad> load)
{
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

    if (loadThread != nullptr || waitingLoad != nullptr)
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
    return waitingLoad != nullptr || (loadThread != nullptr && ! loadThread->hasFinished());
}

bool PresetManager::isBusy() const
{
    const juce::ScopedLock sl (lock);
    return waitingLoad != nullptr || loadThread != nullptr || saveThread != nullptr;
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

        if (waitingLoad != nullptr)
            startLoadLocked (std::move (waitingLoad));
        else
            stopTimer();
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
