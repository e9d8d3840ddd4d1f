#pragma once

#include "host/EditorConnection.h"
#include "host/HostInterface.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace PresetTest
{
    /** An editor that only records the status texts the processor shows. */
    class StatusEditor : public juce::AudioProcessorEditor,
                         public EditorConnection
    {
    public:
        explicit StatusEditor (HostInterface& processor) : juce::AudioProcessorEditor (processor)
        {
            setSize (100, 100);
        }

        void showStatusMessage (const juce::String& text, juce::Colour colour) override
        {
            lastText = text;
            lastColour = colour;
            texts.add (text);
        }

        void paint (juce::Graphics&) override {}

        juce::String lastText;
        juce::Colour lastColour;
        juce::StringArray texts;
    };

    /** A processor with a status-recording editor open. Nothing runs the message loop in the
        tests, so the preset manager's timer is driven by calling its callback.
    */
    struct Instrument
    {
        Instrument()
            : processor (std::make_unique<HostInterface> ([] (HostInterface& p) { return new StatusEditor (p); }))
        {
            editor.reset (dynamic_cast<StatusEditor*> (processor->createEditorIfNeeded()));
        }

        // As a host's wrapper does: the processor learns of the editor's end before it goes.
        ~Instrument()
        {
            processor->editorBeingDeleted (editor.get());
            editor.reset();
            processor.reset();
        }

        HostInterface& operator*() const noexcept    { return *processor; }
        HostInterface* operator->() const noexcept   { return processor.get(); }
        PresetManager& manager() const noexcept      { return processor->presetManager; }

        std::unique_ptr<HostInterface> processor;
        std::unique_ptr<StatusEditor> editor;
    };

    /** Ticks the manager's timer until no worker is left; false when that takes implausibly
        long (a hang, not a slow machine).
    */
    inline bool finishWork (PresetManager& manager)
    {
        for (int tick = 0; tick < 60000 && manager.isBusy(); ++tick)
        {
            manager.timerCallback();
            juce::Thread::sleep (1);
        }

        return ! manager.isBusy();
    }

    inline juce::MemoryBlock stateOf (HostInterface& processor)
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state;
    }

    inline void setPlain (HostInterface& processor, int slot, int parameter, double value)
    {
        processor.slotParameters[slot]->setPlainValue (parameter, value, false);
    }

    inline double plain (HostInterface& processor, int slot, int parameter)
    {
        return processor.slotParameters[slot]->getParameterCopy (parameter).getValue();
    }

    /** The state of a fresh processor whose slot 0 Pan is pan. */
    inline juce::MemoryBlock stateWithPan (double pan)
    {
        HostInterface source;
        setPlain (source, 0, 5, pan);
        return stateOf (source);
    }

    /** A mono 16-bit WAV file of a ramp, made at test time. */
    inline bool writeWav (const juce::File& file, int numSamples, double sampleRate = 44100.0)
    {
        file.deleteFile();
        juce::AudioBuffer<float> audio (1, numSamples);

        for (int i = 0; i < numSamples; ++i)
            audio.setSample (0, i, (float) (i % 200) / 200.0f - 0.5f);

        juce::WavAudioFormat wav;
        std::unique_ptr<juce::OutputStream> stream (file.createOutputStream().release());

        if (stream == nullptr)
            return false;

        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream.get(), sampleRate, 1, 16, {}, 0));

        if (writer == nullptr)
            return false;

        stream.release();
        return writer->writeFromAudioSampleBuffer (audio, 0, numSamples);
    }

    /** Writes exactly these bytes into the file; no bytes leave an empty file, where
        juce::File::replaceWithData would delete it.
    */
    inline bool writeBytes (const juce::File& file, const void* data, size_t size)
    {
        if (size == 0)
            return file.deleteFile() && file.create().wasOk() && file.existsAsFile();

        return file.replaceWithData (data, size);
    }

    /** A folder of its own under the test's home folder, removed afterwards. */
    struct ScratchFolder
    {
        ScratchFolder()
            : folder (juce::File::getSpecialLocation (juce::File::userHomeDirectory)
                          .getChildFile ("scratch-" + juce::Uuid().toString()))
        {
            folder.createDirectory();
        }

        ~ScratchFolder()     { folder.deleteRecursively(); }

        juce::File operator/ (const char* name) const    { return folder.getChildFile (name); }

        juce::File folder;
    };
}
