#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// What a VST host reads from the plug-in's effect record and dispatcher.
struct VstIdentity
{
    juce::String effectName, vendor, product;
    int uniqueId = 0;
    int version = 0;
    int vendorVersion = 0;
    int category = 0;
    int flags = 0;
    int numInputs = 0, numOutputs = 0;
    int numParameters = 0;
    int numPrograms = 0;
    int tailSamples = 0;
    int midiInputChannels = 0, midiOutputChannels = 0;
};

// Loads a VST 2 plug-in library and drives it the way a host does.
class PluginHost
{
public:
    // Returns nothing and sets the error text when the library cannot be loaded.
    static std::unique_ptr<juce::AudioPluginInstance> load (const juce::File& library, double sampleRate,
                                                            int blockSize, juce::String& error);

    // Reads the identity straight from the effect record, as any VST host sees it.
    static VstIdentity readIdentity (juce::AudioPluginInstance& instance);

    // The plug-in's own state chunk, as a host stores it in a project (no bank wrapper).
    static juce::MemoryBlock getChunk (juce::AudioPluginInstance& instance);
    static bool setChunk (juce::AudioPluginInstance& instance, const juce::MemoryBlock& chunk);

    // The plug-in's state document with slot 1 pointed at an audio file that every key plays,
    // C3 (60) at the file's own pitch; nothing when the state has no first slot.
    static std::unique_ptr<juce::XmlElement> stateWithSampleInFirstSlot (juce::AudioPluginInstance& instance,
                                                                         const juce::File& sample);

    // Writes 24-bit WAV; false, with the error text, when the file cannot be written.
    static bool writeWav (const juce::AudioBuffer<float>& audio, const juce::File& file, double sampleRate,
                          juce::String& error);

    // Plays the notes through the plug-in block by block and returns the audio. The progress
    // callback, when given, receives the fraction done after each block.
    static juce::AudioBuffer<float> render (juce::AudioPluginInstance& instance,
                                            const juce::MidiMessageSequence& notes,
                                            double seconds, double sampleRate, int blockSize,
                                            int numChannels,
                                            const std::function<void (double)>& progress = {});
};
