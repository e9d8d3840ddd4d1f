#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include "engine/EngineParameter.h"
#include "engine/GrainPool.h"
#include "modulation/ModulatorSet.h"
#include "modulation/RouteList.h"
#include "engine/VoiceFilterBank.h"

#include <vector>

class BriskoSound;
class EngineEventQueues;
class WavetableBank;
class WeakRefBuffer;

/** One playing note: cuts its slot's audio into enveloped grains.

    Every 64 samples from the note's start (a control block) the voice copies its sound's
    parameters and modulator settings, advances its own modulators and applies its copy of the
    routes; at every grain interval it spawns a grain; per sample it renders the grains,
    filters them and applies the voice envelope. Everything runs on the audio thread inside
    the synthesiser's rendering, which holds the synthesiser's lock, and allocates nothing
    once the voice has played (route lists and quanta lists that grow are copied into
    storage that then stays).

    A block is rendered in three steps, so that the synthesiser can run the filters of all
    its voices side by side (VoiceFilterBank): renderSegment (everything up to the filters),
    the filters over what it rendered, finishSegment (voice envelope, output, end of the
    note). renderNextBlock does all three for this voice alone.
*/
class BriskoVoice : public juce::SynthesiserVoice
{
public:
    static constexpr int controlBlockSize = 64;

    /** The working buffers' length; longer host blocks are rendered in pieces of this size. */
    static constexpr int accumulatorCapacity = 4096;

    /** What the working buffers hold between blocks instead of 0, keeping the filters and
        the envelope clear of denormals.
    */
    static constexpr float accumulatorFloor = 4.5e-7f;

    /** A stolen note fades out over this long while the new one starts. */
    static constexpr double stealFadeSeconds = 0.005;

    /** Room for the fade: the whole of it up to 204.8 kHz. */
    static constexpr int fadeCapacity = 1024;

    BriskoVoice (EngineEventQueues& engineEvents, WavetableBank* wavetables);

    bool canPlaySound (juce::SynthesiserSound* sound) override;
    void startNote (int midiNoteNumber, float velocity, juce::SynthesiserSound* sound, int currentPitchWheelPosition) override;
    void stopNote (float velocity, bool allowTailOff) override;
    void pitchWheelMoved (int newPitchWheelValue) override;
    void controllerMoved (int controllerNumber, int newControllerValue) override;
    void renderNextBlock (juce::AudioBuffer<float>& outputBuffer, int startSample, int numSamples) override;
    using juce::SynthesiserVoice::renderNextBlock;

    /** The first step of a block of at most accumulatorCapacity samples: the stolen note's
        fade, the start delay, then grains, control blocks and envelope into the working
        buffers. Returns how many samples it rendered there (what follows the start delay).
    */
    int renderSegment (juce::AudioBuffer<float>& output, int startSample, int numSamples);

    /** The working buffers and their filters, for the synthesiser's filter bank; returns 2. */
    int addFilterChannels (VoiceFilterBank::Channel* channels) noexcept;

    /** Filters numSamples of the working buffers: the voice alone. */
    void filterAlone (int numSamples) noexcept;

    /** The last step: the voice envelope, the output, and after the block's last segment the
        test for the end of the note.
    */
    void finishSegment (juce::AudioBuffer<float>& output, bool endOfBlock);

    /** Resizes the grain pool; allocates, so call it under the synthesiser's lock. */
    void setMaxGrains (int count);
    int getMaxGrains() const noexcept                   { return grainPool.size(); }

    /** Every grain inactive; under the synthesiser's lock. */
    void clearGrains();

    /** Released with a tail and still sounding. */
    bool isReleasing() const noexcept                   { return releasing; }

    /** Ends the note at once: grains cut, modulators stopped, the voice free. */
    void finishNote();

    /** Ends the note for a voice that is stolen: the next few milliseconds of it are rendered
        now, faded out, and mixed into the blocks that follow while the voice plays its new
        note, so the old note does not stop in one sample. Then as finishNote.
    */
    void finishNoteWithFade();

    int getGrainInterval() const noexcept               { return grainInterval; }
    double getPitchRatio() const noexcept               { return pitchRatio; }
    const std::vector<EngineParameter>& getModulatedParameters() const noexcept  { return modulatedParameters; }
    const GrainPool& getGrainPool() const noexcept      { return grainPool; }
    const ModulatorSet& getModulators() const noexcept  { return modulators; }

private:
    // The steps of rendering.
    void controlRateUpdate (BriskoSound& sound);

    /** modulatedParameters becomes a copy of the sound's (values, ranges, quanta, flags). */
    void copyParameters (const BriskoSound& sound);

    /** Position wrap by the looper, the routes (quantised ones first), and a grain rate held
        as a tempo-sync note value turned into seconds, once.
    */
    void applyAllRoutes();

    /** Samples to the next grain before rounding; a synced rate's with the remainder that
        rounding the one before left.
    */
    double computeExactInterval() const;

    /** grainInterval: computeExactInterval rounded, at least 1. */
    void updateGrainInterval();

    /** The interval that ran out: a synced rate keeps what its rounding dropped. */
    void carryIntervalRemainder();

    void scheduleNextGrain (BriskoSound& sound, const WeakRefBuffer& sample);
    void postGrainEvent (const Grain* grain, BriskoSound& sound);

    BriskoSound* getPlayingSound() const;

    /** The framework's rate, or 44100 before the synthesiser has been given one. */
    double getPlaybackRate() const noexcept;

    double noteValueToSeconds (double noteValue) const noexcept   { return noteValue * 4.0 / tempo; }

    /** The samples of this segment the start delay still silences. The sound's bar position
        is the one at the output's first sample: a note that begins at startSample is that far
        past it.
    */
    int skipStartDelay (BriskoSound& sound, int startSample, int numSamples);
    void renderChunks (BriskoSound& sound, const WeakRefBuffer& sample, int numSamples);

    /** The working buffers times the envelope gains, added to the output when audible (with
        one output channel, left + 0.5 x right); the buffers then hold the floor again.
    */
    void addShaped (float* outLeft, float* outRight, int numSamples, bool audible) noexcept;
    void renderFade (BriskoSound& sound, const WeakRefBuffer& sample);
    void mixFade (float* outLeft, float* outRight, int numSamples) noexcept;

    /** Adds a stereo pair to the output; with one output channel, left + 0.5 x right (left
        is changed on the way).
    */
    static void mix (float* left, const float* right, float* outLeft, float* outRight, int numSamples) noexcept;

    juce::HeapBlock<float> accumulatorLeft, accumulatorRight;
    juce::HeapBlock<float> envelopeGains;       // the voice envelope's gain for each sample rendered
    BriskoSound* segmentSound = nullptr;        // between renderSegment and finishSegment
    int pendingStart = 0;                       // where in the output the rendered samples go
    int pendingLength = 0;
    juce::HeapBlock<float> fadeLeft, fadeRight;
    int fadeStart = 0;                  // the fade's next sample to mix
    int fadeRemaining = 0;              // and how many are left
    GrainPool grainPool;
    VoiceFilter filterLeft, filterRight;
    float cutoffOffsetLeft = 0.0f, cutoffOffsetRight = 0.0f;
    RouteList routes;
    ModulatorSet modulators;
    std::vector<EngineParameter> modulatedParameters;
    juce::uint32 copiedLayoutVersion = 0;       // BriskoSound::getLayoutVersion of the ranges and lists copied
    bool routedBeyondDirect = false;            // a route has moved an entry above the direct parameters since the last copy
    double tempo = 2.0;
    double pitchRatio = 1.0;
    bool quantiseFirstGrainPending = false;
    bool quantiseRateChanges = false;
    bool releasing = false;
    int grainInterval = 1;
    double exactInterval = 1.0;         // grainInterval before rounding
    bool grainRateSynced = false;       // parameter 2 is a tempo-sync note value
    double intervalRemainder = 0.0;     // synced: how far the grid lies past the whole samples counted, within +-0.5
    int grainCounter = 0;
    int controlCounter = 0;
    int startDelay = 0;
    int swingPhase = 1;
    bool filtersSettled = false;        // the first note's first control block sets the filters at their targets
    EngineEventQueues& engineEvents;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BriskoVoice)
};
