#pragma once

#include <juce_core/juce_core.h>

#include "modulation/Envelope.h"
#include "modulation/Lfo.h"
#include "modulation/Looper.h"
#include "modulation/ModSourceId.h"
#include "modulation/RandomSource.h"
#include "modulation/StepSequencer.h"

#include <array>

/** Every modulation source of one slot or one voice.

    A sound's set only stores settings: modulator parameters (19-84) and sequencer steps
    arrive from the processor's queues. A voice's set runs: every control block it copies the
    settings of its sound's set and advances, and the route maths reads any source's current
    output by its ModSourceId. Everything here runs on the audio thread and never allocates.
*/
class ModulatorSet
{
public:
    static constexpr int numMacros = 4;
    static constexpr int numControllers = 128;
    static constexpr int numSequencers = 4;
    static constexpr int controlBlockSize = 64;

    ModulatorSet (const WavetableBank* bank, EngineEventQueues* eventQueues = nullptr);

    //==============================================================================
    // Settings, written into a sound's set by the processor's queue drain.

    /** A value for parameters 19-84; other numbers and values that are not finite change
        nothing.
    */
    void setModulatorParameter (int parameter, double value) noexcept;

    /** A step of sequencer 0-3, step 0-31; anything else changes nothing. */
    void setSequencerStep (int sequencer, int step, const SequencerStep& newStep) noexcept;

    /** The playback rate: the voice envelope runs at it, Env 1, Env 2, the sequencers and the
        looper at rate / 64. Rates that are not positive and finite are ignored.
    */
    void setSampleRate (double sampleRate) noexcept;

    //==============================================================================
    // Running, on a voice's set.

    /** Beats per second, for the sequencers, the looper and both LFOs; below 0.01 becomes 2. */
    void setTempo (double beatsPerSecond) noexcept;

    /** Every control block: the sound's settings into this set. Running phases, counters,
        positions and the note's MIDI values stay. Settings this set already holds (the same
        settings version) are not copied again.
    */
    void copySettingsFrom (const ModulatorSet& source) noexcept;

    /** Every control block (64 samples): LFOs, Env 1 and 2, sequencers and looper advance. */
    void advance() noexcept;

    /** Every grain: random sources, then grain-stepped sequencers. */
    void advancePerGrain() noexcept;

    /** The voice envelope, stepped per sample, written as gains; gains may be null. */
    void writeAmpEnvelope (float* gains, int numSamples) noexcept;

    void noteOn() noexcept;
    void releaseAll() noexcept;
    void stopAll() noexcept;

    /** The current output of a source; see ModSourceId. Reading Rnd 1 or Rnd 2 hands out
        that source's next value.
    */
    float getModulatorOutput (int sourceId) noexcept;

    //==============================================================================
    // The note's MIDI values.

    void setVelocity (float newVelocity) noexcept;
    void setKey (int noteNumber) noexcept;
    void setPitchWheel (float position) noexcept;

    /** Controller 0-127 gets a value 0-127; other numbers are ignored. */
    void setController (int number, int value) noexcept;

    void setSequencerSlot (int slot) noexcept;
    void setPostPositions (bool shouldPost) noexcept;

    //==============================================================================
    const Envelope& getVoiceEnvelope() const noexcept       { return voiceEnvelope; }
    const Envelope& getEnvelope1() const noexcept           { return envelope1; }
    const Envelope& getEnvelope2() const noexcept           { return envelope2; }
    const Lfo& getLfo (int i) const noexcept                { return i == 0 ? lfo1 : lfo2; }
    const RandomSource& getRandomSource (int i) const noexcept   { return i == 0 ? random1 : random2; }
    const StepSequencer& getSequencer (int i) const noexcept;
    Looper& getLooper() noexcept                            { return looper; }
    const Looper& getLooper() const noexcept                { return looper; }
    float getMacro (int i) const noexcept;

private:
    Envelope* envelopeForParameter (int parameter) noexcept;
    Lfo* lfoForParameter (int parameter) noexcept;
    RandomSource* randomForParameter (int parameter) noexcept;
    StepSequencer* sequencerForParameter (int parameter) noexcept;
    std::array<StepSequencer*, numSequencers> sequencers() noexcept;

    Lfo lfo1, lfo2;
    Envelope voiceEnvelope;
    Envelope envelope1, envelope2;
    RandomSource random1, random2;
    StepSequencer sequencer1, sequencer2, sequencer3, sequencer4;
    Looper looper;
    std::array<float, numMacros> macros {};
    float pitchWheel = 0.5f;
    float velocity = 0.0f;
    float key = 0.0f;
    std::array<juce::uint8, numControllers> controllers {};
    juce::uint32 settingsVersion = 0;   // new at every change through the setters (parameters, steps, sample rate); shared only by copies

    JUCE_DECLARE_NON_COPYABLE (ModulatorSet)
};
