#pragma once

#include <juce_core/juce_core.h>

#include "host/ProcessingSuspension.h"

#include <atomic>
#include <memory>

class PresetManager;

/** Applies a state document to the processor ("loadThread"). Processing is suspended from
    the moment the load is created until it ends, however it ends. A load that replaces
    another first asks that one to stop and waits for it.
*/
class PresetLoadThread : public juce::Thread
{
public:
    /** Starts at once. document is the data's state document, or nullptr when the data
        holds none: then only the notes and the keyboard are reset.
    */
    PresetLoadThread (PresetManager& manager, juce::MemoryBlock data,
                      std::unique_ptr<juce::XmlElement> document,
                      std::unique_ptr<PresetLoadThread> previous);

    /** Asks the thread to stop and waits for it. */
    ~PresetLoadThread() override;

    /** The bytes being loaded, exactly as they were given. */
    const juce::MemoryBlock& getData() const noexcept    { return data; }
    bool holdsStateDocument() const noexcept             { return document != nullptr; }

    /** True once the state is applied (or the load gave up) and nothing more will be done. */
    bool hasFinished() const noexcept                    { return finished.load(); }

    void run() override;

private:
    PresetManager& manager;
    const juce::MemoryBlock data;
    std::unique_ptr<juce::XmlElement> document;
    std::unique_ptr<PresetLoadThread> previous;
    ProcessingSuspension suspension;
    std::atomic<bool> finished { false };

    JUCE_DECLARE_NON_COPYABLE (PresetLoadThread)
};

//==============================================================================
/** Captures the whole state and writes it to a preset file ("saveThread"). A save that
    replaces another first asks that one to stop and waits for it; a stopped save writes
    nothing.
*/
class PresetSaveThread : public juce::Thread
{
public:
    /** Starts at once. */
    PresetSaveThread (PresetManager& manager, const juce::File& target, bool embedAudio,
                      std::unique_ptr<PresetSaveThread> previous);

    /** Asks the thread to stop and waits for it. */
    ~PresetSaveThread() override;

    bool hasFinished() const noexcept                    { return finished.load(); }

    /** True when the document was built but could not be written. */
    bool hasFailed() const noexcept                      { return failed.load(); }

    void run() override;

private:
    void save();

    PresetManager& manager;
    HostInterface& processor;
    const juce::File target;
    const bool embedAudio;
    std::unique_ptr<PresetSaveThread> previous;
    std::atomic<bool> finished { false }, failed { false };

    JUCE_DECLARE_NON_COPYABLE (PresetSaveThread)
};
