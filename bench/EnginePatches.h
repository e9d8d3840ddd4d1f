#pragma once

#include "host/HostInterface.h"

#include <utility>
#include <vector>

/** The patches the engine is measured on, shared by the benchmarks and by the tests that
    check the engine still sounds the same on them.

    Public interface:
        maximum, typical, layered       the patches
        Player (patch)                  a processor at 44.1 kHz with the patch loaded and its
                                        notes started in the first block
        Player::render()                the next block into Player::audio
*/
namespace EnginePatches
{
    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 512;

    struct Slot
    {
        std::vector<std::pair<int, double>> values;     // slot parameter number, plain value
        std::vector<ModRoute> routes;
        bool pitchTracksKeys = false;   // around C4 (note 60)
        bool tone = false;              // a harmonic tone, else two slow sines, 10 s of each
    };

    struct Patch
    {
        int numVoices;
        int maxGrains;
        std::vector<int> notes;
        std::vector<Slot> slots;
        int warmUpBlocks;               // blocks the benchmarks play before measuring
    };

    /** 32 voices of 1000 grains, every pool full: 0.004 s apart, each grain 4 s long, read
        between the source's samples.
    */
    extern const Patch maximum;

    /** Eight held notes on two slots, sixteen voices: some ten grains each, filtered, moving. */
    extern const Patch typical;

    /** Sixteen notes over two octaves on two slots, one playing forwards and one backwards:
        32 voices of 300 grains each, key-tracked, resonant, panned and moved by LFOs.
    */
    extern const Patch layered;

    class Player
    {
    public:
        explicit Player (const Patch& patch);

        void render (juce::MidiBuffer midi = {});

        HostInterface processor;
        juce::AudioBuffer<float> audio { 2, blockSize };
    };
}
