#pragma once

#include "controllers/FileDialogs.h"
#include "host/HostInterface.h"
#include "rig/EditorRig.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

/** Dialogs that a test answers: every request is kept with its answer function, and nothing
    is answered unless the test does it. Closing them drops what is open, as the real ones do.
*/
class ScriptedDialogs : public FileDialogs
{
public:
    struct Request
    {
        juce::String kind, title, text;     // kind: "folder", "save", "open" or "confirm"
        juce::File initialFolder;
        FileChosen onChosen;
        std::function<void()> onConfirmed;
        FilesChosen onFilesChosen = {};
        bool allowSeveral = false;
    };

    /** Shared with the test, which keeps it after the controller took the dialogs. */
    struct Record
    {
        std::vector<Request> requests;
        int timesClosed = 0;

        /** The newest request still open of that kind, or null. */
        Request* open (const juce::String& kind)
        {
            for (auto i = requests.rbegin(); i != requests.rend(); ++i)
                if (i->kind == kind)
                    return &*i;

            return nullptr;
        }

        void answer (const juce::String& kind, const juce::File& file)
        {
            auto* request = open (kind);
            ASSERT_NE (request, nullptr) << "no " << kind << " dialog is open";
            auto onChosen = request->onChosen;
            requests.erase (requests.begin() + (request - requests.data()));
            onChosen (file);
        }

        void answerFiles (const juce::Array<juce::File>& files)
        {
            auto* request = open ("open");
            ASSERT_NE (request, nullptr) << "no open dialog is open";
            auto onChosen = request->onFilesChosen;
            requests.erase (requests.begin() + (request - requests.data()));
            onChosen (files);
        }

        void confirm()
        {
            auto* request = open ("confirm");
            ASSERT_NE (request, nullptr) << "no question is open";
            auto onConfirmed = request->onConfirmed;
            requests.erase (requests.begin() + (request - requests.data()));
            onConfirmed();
        }
    };

    explicit ScriptedDialogs (std::shared_ptr<Record> record) : record (std::move (record)) {}

    void chooseFolder (const juce::String& title, const juce::File& initialFolder, FileChosen onChosen) override
    {
        record->requests.push_back ({ "folder", title, {}, initialFolder, std::move (onChosen), {} });
    }

    void chooseFileToSave (const juce::String& title, const juce::File& initialFolder, const juce::String& patterns,
                           FileChosen onChosen) override
    {
        record->requests.push_back ({ "save", title, patterns, initialFolder, std::move (onChosen), {} });
    }

    void chooseFilesToOpen (const juce::String& title, const juce::File& initialFileOrFolder, const juce::String& patterns,
                            bool allowSeveral, FilesChosen onChosen) override
    {
        record->requests.push_back ({ "open", title, patterns, initialFileOrFolder, {}, {}, std::move (onChosen), allowSeveral });
    }

    void confirm (const juce::String& title, const juce::String& message, const juce::String&,
                  std::function<void()> onConfirmed) override
    {
        record->requests.push_back ({ "confirm", title, message, {}, {}, std::move (onConfirmed) });
    }

    void closeAll() override
    {
        record->requests.clear();
        ++record->timesClosed;
    }

private:
    std::shared_ptr<Record> record;
};

/** Waits until every load and save asked of the preset manager is done (its idle state), with
    the message loop running so that the editor hears of it; false after an implausibly long
    time (a hang, not a slow machine).
*/
inline bool awaitPresetWork (HostInterface& processor)
{
    auto& manager = processor.presetManager;

    for (int tick = 0; tick < 60000 && manager.isBusy(); ++tick)
    {
        manager.timerCallback();
        EditorRig::pumpMessages();
        juce::Thread::sleep (1);
    }

    EditorRig::pumpMessages();
    return ! manager.isBusy();
}

/** A folder of its own under the test's home folder, removed afterwards, with helpers to
    write preset files in it.
*/
struct PresetFolder
{
    PresetFolder()
        : root (juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("presets-" + juce::Uuid().toString()))
    {
        root.createDirectory();
    }

    ~PresetFolder()     { root.deleteRecursively (false); }

    juce::File operator/ (const juce::String& relativePath) const  { return root.getChildFile (relativePath); }

    /** A preset file holding a fresh instrument's state with slot 1's Pan at pan. */
    static bool writePreset (const juce::File& file, double pan)
    {
        HostInterface source;
        source.slotParameters[0]->setPlainValue (panParameter, pan, false);
        juce::MemoryBlock state;
        source.getStateInformation (state);
        return file.getParentDirectory().createDirectory() && file.replaceWithData (state.getData(), state.getSize());
    }

    /** A preset file whose slot 1 carries the audio file as embedded audio. */
    static bool writeEmbeddedPreset (const juce::File& file, const juce::File& audioFile)
    {
        HostInterface source;
        source.sampleTable.setPath (0, audioFile.getFullPathName());
        source.refreshAllSlots();
        source.globalSettings.setEmbedAudioBsk (true);
        source.presetManager.saveToFile (file);
        return awaitPresetWork (source) && file.existsAsFile();
    }

    /** A file with the preset extension that holds no state. */
    static bool writeBroken (const juce::File& file)
    {
        return file.getParentDirectory().createDirectory() && file.replaceWithText ("not a preset");
    }

    static double panOf (HostInterface& processor)
    {
        return processor.slotParameters[0]->getParameterCopy (panParameter).getValue();
    }

    static constexpr int panParameter = 5;

    juce::File root;
};
