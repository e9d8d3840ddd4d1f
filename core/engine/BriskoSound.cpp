/*
 * Holds the state that the voices of one slot read while they render. The constructor copies the
 * slot's parameters into a block of engine entries, and the apply calls then keep that block and
 * the modulators up to date from queued changes. A layout version tells voices when their copies
 * of the quanta lists are out of date.
 */
#include "engine/BriskoSound.h"

#include "engine/UniqueVersion.h"
#include "parameters/ModulatorParameterGroups.h"
#include "parameters/SlotParameters.h"

BriskoSound::BriskoSound (SoundSettings& soundSettings, SlotParameters& slotParameters, WavetableBank* wavetables)
    : modulators (wavetables),
      settings (&soundSettings),
      slot (soundSettings.getSlot()),
      layoutVersion (UniqueVersion::take())
{
    buildParameterBlock (slotParameters);
}

void BriskoSound::buildParameterBlock (SlotParameters& slotParameters)
{
    // All the entries exist, so any parameter number is a valid index, but those from
    // numDirectParameters up keep their defaults.
    parameters.assign ((size_t) numParameters, EngineParameter());

    // The modulator parameters reach the modulators through the queues instead.
    for (int p = 0; p < numDirectParameters; ++p)
    {
        const auto record = slotParameters.getParameterCopy (p);
        auto& entry = parameters[(size_t) p];

        entry.value = record.getSnappedValue();
        entry.min = record.minimum;
        entry.max = record.maximum;
        entry.quanta = record.getQuanta();
        entry.quantized = record.hasActiveQuanta();
    }
}

bool BriskoSound::appliesToNote (int midiNoteNumber)
{
    return settings->isInKeyRange (midiNoteNumber);
}

bool BriskoSound::appliesToChannel (int)
{
    return true;
}

void BriskoSound::applyParameterChange (const ParameterChange& change)
{
    const int p = (int) change.parameter;

    if (isDirectParameter (p))
    {
        // The version stays as it is: value and flag change here, but not the lists it stands for.
        auto& entry = parameters[(size_t) p];
        entry.value = change.value;
        entry.quantized = change.quantized != 0;
    }
    else if (isModulatorParameter (p))
    {
        modulators.setModulatorParameter (p, change.value);
    }
}

void BriskoSound::applyQuantaChange (QuantaChange& change)
{
    // A swap: the drain allocates nothing, and the old list leaves with the record.
    if (isDirectParameter (change.parameter))
    {
        parameters[(size_t) change.parameter].quanta.swap (change.quanta);
        // Taken after the swap, so the new number stands for the new list.
        layoutVersion = UniqueVersion::take();
    }
}

void BriskoSound::applyStepChange (const StepChange& change)
{
    modulators.setSequencerStep (change.sequencer, change.step, { change.hi, change.lo, change.isRndRange != 0 });
}

void BriskoSound::setTransport (double beatsPerSecond, double barPositionInBeats, bool isPlaying) noexcept
{
    tempo = beatsPerSecond;
    barPosition = barPositionInBeats;
    transportPlaying = isPlaying;
}

void BriskoSound::setSampleBuffer (WeakRefBuffer* buffer)
{
    if (sampleBuffer.get() != buffer)
        sampleBuffer = buffer;
}

void BriskoSound::setSampleRate (double rate) noexcept
{
    sampleRate = rate;
    modulators.setSampleRate (rate);
}

float BriskoSound::getTuning() const noexcept
{
    // In semitones: 3 semitones and -25 cents give 2.75.
    return (float) settings->getCentsTune() / 100.0f + (float) settings->getSemitonesTune();
}

bool BriskoSound::claimDisplay (int note) noexcept
{
    // -1 means unclaimed. If note 60 claims first, note 64 gets false until releaseDisplay (60);
    // releasing 64 in the meantime changes nothing.
    if (displayNote < 0)
    {
        displayNote = note;
        return true;
    }

    return note == displayNote;
}

void BriskoSound::releaseDisplay (int note) noexcept
{
    if (note == displayNote)
        displayNote = -1;
}
