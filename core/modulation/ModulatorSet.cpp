/*
 * Runs a set of modulation sources and turns parameter numbers into calls on them. Setters take a
 * new settingsVersion, and copySettingsFrom compares versions to decide whether a voice's set must
 * copy its sound's set. The voice's set then moves on three clocks: advance per control block,
 * advancePerGrain per grain and writeAmpEnvelope per sample. getModulatorOutput reads the sources
 * by id; advance also rewinds the random sources' read positions, so it belongs before a block's
 * reads.
 */
#include "modulation/ModulatorSet.h"

#include "engine/UniqueVersion.h"
#include "parameters/ModulatorParameterGroups.h"
#include "parameters/ParameterRounding.h"

#include <cmath>

ModulatorSet::ModulatorSet (const WavetableBank* bank, EngineEventQueues* eventQueues)
    : lfo1 (bank),
      lfo2 (bank),
      sequencer1 (0, eventQueues),
      sequencer2 (1, eventQueues),
      sequencer3 (2, eventQueues),
      sequencer4 (3, eventQueues)
{
    for (auto* lfo : { &lfo1, &lfo2 })
    {
        lfo->setRate (1.0);
        lfo->setTempo (2.0);
    }

    // Gives the envelopes, sequencers and looper a usable rate before the real one is known, and
    // takes the set's first settingsVersion.
    setSampleRate (44100.0);
}

// The order is the sequencer index used by setSequencerStep and sequencerForParameter. The array
// is returned by value and holds plain pointers, so building it allocates nothing.
std::array<StepSequencer*, ModulatorSet::numSequencers> ModulatorSet::sequencers() noexcept
{
    return { &sequencer1, &sequencer2, &sequencer3, &sequencer4 };
}

// Any index outside 1-3 gives the first sequencer, so the reference is valid for every i.
const StepSequencer& ModulatorSet::getSequencer (int i) const noexcept
{
    switch (i)
    {
        case 1:  return sequencer2;
        case 2:  return sequencer3;
        case 3:  return sequencer4;
        default: return sequencer1;
    }
}

float ModulatorSet::getMacro (int i) const noexcept
{
    return juce::isPositiveAndBelow (i, numMacros) ? macros[(size_t) i] : 0.0f;
}

//==============================================================================
Envelope* ModulatorSet::envelopeForParameter (int parameter) noexcept
{
    // A null result tells setModulatorParameter to try the next kind of source.
    if (isVoiceEnvParameter (parameter))  return &voiceEnvelope;
    if (isEnv1Parameter (parameter))      return &envelope1;
    if (isEnv2Parameter (parameter))      return &envelope2;
    return nullptr;
}

Lfo* ModulatorSet::lfoForParameter (int parameter) noexcept
{
    if (isLfo1Parameter (parameter))  return &lfo1;
    if (isLfo2Parameter (parameter))  return &lfo2;
    return nullptr;
}

RandomSource* ModulatorSet::randomForParameter (int parameter) noexcept
{
    if (isRnd1Parameter (parameter))  return &random1;
    if (isRnd2Parameter (parameter))  return &random2;
    return nullptr;
}

StepSequencer* ModulatorSet::sequencerForParameter (int parameter) noexcept
{
    // Each sequencer owns five consecutive numbers from 58: parameter 65 gives (65 - 58) / 5 = 1,
    // the second one.
    if (isSequencerParameter (parameter))
        return sequencers()[(size_t) ((parameter - 58) / 5)];

    return nullptr;
}

// Finds the source that owns the parameter, then uses the remainder within that source's block of
// numbers to pick the setting. The block sizes (5 for envelopes, 6 for LFOs, 6 for random sources,
// 5 for sequencers) and their first numbers must match the group tests, or values would reach the
// wrong setter.
void ModulatorSet::setModulatorParameter (int parameter, double value) noexcept
{
    if (! std::isfinite (value) || ! isModulatorParameter (parameter))
        return;

    // Taken for every accepted number, even one that stores nothing below; the cost is one extra
    // copy per voice. Without it, voices would keep their old settings.
    settingsVersion = UniqueVersion::take();

    const auto isOn = roundParameterToInt (value) != 0;

    if (auto* envelope = envelopeForParameter (parameter))
    {
        // Parameter 26 gives (26 - 19) % 5 = 2, a release time, whichever envelope owns it.
        switch ((parameter - 19) % 5)
        {
            case 0:  envelope->setAttackTime (value); break;
            case 1:  envelope->setDecayTime (value); break;
            case 2:  envelope->setReleaseTime (value); break;
            case 3:  envelope->setSustainLevel (value); break;
            default: envelope->setVelocitySensitivity (value); break;
        }
    }
    else if (auto* lfo = lfoForParameter (parameter))
    {
        switch ((parameter - 34) % 6)
        {
            // Truncated and limited while still a double, because converting an out-of-range
            // double to int is undefined. 2.9 becomes shape 2, and 9 becomes 5.
            case 0:  lfo->setShape ((int) juce::jlimit (-1.0, 5.0, std::trunc (value))); break;
            case 1:  lfo->setRate (value); break;
            case 2:  lfo->setStartPhase (value); break;
            case 3:  lfo->setPulseWidth (value); break;
            case 4:  lfo->setSync (isOn); break;
            default: lfo->setRandomizePhase (isOn); break;
        }
    }
    else if (auto* random = randomForParameter (parameter))
    {
        switch ((parameter - 46) % 6)
        {
            case 0:  random->setMean ((float) value); break;
            case 1:  random->setSigma ((float) value); break;
            case 2:  random->setImpulse (isOn); break;
            case 3:  random->setMultipleValues (isOn); break;
            case 4:  random->setFrequency (roundParameterToInt (value)); break;
            default: break;     // the units are only shown by the editor
        }
    }
    else if (auto* sequencer = sequencerForParameter (parameter))
    {
        switch ((parameter - 58) % 5)
        {
            case 0:  sequencer->setNumSteps (roundParameterToInt (value)); break;
            case 1:  sequencer->setStepByGrain (isOn); break;
            case 2:  sequencer->setTempoSync (isOn); break;
            case 3:  sequencer->setGrainsPerStep (roundParameterToInt (value)); break;
            default: sequencer->setTimePerStep (value); break;
        }
    }
    else if (isMacroParameter (parameter))
    {
        // The index fits the four macros only for parameters 78-81. The value is stored without a
        // limit.
        macros[(size_t) (parameter - 78)] = (float) value;
    }
    else if (isLooperParameter (parameter))
    {
        looper.setParameter (parameter, value);
    }
}

void ModulatorSet::setSequencerStep (int sequencer, int step, const SequencerStep& newStep) noexcept
{
    if (juce::isPositiveAndBelow (sequencer, numSequencers))
    {
        sequencers()[(size_t) sequencer]->setStep (step, newStep);
        settingsVersion = UniqueVersion::take();
    }
}

// Also takes a new version, so a changed rate counts as a changed setting.
void ModulatorSet::setSampleRate (double sampleRate) noexcept
{
    if (! (sampleRate > 0.0 && std::isfinite (sampleRate)))
        return;

    settingsVersion = UniqueVersion::take();
    voiceEnvelope.setSampleRate (sampleRate);

    // Env 1, Env 2, the sequencers and the looper move once per 64 samples: at 44100 Hz that is
    // about 689 steps a second. Passing them the full rate would make their times 64 times too
    // long.
    const auto controlRate = sampleRate / controlBlockSize;
    envelope1.setSampleRate (controlRate);
    envelope2.setSampleRate (controlRate);
    looper.setControlRate ((float) controlRate);

    for (auto* sequencer : sequencers())
        sequencer->setControlRate (controlRate);
}

//==============================================================================
void ModulatorSet::setTempo (double beatsPerSecond) noexcept
{
    // NaN fails the first comparison and so also ends up at 2 beats per second. The
    // settingsVersion stays as it is, because tempo is given to each running set directly.
    const auto tempo = beatsPerSecond >= 0.01 && std::isfinite (beatsPerSecond) ? beatsPerSecond : 2.0;

    for (auto* sequencer : sequencers())
        sequencer->setTempo (tempo);

    looper.setTempo ((float) tempo);
    lfo1.setTempo (tempo);
    lfo2.setTempo (tempo);
}

void ModulatorSet::copySettingsFrom (const ModulatorSet& source) noexcept
{
    // Settings this set holds already: copying them again would change nothing, since only
    // these copies write a running set's settings.
    if (settingsVersion == source.settingsVersion)
        return;

    // From here both sets share a version until a setter runs on either one. Versions have to be
    // unique across sets: with plain counters, two sounds could reach the same number and a voice
    // moving between them would skip a copy it needs.
    settingsVersion = source.settingsVersion;

    voiceEnvelope.copySettings (source.voiceEnvelope);
    envelope1.copySettings (source.envelope1);
    envelope2.copySettings (source.envelope2);

    lfo1.copySettings (source.lfo1);
    lfo2.copySettings (source.lfo2);

    random1.copySettings (source.random1);
    random2.copySettings (source.random2);

    sequencer1.copySettings (source.sequencer1);
    sequencer2.copySettings (source.sequencer2);
    sequencer3.copySettings (source.sequencer3);
    sequencer4.copySettings (source.sequencer4);

    looper.copySettings (source.looper);
    macros = source.macros;
}

// The voice envelope is left out because writeAmpEnvelope steps it per sample; stepping it here
// too would run it ahead.
void ModulatorSet::advance() noexcept
{
    lfo1.tick();
    lfo2.tick();

    envelope1.step();
    envelope2.step();

    // New random values come with grains, in advancePerGrain. Here only the reading starts over,
    // so the block's first reader gets the first value again.
    random1.resetReadPosition();
    random2.resetReadPosition();

    for (auto* sequencer : sequencers())
        sequencer->tick();

    looper.advance();
}

void ModulatorSet::advancePerGrain() noexcept
{
    random1.advance();
    random2.advance();

    for (auto* sequencer : sequencers())
        sequencer->advancePerGrain();
}

void ModulatorSet::writeAmpEnvelope (float* gains, int numSamples) noexcept
{
    if (gains != nullptr)
        voiceEnvelope.writeGains (gains, numSamples);
}

// setVelocity has to come first, since the envelopes are started with the stored velocity. The
// random sources restart their grain count, not their generators.
void ModulatorSet::noteOn() noexcept
{
    lfo1.resetPhase();
    lfo2.resetPhase();

    for (auto* envelope : { &voiceEnvelope, &envelope1, &envelope2 })
        envelope->noteOn (velocity);

    for (auto* sequencer : sequencers())
        sequencer->reset();

    random1.resetGrainCounter();
    random2.resetGrainCounter();
    looper.resetOffset();
}

// Only the envelopes are told. LFOs, sequencers and looper keep moving for as long as advance is
// called, so modulation goes on through the release.
void ModulatorSet::releaseAll() noexcept
{
    voiceEnvelope.release();
    envelope1.release();
    envelope2.release();
}

void ModulatorSet::stopAll() noexcept
{
    voiceEnvelope.stop();
    envelope1.stop();
    envelope2.stop();

    lfo1.resetPhase();
    lfo2.resetPhase();

    random1.resetGrainCounter();
    random2.resetGrainCounter();

    for (auto* sequencer : sequencers())
        sequencer->reset();

    // The wheel's centre: a bipolar route reads it as 2 * 0.5 - 1 = 0. Velocity, key and
    // controllers keep their values.
    pitchWheel = 0.5f;
}

// Not const, because reading a random source moves it to its next value; two routes from Rnd 1 are
// two reads. Single ids are matched first, then the macro and controller ranges.
float ModulatorSet::getModulatorOutput (int sourceId) noexcept
{
    switch (sourceId)
    {
        case ModSourceId::lfo1:          return lfo1.getOutput();
        case ModSourceId::lfo2:          return lfo2.getOutput();
        case ModSourceId::env1:          return envelope1.getOutput();
        case ModSourceId::env2:          return envelope2.getOutput();
        case ModSourceId::rnd1:          return random1.getValue();
        case ModSourceId::rnd2:          return random2.getValue();
        case ModSourceId::seq1:          return sequencer1.getValue();
        case ModSourceId::seq2:          return sequencer2.getValue();
        case ModSourceId::velocity:      return velocity;
        case ModSourceId::key:           return key;
        case ModSourceId::pitchWheel:    return pitchWheel;
        // The same controller that id 17 reads through the range test below.
        case ModSourceId::modWheel:      return controllers[1] / 127.0f;
        case ModSourceId::voiceEnvelope: return voiceEnvelope.getOutput();
        case ModSourceId::looper:        return looper.getOffset();
        case ModSourceId::seq3:          return sequencer3.getValue();
        case ModSourceId::seq4:          return sequencer4.getValue();
        case ModSourceId::none:          return 1.0f;
        default:                         break;
    }

    // Ids 9-12 become indices 0-3.
    if (sourceId >= ModSourceId::macro1 && sourceId <= ModSourceId::macro4)
        return macros[(size_t) (sourceId - ModSourceId::macro1)];

    // Id 17 reads controller 1 and id 143 controller 127, so the index stays inside the array of
    // 128.
    if (isControllerSource (sourceId))
        return controllers[(size_t) (sourceId - ModSourceId::controllerOffset)] / 127.0f;

    return 0.0f;    // the position-lock handle and unknown ids
}

//==============================================================================
void ModulatorSet::setVelocity (float newVelocity) noexcept
{
    // A value that is not finite leaves the previous velocity in place.
    if (std::isfinite (newVelocity))
        velocity = juce::jlimit (0.0f, 1.0f, newVelocity);
}

void ModulatorSet::setKey (int noteNumber) noexcept
{
    key = (float) juce::jlimit (0, 127, noteNumber) / 127.0f;
}

void ModulatorSet::setPitchWheel (float position) noexcept
{
    if (std::isfinite (position))
        pitchWheel = juce::jlimit (0.0f, 1.0f, position);
}

void ModulatorSet::setController (int number, int value) noexcept
{
    // Limited before the cast to 8 bits, which would otherwise wrap: 300 would be stored as 44
    // instead of 127.
    if (juce::isPositiveAndBelow (number, numControllers))
        controllers[(size_t) number] = (juce::uint8) juce::jlimit (0, 127, value);
}

void ModulatorSet::setSequencerSlot (int slot) noexcept
{
    for (auto* sequencer : sequencers())
        sequencer->setSlotNumber (slot);
}

void ModulatorSet::setPostPositions (bool shouldPost) noexcept
{
    for (auto* sequencer : sequencers())
        sequencer->setPostPositions (shouldPost);
}
