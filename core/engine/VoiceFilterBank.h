#pragma once

#include "engine/VoiceFilter.h"

/** Many voice filters run side by side: each channel's filter in one SIMD lane.

    Public interface (audio thread):
        process (channels, numChannels, numSamples)

    The four passes of every sample depend on each other, so one channel waits on its own
    arithmetic; channels in lanes of a vector, and four vectors in turn, keep the machine busy.
    Each filter changes its coefficients where its schedule says (VoiceFilter::scheduleFrom)
    and keeps its state for the next buffer. Compiled for each SIMD target like the grain
    loop (GrainRenderer), plain scalar code among them.
*/
namespace VoiceFilterBank
{
    struct Channel
    {
        float* samples;         // filtered in place
        VoiceFilter* filter;
    };

    /** Filters numSamples (up to 4096) of every channel in place, along each filter's
        schedule; a state that stops being finite restarts from silence within eight samples.
    */
    void process (const Channel* channels, int numChannels, int numSamples) noexcept;
}
