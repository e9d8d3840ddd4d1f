#pragma once

/** The instruction set the engine's SIMD loops (GrainRenderer, VoiceFilterBank) run with,
    one choice for the process.

    Public interface:
        choose()    makes the choice now; the first render would otherwise make it, on the
                    audio thread, where asking the CPU and the library's first-use setup
                    do not belong
*/
namespace SimdTarget
{
    void choose() noexcept;
}
