#pragma once

#include "engine/BriskoSynth.h"
#include "host/HostInterface.h"
#include "parameters/SlotParameters.h"
#include "slots/SoundSettingsList.h"
#include "queues/ThreadQueues.h"
#include "modulation/WavetableBank.h"

#include <hwy/targets.h>

#include <memory>
#include <vector>

/** The engine without the processor: slots with their parameters, sounds and samples, and a
    synthesiser with voices, as the processor builds them.
*/
namespace EngineTest
{
    /** A sine of the given shape, each channel at its own phase so left and right differ. */
    std::unique_ptr<WeakRefBuffer> makeSine (int numChannels, int numSamples, double sampleRate = 44100.0,
                                             double frequency = 441.0);

    /** The same sine as a 24-bit WAV file. */
    void writeSineWav (const juce::File& file, int numChannels, int numSamples, double sampleRate = 44100.0);

    bool isFiniteBuffer (const juce::AudioBuffer<float>& buffer);

    /** The energy of the difference of two equally long signals against the first's, in dB
        (-400 when they are the same).
    */
    double differenceDb (const juce::AudioBuffer<float>& reference, const juce::AudioBuffer<float>& other);

    /** While it exists the engine's inner loops run through this SIMD target alone
        (HWY_SCALAR: the portable scalar build).
    */
    class OnlyTarget
    {
    public:
        explicit OnlyTarget (juce::int64 target);
        ~OnlyTarget();

        JUCE_DECLARE_NON_COPYABLE (OnlyTarget)
    };

    /** The targets besides the scalar one that this build has and this CPU runs. */
    std::vector<juce::int64> simdTargets();

    /** The framework's protected steps, for tests that need to reach them. */
    class TestSynth : public BriskoSynth
    {
    public:
        using BriskoSynth::findVoiceToSteal;
        using juce::Synthesiser::startVoice;
    };

    class Rig
    {
    public:
        Rig (int numSlots, int numVoices, double sampleRate = 44100.0);
        ~Rig();

        BriskoSound& sound (int slot);
        BriskoVoice& voice (int index);
        SoundSettings& settings (int slot)                      { return *settingsList.get (slot); }

        /** Gives the slot this audio (the rig keeps it); nullptr takes the slot's audio away
            and deletes it, as the sample table does.
        */
        void setSample (int slot, std::unique_ptr<WeakRefBuffer> sample);

        /** What the processor does at the start of each block. */
        void drainQueues();

        /** Renders through the synthesiser, MIDI included, adding into the buffer. */
        void render (juce::AudioBuffer<float>& buffer, const juce::MidiBuffer& midi, int startSample, int numSamples);

        int countActiveVoices();

        /** The index of the voice started last, -1 when none plays. */
        int findNewestVoice();

        ParameterQueues parameterQueues;
        DisplayQueues displayQueues;
        EngineEventQueues engineEvents;
        WavetableBank wavetables;
        SoundSettingsList settingsList;
        juce::OwnedArray<SlotParameters> slotParameters;
        std::vector<std::unique_ptr<WeakRefBuffer>> samples;
        TestSynth synth;
    };

    /** A processor prepared at 44.1 kHz whose first slots play a sine from a WAV file written
        for the test, loaded as the editor does: a path, then a refresh.
    */
    class ProcessorRig
    {
    public:
        static constexpr int blockSize = 512;

        explicit ProcessorRig (int numLoadedSlots = 1);
        ~ProcessorRig();

        HostInterface processor;
        juce::File wavFile;
    };
}
