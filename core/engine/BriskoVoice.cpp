#include "engine/BriskoVoice.h"

#include "engine/BriskoSound.h"
#include "engine/SimdTarget.h"
#include "parameters/ParameterRounding.h"
#include "parameters/SoundParameterDefaults.h"
#include "queues/ThreadQueues.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
    constexpr int positionParameter = 0;
    constexpr int grainRateParameter = 2;
    constexpr int cutoffParameter = 6;
    constexpr int resonanceParameter = 7;
    constexpr int stereoOffsetParameter = 8;
    constexpr int channelSwapParameter = 9;
    constexpr int swingParameter = 13;
    constexpr int gainParameter = 14;

    constexpr float stereoOffsetHz = 5000.0f;
    constexpr double longestInterval = double (1 << 30);
    constexpr double fallbackSampleRate = 44100.0;
    constexpr float releaseEndLevel = 1.0e-4f;
    constexpr double unalignedFraction = 0.005;

    // As the engine reads a value: snapped when quantised, the default when not finite.
    double snappedValue (const std::vector<EngineParameter>& parameters, int number) noexcept
    {
        const auto value = parameters[(size_t) number].get();
        return std::isfinite (value) ? value : soundParameterDefault (number);
    }

    float rawValue (const std::vector<EngineParameter>& parameters, int number) noexcept
    {
        return (float) soundParameterValue (parameters, number);
    }

    // Nearest integer, halves to even, limited to 0..limit; not-a-number gives 0.
    int roundToSamples (double x, double limit) noexcept
    {
        return x > 0.0 ? (int) std::nearbyint (std::min (x, limit)) : 0;
    }
}

BriskoVoice::BriskoVoice (EngineEventQueues& eventQueues, WavetableBank* wavetables)
    : accumulatorLeft ((size_t) accumulatorCapacity, true),
      accumulatorRight ((size_t) accumulatorCapacity, true),
      envelopeGains ((size_t) accumulatorCapacity, true),
      fadeLeft ((size_t) fadeCapacity, true),
      fadeRight ((size_t) fadeCapacity, true),
      modulators (wavetables, &eventQueues),
      modulatedParameters ((size_t) BriskoSound::numParameters),
      engineEvents (eventQueues)
{
    SimdTarget::choose();
}

bool BriskoVoice::canPlaySound (juce::SynthesiserSound* sound)
{
    auto* slotSound = dynamic_cast<BriskoSound*> (sound);
    return slotSound != nullptr && slotSound->hasLiveBuffer();
}

BriskoSound* BriskoVoice::getPlayingSound() const
{
    return dynamic_cast<BriskoSound*> (getCurrentlyPlayingSound().get());
}

double BriskoVoice::getPlaybackRate() const noexcept
{
    const auto rate = getSampleRate();
    return rate > 0.0 && std::isfinite (rate) ? rate : fallbackSampleRate;
}

//==============================================================================
void BriskoVoice::startNote (int midiNoteNumber, float velocity, juce::SynthesiserSound* soundToPlay, int)
{
    releasing = false;

    auto* sound = dynamic_cast<BriskoSound*> (soundToPlay);
    auto* sample = sound != nullptr ? sound->getSampleBuffer() : nullptr;

    // Left busy, a voice without audio would never end.
    if (sample == nullptr)
    {
        finishNote();
        return;
    }

    const auto& settings = sound->getSettings();
    const double fs = getPlaybackRate();
    sound->setSampleRate (fs);

    modulators.setVelocity (velocity);
    modulators.setKey (midiNoteNumber);

    double keyRatio = 1.0;

    if (settings.doesPitchTrackKeys())
    {
        const float semitones = sound->getTuning() + (float) (midiNoteNumber - settings.getCentreNote());
        keyRatio = std::pow (2.0, (double) semitones / 12.0);
    }

    pitchRatio = sample->getSampleRate() / fs * keyRatio;

    copyParameters (*sound);
    tempo = sound->getTempo();
    grainRateSynced = modulatedParameters[grainRateParameter].quantized;
    intervalRemainder = 0.0;
    updateGrainInterval();

    for (auto* filter : { &filterLeft, &filterRight })
    {
        filter->setType (settings.getFilterType());
        filter->setCutoffAtRate (fs);
    }

    modulators.setSequencerSlot (sound->getSlot());
    modulators.setTempo (tempo);

    // Before the phases restart: the sound's LFO start phase and random-phase switch are the
    // ones in force, also for the voice's very first note.
    modulators.copySettingsFrom (sound->modulators);
    modulators.noteOn();
    modulators.getLooper().setSample ((double) sample->getNumSamples(), sample->getSampleRate());

    juce::FloatVectorOperations::clear (accumulatorLeft.get(), accumulatorCapacity);
    juce::FloatVectorOperations::clear (accumulatorRight.get(), accumulatorCapacity);

    quantiseFirstGrainPending = settings.isQuantisingFirstGrain() && sound->isTransportPlaying()
                                 && modulatedParameters[grainRateParameter].quantized;
    controlCounter = 0;
    startDelay = 0;
    grainCounter = 0;
    quantiseRateChanges = settings.isQuantisingRateChanges();
}

void BriskoVoice::stopNote (float, bool allowTailOff)
{
    if (! allowTailOff)
    {
        finishNote();
        return;
    }

    if (modulators.getVoiceEnvelope().getStage() != Envelope::idleStage)
        modulators.releaseAll();

    releasing = true;
}

void BriskoVoice::finishNote()
{
    if (auto* sound = getPlayingSound())
        sound->releaseDisplay (getCurrentlyPlayingNote());

    clearCurrentNote();
    modulators.stopAll();
    releasing = false;
    swingPhase = 1;
    grainPool.clear();
}

void BriskoVoice::finishNoteWithFade()
{
    auto* sound = getPlayingSound();
    auto* sample = sound != nullptr ? sound->getSampleBuffer() : nullptr;

    // A note still silent before its first grain, or muted, has nothing to fade.
    if (sample != nullptr && startDelay == 0 && ! quantiseFirstGrainPending && ! sound->getSettings().isSilent())
        renderFade (*sound, *sample);

    finishNote();
}

void BriskoVoice::renderFade (BriskoSound& sound, const WeakRefBuffer& sample)
{
    // What is left of an earlier fade moves to the front, and this one is added over it.
    for (auto* fade : { fadeLeft.get(), fadeRight.get() })
    {
        std::memmove (fade, fade + fadeStart, (size_t) fadeRemaining * sizeof (float));
        juce::FloatVectorOperations::clear (fade + fadeRemaining, fadeCapacity - fadeRemaining);
    }

    const int length = juce::jlimit (1, fadeCapacity, juce::roundToInt (getPlaybackRate() * stealFadeSeconds));
    renderChunks (sound, sample, length);
    filterAlone (length);

    for (int i = 0; i < length; ++i)
    {
        const auto gain = (float) (length - i) / (float) length;
        fadeLeft[i] += gain * (accumulatorLeft[i] * envelopeGains[i]);
        fadeRight[i] += gain * (accumulatorRight[i] * envelopeGains[i]);
    }

    juce::FloatVectorOperations::fill (accumulatorLeft.get(), accumulatorFloor, length);
    juce::FloatVectorOperations::fill (accumulatorRight.get(), accumulatorFloor, length);

    // The filters now hold the old note as it is at the end of the fade, at full level: the
    // new note starts them from the silence the fade ends in.
    filterLeft.clearState();
    filterRight.clearState();

    fadeStart = 0;
    fadeRemaining = juce::jmax (fadeRemaining, length);
}

void BriskoVoice::mixFade (float* outLeft, float* outRight, int numSamples) noexcept
{
    const int length = juce::jmin (numSamples, fadeRemaining);

    if (length <= 0)
        return;

    mix (fadeLeft + fadeStart, fadeRight + fadeStart, outLeft, outRight, length);
    fadeStart += length;
    fadeRemaining -= length;
}

void BriskoVoice::pitchWheelMoved (int newPitchWheelValue)
{
    modulators.setPitchWheel ((float) newPitchWheelValue / 16384.0f);
}

void BriskoVoice::controllerMoved (int controllerNumber, int newControllerValue)
{
    modulators.setController (controllerNumber, newControllerValue);

    // For MIDI learn; a full or busy queue drops the number rather than wait.
    if (engineEvents.editorOpen.load() != 0 && juce::isPositiveAndBelow (controllerNumber, 128))
        engineEvents.controllerNumbers.tryPush ({ (juce::uint8) controllerNumber });
}

//==============================================================================
void BriskoVoice::renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples)
{
    // Blocks longer than the working buffers are rendered in pieces, never reallocated.
    while (numSamples > 0)
    {
        const int segment = juce::jmin (numSamples, accumulatorCapacity);

        if (renderSegment (output, startSample, segment) > 0)
            filterAlone (pendingLength);

        finishSegment (output, segment == numSamples);
        startSample += segment;
        numSamples -= segment;
    }
}

int BriskoVoice::renderSegment (juce::AudioBuffer<float>& output, int startSample, int numSamples)
{
    segmentSound = nullptr;
    pendingLength = 0;

    if (numSamples <= 0 || output.getNumChannels() < 1)
        return 0;

    float* outLeft = output.getWritePointer (0, startSample);
    float* outRight = output.getNumChannels() > 1 ? output.getWritePointer (1, startSample) : nullptr;

    // A stolen note fades out whatever this voice plays now; the synthesiser renders free
    // voices too.
    mixFade (outLeft, outRight, numSamples);
    auto* sound = getPlayingSound();

    if (sound == nullptr)
        return 0;

    auto* sample = sound->getSampleBuffer();

    if (sample == nullptr)
    {
        finishNote();
        return 0;
    }

    segmentSound = sound;
    modulators.setPostPositions (sound->claimDisplay (getCurrentlyPlayingNote()));
    RouteList::copyIfChanged (sound->routes, routes);

    tempo = sound->getTempo();
    modulators.setTempo (tempo);

    const auto& settings = sound->getSettings();
    filterLeft.setType (settings.getFilterType());
    filterRight.setType (settings.getFilterType());

    const int skipped = skipStartDelay (*sound, startSample, numSamples);
    pendingStart = startSample + skipped;
    pendingLength = numSamples - skipped;

    if (pendingLength > 0)
        renderChunks (*sound, *sample, pendingLength);

    return pendingLength;
}

int BriskoVoice::addFilterChannels (VoiceFilterBank::Channel* channels) noexcept
{
    channels[0] = { accumulatorLeft.get(), &filterLeft };
    channels[1] = { accumulatorRight.get(), &filterRight };
    return 2;
}

void BriskoVoice::filterAlone (int numSamples) noexcept
{
    VoiceFilterBank::Channel channels[2];
    VoiceFilterBank::process (channels, addFilterChannels (channels), numSamples);
}

void BriskoVoice::finishSegment (juce::AudioBuffer<float>& output, bool endOfBlock)
{
    if (segmentSound == nullptr)
        return;

    if (pendingLength > 0)
    {
        float* outLeft = output.getWritePointer (0, pendingStart);
        float* outRight = output.getNumChannels() > 1 ? output.getWritePointer (1, pendingStart) : nullptr;
        addShaped (outLeft, outRight, pendingLength, ! segmentSound->getSettings().isSilent());
        pendingLength = 0;
    }

    segmentSound = nullptr;

    if (! endOfBlock)
        return;

    const auto& envelope = modulators.getVoiceEnvelope();

    if (envelope.getStage() == Envelope::idleStage
         || (envelope.getStage() == Envelope::releaseStage && envelope.getOutput() < releaseEndLevel))
        finishNote();
}

int BriskoVoice::skipStartDelay (BriskoSound& sound, int startSample, int numSamples)
{
    if (quantiseFirstGrainPending)
    {
        quantiseFirstGrainPending = false;

        // Still the note value copied at note start: no control block has run yet.
        const double noteValue = snappedValue (modulatedParameters, grainRateParameter);
        const double beatsAtNoteStart = sound.getBarPosition() + startSample * tempo / getPlaybackRate();
        const double gridPosition = beatsAtNoteStart * 0.25 / noteValue;
        const double fraction = gridPosition - std::floor (gridPosition);

        if (fraction > unalignedFraction)
        {
            const double delay = (1.0 - fraction) * noteValueToSeconds (noteValue) * getPlaybackRate();
            startDelay = roundToSamples (delay, longestInterval);
            intervalRemainder = juce::jlimit (-0.5, 0.5, delay - startDelay);
        }
    }

    const int skipped = juce::jlimit (0, numSamples, startDelay);
    startDelay -= skipped;
    return skipped;
}

void BriskoVoice::renderChunks (BriskoSound& sound, const WeakRefBuffer& sample, int numSamples)
{
    const float* sourceLeft = sample.getReadPointer (0);
    const float* sourceRight = sample.getNumChannels() > 1 ? sample.getReadPointer (1) : nullptr;
    const int sourceLength = sample.getNumSamples();

    filterLeft.startSchedule();
    filterRight.startSchedule();

    // The grains that play are rendered in one go up to where a new one starts or the gain
    // changes: every sample still sums the same grains in the same order.
    int rendered = 0;
    float grainGain = 0.0f;

    const auto renderGrainsUpTo = [&] (int end)
    {
        if (end > rendered)
            grainPool.render (sourceLeft, sourceRight, sourceLength, accumulatorLeft.get() + rendered,
                              accumulatorRight.get() + rendered, end - rendered, grainGain);

        rendered = end;
    };

    int position = 0;

    while (numSamples > 0)
    {
        if (controlCounter == 0)
        {
            controlRateUpdate (sound);
            filterLeft.scheduleFrom (position);
            filterRight.scheduleFrom (position);
        }

        const float gain = rawValue (modulatedParameters, gainParameter);

        if (grainCounter == 0 || gain != grainGain)
        {
            renderGrainsUpTo (position);
            grainGain = gain;
        }

        if (grainCounter == 0)
            scheduleNextGrain (sound, sample);

        const int length = juce::jmin (grainInterval - grainCounter, controlBlockSize - controlCounter, numSamples);

        // The voice envelope runs here, in step with the control blocks that may read it;
        // its gains are applied once the filters have run.
        modulators.writeAmpEnvelope (envelopeGains.get() + position, length);

        position += length;
        numSamples -= length;
        controlCounter = (controlCounter + length) % controlBlockSize;

        if (! quantiseRateChanges)
            updateGrainInterval();

        grainCounter += length;

        if (grainCounter >= grainInterval)
        {
            carryIntervalRemainder();
            grainCounter = 0;
        }
    }

    renderGrainsUpTo (position);
}

void BriskoVoice::addShaped (float* outLeft, float* outRight, int numSamples, bool audible) noexcept
{
    float* left = accumulatorLeft.get();
    float* right = accumulatorRight.get();
    const float* gains = envelopeGains.get();

    // One pass: the envelope, the output, and the floor back in the working buffers.
    if (audible && outRight != nullptr)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            outLeft[i] += left[i] * gains[i];
            outRight[i] += right[i] * gains[i];
            left[i] = right[i] = accumulatorFloor;
        }
    }
    else if (audible)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            outLeft[i] += left[i] * gains[i] + right[i] * gains[i] * 0.5f;
            left[i] = right[i] = accumulatorFloor;
        }
    }
    else
    {
        juce::FloatVectorOperations::fill (left, accumulatorFloor, numSamples);
        juce::FloatVectorOperations::fill (right, accumulatorFloor, numSamples);
    }
}

void BriskoVoice::mix (float* left, const float* right, float* outLeft, float* outRight, int numSamples) noexcept
{
    if (outRight != nullptr)
    {
        juce::FloatVectorOperations::add (outLeft, left, numSamples);
        juce::FloatVectorOperations::add (outRight, right, numSamples);
        return;
    }

    juce::FloatVectorOperations::addWithMultiply (left, right, 0.5f, numSamples);
    juce::FloatVectorOperations::add (outLeft, left, numSamples);
}

//==============================================================================
void BriskoVoice::controlRateUpdate (BriskoSound& sound)
{
    modulators.copySettingsFrom (sound.modulators);
    modulators.advance();

    copyParameters (sound);
    applyAllRoutes();

    grainPool.setSwapMode (roundParameterToInt (snappedValue (modulatedParameters, channelSwapParameter)));

    const float offset = rawValue (modulatedParameters, stereoOffsetParameter);
    cutoffOffsetLeft = std::abs (juce::jmin (offset, 0.0f)) * stereoOffsetHz;
    cutoffOffsetRight = juce::jmax (offset, 0.0f) * stereoOffsetHz;

    const float cutoff = rawValue (modulatedParameters, cutoffParameter);
    const float resonance = rawValue (modulatedParameters, resonanceParameter);

    // Later notes glide on from where the last one left the filters; the first starts there.
    if (! filtersSettled)
    {
        filterLeft.settleAt (cutoff + cutoffOffsetLeft, resonance);
        filterRight.settleAt (cutoff + cutoffOffsetRight, resonance);
        filtersSettled = true;
        return;
    }

    filterLeft.setCutoff (cutoff + cutoffOffsetLeft);
    filterRight.setCutoff (cutoff + cutoffOffsetRight);
    filterLeft.setResonance (resonance);
    filterRight.setResonance (resonance);
}

void BriskoVoice::copyParameters (const BriskoSound& sound)
{
    // Ranges and quanta lists are copied only when they changed: the routes and the voice
    // change values and flags only. Element-wise, the entries keep their storage, so this
    // allocates only when a list grew.
    if (sound.getLayoutVersion() != copiedLayoutVersion || modulatedParameters.size() != sound.parameters.size())
    {
        modulatedParameters = sound.parameters;
        copiedLayoutVersion = sound.getLayoutVersion();
        routedBeyondDirect = false;
        return;
    }

    // The sound changes its direct parameters only: the entries above them differ from the
    // sound's only where a route has moved them.
    const auto count = routedBeyondDirect ? modulatedParameters.size() : (size_t) BriskoSound::numDirectParameters;

    for (size_t i = 0; i < count; ++i)
    {
        modulatedParameters[i].value = sound.parameters[i].value;
        modulatedParameters[i].quantized = sound.parameters[i].quantized;
    }

    routedBeyondDirect = false;
}

void BriskoVoice::applyAllRoutes()
{
    auto& position = modulatedParameters[positionParameter];
    const double wrapped = std::fmod ((double) modulators.getLooper().getOffset() + position.value, 1.0);
    position.value = (double) (float) wrapped;
    position.value = position.get();

    applyRoutes (routes.getRoutes(), modulatedParameters, modulators);

    for (const auto& route : routes.getRoutes())
        routedBeyondDirect = routedBeyondDirect || route.target >= BriskoSound::numDirectParameters;

    // From here on parameter 2 is seconds for everyone who reads it.
    auto& grainRate = modulatedParameters[grainRateParameter];

    grainRateSynced = grainRate.quantized;

    if (grainRate.quantized)
    {
        grainRate.value = noteValueToSeconds (grainRate.get());
        grainRate.quantized = false;
    }
}

double BriskoVoice::computeExactInterval() const
{
    double rate = snappedValue (modulatedParameters, grainRateParameter);

    // Only between note start and its first control block is the rate still a note value.
    if (modulatedParameters[grainRateParameter].quantized)
        rate = noteValueToSeconds (rate);

    const double swing = rate * 0.5 * snappedValue (modulatedParameters, swingParameter);
    rate = swingPhase != 0 ? rate - swing : rate + swing;

    // Synced grains follow the host's grid: each interval takes up the fraction of a sample
    // that rounding the last one dropped, so the error never adds up. Free rates round each
    // interval on its own.
    return rate * getPlaybackRate() + (grainRateSynced ? intervalRemainder : 0.0);
}

void BriskoVoice::updateGrainInterval()
{
    exactInterval = computeExactInterval();
    grainInterval = juce::jmax (1, roundToSamples (exactInterval, longestInterval));
}

void BriskoVoice::carryIntervalRemainder()
{
    intervalRemainder = grainRateSynced ? juce::jlimit (-0.5, 0.5, exactInterval - grainInterval) : 0.0;
}

void BriskoVoice::scheduleNextGrain (BriskoSound& sound, const WeakRefBuffer& sample)
{
    modulators.advancePerGrain();
    swingPhase = swingPhase <= 0 ? 1 : 0;

    if (quantiseRateChanges)
        updateGrainInterval();

    const auto* grain = grainPool.spawnGrain (sample.getNumSamples(), getPlaybackRate(), pitchRatio, modulatedParameters);
    postGrainEvent (grain, sound);
}

void BriskoVoice::postGrainEvent (const Grain* grain, BriskoSound& sound)
{
    if (grain == nullptr || engineEvents.editorOpen.load() == 0)
        return;

    if (! sound.claimDisplay (getCurrentlyPlayingNote()))
        return;

    // The display can miss a grain; the audio thread does not wait for it.
    engineEvents.grainEvents.tryPush ({ *grain, getPlaybackRate(), sound.getSlot() });
}

//==============================================================================
void BriskoVoice::setMaxGrains (int count)
{
    grainPool.resize (juce::jmax (1, count));
}

void BriskoVoice::clearGrains()
{
    grainPool.clear();
}
