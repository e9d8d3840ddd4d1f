#include "modulation/StepSequencer.h"

#include "modulation/ParkMillerRandom.h"

#include <cmath>

StepSequencer::StepSequencer (int sequencerIndex, EngineEventQueues* eventQueues) noexcept
    : steps ((size_t) maxSteps),
      value (steps.front().hi),
      index (sequencerIndex),
      engineEvents (eventQueues)
{
    changeStamp = generator.nextInt();     // the generator seeds itself randomly
}

float StepSequencer::tick() noexcept
{
    elapsed += 1.0 / controlRate;

    const auto stepLength = getStepLength();

    if (elapsed > stepLength && ! stepByGrain)
    {
        elapsed -= stepLength;
        advanceStep();
    }

    return value;
}

double StepSequencer::getStepLength() const noexcept
{
    return tempoSync ? timePerStep / tempo : timePerStep;
}

void StepSequencer::advancePerGrain() noexcept
{
    if (! stepByGrain)
        return;

    grainCounter = (grainCounter + 1) % grainsPerStep;

    if (grainCounter == 0)
        advanceStep();
}

void StepSequencer::advanceStep() noexcept
{
    currentStep = (currentStep + 1) % numSteps;
    postPosition();
    value = stepValue (steps[(size_t) currentStep]);
}

float StepSequencer::stepValue (const SequencerStep& step) noexcept
{
    if (! step.isRndRange)
        return step.hi;

    return (step.hi - step.lo) * ParkMillerRandom::getShared().nextFloat() + step.lo;
}

void StepSequencer::reset() noexcept
{
    elapsed = 0.0;
    currentStep = 0;
    grainCounter = 0;
    value = stepValue (steps.front());
    postPosition();
}

void StepSequencer::postPosition() noexcept
{
    if (! postPositions || engineEvents == nullptr
        || engineEvents->editorOpen.load (std::memory_order_relaxed) == 0)
        return;

    StepPosition position;
    position.sequencer = (juce::uint8) juce::jlimit (0, 255, index);
    position.step = (juce::uint8) currentStep;
    position.slot = (juce::uint8) juce::jlimit (0, 255, slotNumber);
    // The audio thread never waits or allocates: a full ring drops this position, and the
    // editor shows the next one.
    engineEvents->stepPositions.tryPush (position);
}

void StepSequencer::setStep (int stepIndex, const SequencerStep& step) noexcept
{
    if (stepIndex < 0 || stepIndex >= maxSteps || ! std::isfinite (step.hi) || ! std::isfinite (step.lo))
        return;

    steps[(size_t) stepIndex] = step;
    changeStamp = generator.nextInt();
}

const SequencerStep& StepSequencer::getStep (int stepIndex) const noexcept
{
    return steps[(size_t) juce::jlimit (0, maxSteps - 1, stepIndex)];
}

void StepSequencer::setNumSteps (int n) noexcept
{
    numSteps = juce::jlimit (1, maxSteps, n);
}

void StepSequencer::setGrainsPerStep (int n) noexcept
{
    grainsPerStep = juce::jlimit (1, maxSteps, n);
    grainCounter %= grainsPerStep;
}

void StepSequencer::setTimePerStep (double time) noexcept
{
    if (std::isfinite (time))
        timePerStep = std::max (time, 0.0);
}

void StepSequencer::setTempo (double beatsPerSecond) noexcept
{
    tempo = beatsPerSecond >= 0.01 && std::isfinite (beatsPerSecond) ? beatsPerSecond : 2.0;
}

void StepSequencer::setControlRate (double ticksPerSecond) noexcept
{
    if (ticksPerSecond > 0.0 && std::isfinite (ticksPerSecond))
        controlRate = ticksPerSecond;
}

void StepSequencer::copySettings (const StepSequencer& source) noexcept
{
    timePerStep = source.timePerStep;
    tempoSync = source.tempoSync;
    stepByGrain = source.stepByGrain;
    grainsPerStep = source.grainsPerStep;
    grainCounter %= grainsPerStep;
    numSteps = source.numSteps;
    controlRate = source.controlRate;

    if (changeStamp != source.changeStamp)
    {
        std::copy (source.steps.begin(), source.steps.end(), steps.begin());
        changeStamp = source.changeStamp;
    }
}
