#pragma once

#include "PluginHost.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

// What the render program is asked to do, read from its command line.
struct RenderOptions
{
    // One --set or --set-normalised.
    struct ParameterSetting
    {
        juce::String name, value;
        bool isNormalised = false;
    };

    juce::File plugin;
    juce::File state, sample, midiFile;
    bool noSample = false;
    std::optional<int> centreNote, lowestNote, highestNote;
    juce::Array<ParameterSetting> settings;

    // Everything given with --notes, --midi, --cc and --sustain, in seconds.
    juce::MidiMessageSequence events;
    bool hasNotes = false;      // --notes or --midi: the default phrase is not played

    double seconds = -1.0;      // -1: the last event plus two seconds
    double sampleRate = 44100.0;
    int blockSize = 512;
    int numChannels = 2;
    Transport transport;

    juce::File output, saveState;
    WavFormat format = WavFormat::float32;

    bool showHelp = false, showInfo = false, printState = false, printParameters = false, verbose = false;

    // The longest render, in seconds.
    static constexpr double maxSeconds = 600.0;

    /** Reads the arguments (without the program's name) and checks everything that needs no
        plug-in: numbers, notes, controllers, the MIDI file, that a state file holds a saved
        state and a sample file audio. An empty text when all is well, else what is wrong.
    */
    juce::String parse (const juce::StringArray& arguments, const juce::File& defaultPlugin);

    // Only looking: --info, --print-state or --print-parameters, nothing is played.
    bool isInspecting() const noexcept      { return showInfo || printState || printParameters; }

    // Slot 1 gets the sample this program makes: no state, no sample file, nothing to inspect.
    bool usesMadeSample() const noexcept    { return state == juce::File() && sample == juce::File() && ! noSample && ! isInspecting(); }

    // The notes to play: those given, or the default phrase, with the controllers.
    juce::MidiMessageSequence getEventsToPlay() const;

    // The render's length in seconds.
    double getLength() const;

    static const char* const usage;
};
