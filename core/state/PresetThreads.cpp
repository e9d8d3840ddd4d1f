/*
 * Runs one load or one save on a worker thread that starts in its own constructor. A worker owns
 * the one it replaces and destroys it first in run(), which joins the old thread before any new
 * work begins. A load hands its document to the manager's applyLoad; a save gathers slot settings,
 * then audio, and writes the tree as bytes. Both set their finished flag before signalling the
 * manager.
 */
#include "state/PresetThreads.h"

#include "host/HostInterface.h"
#include "state/PresetManager.h"

namespace
{
    const juce::Colour statusRed (0xffff0000);
}

//==============================================================================
PresetLoadThread::PresetLoadThread (PresetManager& owner, juce::MemoryBlock bytes,
                                    std::unique_ptr<juce::XmlElement> stateDocument,
                                    std::unique_ptr<PresetLoadThread> replacedLoad)
    : juce::Thread ("loadThread"),
      manager (owner),
      data (std::move (bytes)),
      document (std::move (stateDocument)),
      previous (std::move (replacedLoad)),
      suspension (owner.getProcessor())
{
    // Started in the body because run() uses the members, which must all be built first. If no
    // thread starts, run() never sets the flag, so it is set here.
    if (! startThread())
        finished = true;
}

PresetLoadThread::~PresetLoadThread()
{
    // The members must outlive run(); -1 waits without a time limit.
    signalThreadShouldExit();
    waitForThreadToExit (-1);
}

void PresetLoadThread::run()
{
    // A replaced load is asked to stop here; its half-applied state stays silent under this
    // load's suspension and is overwritten below.
    previous.reset();

    // The result is ignored: a load stopped part way ends through the same steps as a complete
    // one.
    manager.applyLoad (document.get(), [this] { return threadShouldExit(); });

    suspension.release();
    finished = true;
    manager.workerEnded();
}

//==============================================================================
PresetSaveThread::PresetSaveThread (PresetManager& owner, const juce::File& file, bool shouldEmbedAudio,
                                    std::unique_ptr<PresetSaveThread> replacedSave)
    : juce::Thread ("saveThread"),
      manager (owner),
      processor (owner.getProcessor()),
      target (file),
      embedAudio (shouldEmbedAudio),
      previous (std::move (replacedSave))
{
    if (! startThread())
        finished = true;
}

PresetSaveThread::~PresetSaveThread()
{
    signalThreadShouldExit();
    waitForThreadToExit (-1);
}

void PresetSaveThread::run()
{
    previous.reset();
    save();
    finished = true;
    manager.workerEnded();
}

void PresetSaveThread::save()
{
    auto& document = manager.getStateDocument();
    const auto shouldExit = [this] { return threadShouldExit(); };
    const auto path = target.getFullPathName();
    const auto currentPresetPath = manager.getPresetPath();
    const int numSlots = processor.getNumSlots();

    auto root = document.createRootElement (path);
    juce::OwnedArray<juce::XmlElement> slotElements;

    // Everything but the audio first, so that the slow part cannot mix two states.
    for (int slot = 0; slot < numSlots; ++slot)
    {
        auto* element = slotElements.add (new juce::XmlElement ("sound" + juce::String (slot)));
        document.writeSlotSettingsXml (slot, *element);

        if (threadShouldExit())
            return;
    }

    for (int slot = 0; slot < numSlots; ++slot)
    {
        auto* element = slotElements[slot];

        if (auto audio = document.writeEmbeddedAudioXml (slot, *element, embedAudio, currentPresetPath, shouldExit))
            element->addChildElement (audio.release());

        if (threadShouldExit())
            return;
    }

    // Taking index 0 each time keeps the order, as the rest move down: sound0, sound1, sound2. The
    // root then owns the elements; until here an early return frees them.
    for (int slot = 0; slot < numSlots; ++slot)
        root->addChildElement (slotElements.removeAndReturn (0));

    // A save that is stopped or fails after this has still emptied the cache.
    manager.cache.clear();
    processor.setStatusMessage ("Copying to disk...", statusRed);

    if (threadShouldExit())
        return;

    juce::MemoryBlock bytes;
    BinaryXml::copyXmlToBinary (*root, bytes);
    root.reset();

    if (threadShouldExit())
        return;

    // The data goes to a temporary file first, so a failed write leaves the old preset in place.
    if (! target.replaceWithData (bytes.getData(), bytes.getSize()))
    {
        failed = true;
        processor.setStatusMessage ("Save failed", statusRed);
        return;
    }

    manager.saveWritten (path, embedAudio);
    processor.sendChangeMessage();
}
