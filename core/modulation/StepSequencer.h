#pragma once

#include <juce_core/juce_core.h>

#include "parameters/SlotParameters.h"
#include "queues/ThreadQueues.h"

#include <vector>

/** Steps through up to 32 values, once every so many grains or after a time per step. A step
    marked as a random range gives a new value between its lo and hi each time it comes up.
*/
class StepSequencer
{
public:
    static constexpr int maxSteps = 32;

    StepSequencer (int sequencerIndex, EngineEventQueues* eventQueues) noexcept;

    /** One control tick: the timed step when it is due. Returns the current value. */
    float tick() noexcept;

    /** One grain passed: the grain step when it is due. */
    void advancePerGrain() noexcept;

    /** Back to step 0 with nothing elapsed; the position is posted. */
    void reset() noexcept;

    /** Steps outside 0-31, and steps whose values are not finite, are ignored; every edit
        draws a new change stamp.
    */
    void setStep (int stepIndex, const SequencerStep& step) noexcept;

    // Counts are held within 1-32, the time per step at 0 or more; values that are not
    // finite are ignored.
    void setNumSteps (int n) noexcept;
    void setGrainsPerStep (int n) noexcept;
    void setTimePerStep (double time) noexcept;
    void setStepByGrain (bool shouldStepByGrain) noexcept    { stepByGrain = shouldStepByGrain; }
    void setTempoSync (bool shouldSync) noexcept             { tempoSync = shouldSync; }

    /** Beats per second; values below 0.01 (or not finite) become 2. */
    void setTempo (double beatsPerSecond) noexcept;

    /** Ticks per second; rates that are not positive and finite are ignored. */
    void setControlRate (double ticksPerSecond) noexcept;

    void setSlotNumber (int slot) noexcept                   { slotNumber = slot; }
    void setPostPositions (bool shouldPost) noexcept         { postPositions = shouldPost; }

    /** The settings and control rate of the source; its steps (and change stamp) only when
        its stamp differs from this one's.
    */
    void copySettings (const StepSequencer& source) noexcept;

    /** Posts the current step to the editor while it is open. */
    void postPosition() noexcept;

    /** Seconds per timed step: the time per step, or with tempo sync the time per step in
        beats divided by the tempo.
    */
    double getStepLength() const noexcept;

    float getValue() const noexcept                          { return value; }
    int getCurrentStep() const noexcept                      { return currentStep; }
    int getNumSteps() const noexcept                         { return numSteps; }
    int getChangeStamp() const noexcept                      { return changeStamp; }
    double getControlRate() const noexcept                   { return controlRate; }
    const SequencerStep& getStep (int stepIndex) const noexcept;

private:
    void advanceStep() noexcept;
    static float stepValue (const SequencerStep& step) noexcept;

    std::vector<SequencerStep> steps;
    double controlRate = 689.0;
    double tempo = 2.0;
    double timePerStep = 0.5;
    double elapsed = 0.0;
    float value;
    bool stepByGrain = true;
    bool tempoSync = false;
    bool postPositions = false;
    int currentStep = 0;
    int index;
    int slotNumber = 0;
    int grainsPerStep = 1;
    int grainCounter = 0;
    int changeStamp;
    int numSteps = maxSteps;
    EngineEventQueues* engineEvents;
    juce::Random generator;
};
