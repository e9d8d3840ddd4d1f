#pragma once

#include <juce_core/juce_core.h>

#include "engine/Grain.h"

#include <vector>

class SlotParameters;

// The records that travel between the threads. Their defaults (parameter 85, slot 127 and
// the like) fill unused ring slots and mark a record that was never written.

/** A new parameter value for the audio thread. */
struct ParameterChange
{
    double value = 0.0;                 // the snapped plain value
    juce::uint32 parameter = 85;        // 0-84
    juce::uint8 slot = 127;             // 0-7
    juce::uint8 quantized = 0;          // 1 when the parameter is quantised and has quanta
};

/** A new quanta list for the audio thread. */
struct QuantaChange
{
    std::vector<double> quanta;         // ascending
    juce::int32 parameter = 85;
    juce::uint8 slot = 127;
};

/** One sequencer step for the audio thread. */
struct StepChange
{
    float hi = 0.0f;
    float lo = 0.0f;
    juce::uint8 slot = 127;
    juce::uint8 sequencer = 127;        // 0-3
    juce::uint8 step = 127;             // 0-31
    juce::uint8 isRndRange = 0;
};

/** A parameter's new state for the editor's views. */
struct ParameterDisplay
{
    juce::String text;                  // the value text
    double value = 0.0;                 // the snapped plain value
    double normalised = 0.0;            // position of the unsnapped value
    juce::int32 parameter = 85;
    juce::uint8 slot = 127;
};

/** Tells the editor that a slot's step lists changed. The editor reads them through
    SlotParameters::getStepLists(), which copies them under the slot's lock, so it never sees
    a step half written by another thread.
*/
struct StepListAddress
{
    const SlotParameters* slotParameters = nullptr;
};

/** A grain that a voice spawned, for the grain display. */
struct GrainEvent
{
    Grain grain;
    double sampleRate = -1.0;           // playback rate of the voice that spawned it
    juce::int32 slot = -1;
};

/** A sequencer's current step, for the sequencer page. */
struct StepPosition
{
    juce::uint8 sequencer = 127;
    juce::uint8 step = 127;
    juce::uint8 slot = 127;
};

/** A MIDI controller number that moved, for MIDI learn. */
struct ControllerNumber
{
    juce::uint8 number = 0;
};
