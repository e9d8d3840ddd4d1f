/*
 * Gives each ring its starting capacity and the default record for its unused slots; with one slot
 * kept empty, the 128-slot grain ring holds 127 events before it is full.
 */
#include "queues/ThreadQueues.h"

ParameterQueues::ParameterQueues()
    : parameterChanges (parameterChangeCapacity, ParameterChange()),
      quantaChanges (quantaChangeCapacity, QuantaChange()),
      stepChanges (stepChangeCapacity, StepChange())
{
}

DisplayQueues::DisplayQueues()
    : parameterDisplays (parameterDisplayCapacity, ParameterDisplay()),
      stepLists (stepListCapacity, StepListAddress())
{
}

EngineEventQueues::EngineEventQueues()
    : grainEvents (grainEventCapacity, GrainEvent()),
      stepPositions (stepPositionCapacity, StepPosition()),
      controllerNumbers (controllerNumberCapacity, ControllerNumber())
{
}
