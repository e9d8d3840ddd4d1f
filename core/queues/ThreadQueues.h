#pragma once

#include "queues/LockedRingFifo.h"
#include "queues/QueueRecords.h"

#include <atomic>

/** From the message side (message thread, host parameter calls, the preset load thread) to
    the audio thread, which drains them in this order every block.
*/
class ParameterQueues
{
public:
    static constexpr int parameterChangeCapacity = 8192;
    static constexpr int quantaChangeCapacity = 1024;
    static constexpr int stepChangeCapacity = 2048;

    ParameterQueues();

    LockedRingFifo<ParameterChange> parameterChanges;
    LockedRingFifo<QuantaChange> quantaChanges;
    LockedRingFifo<StepChange> stepChanges;
};

/** From the parameter model to the editor. Writers post only while editorOpen is 1. */
class DisplayQueues
{
public:
    static constexpr int parameterDisplayCapacity = 4096;
    static constexpr int stepListCapacity = 512;

    DisplayQueues();

    LockedRingFifo<ParameterDisplay> parameterDisplays;
    LockedRingFifo<StepListAddress> stepLists;
    std::atomic<juce::int32> editorOpen { 0 };
};

/** From the audio thread to the editor. Writers post only while editorOpen is 1; it starts
    at 1, so voices may post before the first block tells them whether an editor exists.
*/
class EngineEventQueues
{
public:
    static constexpr int grainEventCapacity = 128;
    static constexpr int stepPositionCapacity = 128;
    static constexpr int controllerNumberCapacity = 256;

    EngineEventQueues();

    LockedRingFifo<GrainEvent> grainEvents;
    LockedRingFifo<StepPosition> stepPositions;
    LockedRingFifo<ControllerNumber> controllerNumbers;
    std::atomic<juce::int32> editorOpen { 1 };
};
