#pragma once

#include "host/HostInterface.h"

#include <utility>

/** Holds the processor's processing suspended (counted) from construction until release or
    destruction: sample buffers may be replaced and dropped ones deleted meanwhile.
*/
class ProcessingSuspension
{
public:
    explicit ProcessingSuspension (HostInterface& owner)
        : processor (&owner)
    {
        processor->suspendProcessingCounted();
    }

    ~ProcessingSuspension()
    {
        release();
    }

    void release()
    {
        if (processor != nullptr)
            std::exchange (processor, nullptr)->resumeProcessingCounted();
    }

private:
    HostInterface* processor;

    JUCE_DECLARE_NON_COPYABLE (ProcessingSuspension)
};
