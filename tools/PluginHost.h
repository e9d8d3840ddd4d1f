#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <optional>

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

// The sample formats of the WAV files written.
enum class WavFormat
{
    int16,
    int24,
    float32
};

// The host's transport while it plays: a steady tempo in 4/4, playing from a song position.
struct Transport
{
    double bpm = 120.0;
    double startBeat = 0.0;     // quarter notes from the start of bar 1
};

// Which keys play slot 1's sample; what is not given stays as the state has it.
struct SampleKeys
{
    std::optional<int> centreNote, lowestNote, highestNote;

    // Every key, C3 (60) at the sample's own pitch.
    static SampleKeys wholeKeyboard()        { return { 60, 0, 127 }; }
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

    // The plug-in's state document, read from its chunk; nothing when it holds none.
    static std::unique_ptr<juce::XmlElement> getStateDocument (juce::AudioPluginInstance& instance);

    // The plug-in's state document with slot 1 pointed at an audio file, played by the given
    // keys; nothing when the state has no first slot.
    static std::unique_ptr<juce::XmlElement> stateWithSampleInFirstSlot (juce::AudioPluginInstance& instance,
                                                                         const juce::File& sample,
                                                                         const SampleKeys& keys = SampleKeys::wholeKeyboard());

    // False, with the error text, when the file cannot be written. Samples that are no finite
    // number are written as they are in float files and as 0 in integer ones.
    static bool writeWav (const juce::AudioBuffer<float>& audio, const juce::File& file, double sampleRate,
                          juce::String& error, WavFormat format = WavFormat::float32);

    // Plays the notes through the plug-in block by block and returns the audio; the plug-in
    // reads the transport through the host's play head. The progress callback, when given,
    // receives the fraction done after each block.
    static juce::AudioBuffer<float> render (juce::AudioPluginInstance& instance,
                                            const juce::MidiMessageSequence& notes,
                                            double seconds, double sampleRate, int blockSize,
                                            int numChannels, const Transport& transport = {},
                                            const std::function<void (double)>& progress = {});
};
