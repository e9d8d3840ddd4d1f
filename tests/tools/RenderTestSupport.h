#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <string>

// Runs the render program as a person does and keeps what it said.
struct RenderRun
{
    int exitCode = -1;
    std::string out, err;

    int countLines (const std::string& text) const;
};

// Arguments may name the files below as {dir}/name.
RenderRun runRender (const juce::StringArray& arguments);

// Files the command lines use, made once per test program in a folder of its own.
struct RenderFiles
{
    juce::File folder;
    juce::File tone;            // a second of a 220 Hz tone
    juce::File text;            // a line of text: neither audio, nor a state, nor MIDI
    juce::File keysState;       // slot 1 plays keys 55-65, centre 62
    juce::File quantisedState;  // slot 1's grain rate snaps to note values
    juce::File firstGrainState; // slot 1 plays tone.wav, note-value grain rate, first grain on the beat
    juce::File cutState;        // a state whose stated length runs past its end
    juce::File otherState;      // the framework's wrapper around another plug-in's document

    static const RenderFiles& get();
};

// A WAV file as read back, with how it is stored.
struct WavFile
{
    juce::AudioBuffer<float> audio;
    double sampleRate = 0.0;
    int bitsPerSample = 0;
    bool isFloat = false;

    static WavFile read (const juce::File& file);
    float getPeak() const;
};
