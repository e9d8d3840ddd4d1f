#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "queues/QueueRecords.h"

/** The transparent layer over the waveform on which the grains that play now appear. */
class GrainAnimator : public juce::Component
{
public:
    GrainAnimator();

    /** A grain of the current slot, posted by the engine. */
    void addGrain (const GrainEvent& event);

    void setMaxSize (float size);
    void setMaxShown (int count);
    void setShowGrains (bool shouldShow);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GrainAnimator)
};
