#pragma once

#include "engine/Grain.h"

/** The inner loop of a grain pool: every busy grain added into a voice's two buffers.

    Public interface (audio thread):
        render (grains, highestIndex, source, outLeft, outRight, numSamples, gain)

    Compiled once for every instruction set the SIMD library targets here (plain scalar
    code, SSE4, AVX2 and others) and run through the widest the CPU has, chosen once per
    process. Each grain's piece is settled before its samples are: the read positions
    (clamped to the source only when the piece would leave it), the envelope level, one
    straight run per stage, and the four pan gains. The loop over the samples then has no
    branch: both channels are read at four points and interpolated in single precision,
    scaled by the level and added into both outputs. Every 16th read position is found in
    double precision, the ones between as single-precision offsets from it.
*/
namespace GrainRenderer
{
    /** The longest piece one call renders; the grain pool cuts longer ones. */
    constexpr int maxPiece = 512;

    /** The sample the grains read: a one-channel source has right == left. At least 4
        samples long.
    */
    struct Source
    {
        const float* left;
        const float* right;
        int numSamples;
    };

    /** Adds numSamples (1 to maxPiece) of each active grain of grains[0..highestIndex] into
        the outputs, advancing the grains; lowers highestIndex, as it goes, to the last busy
        grain below a free one at the top.
    */
    void render (Grain* grains, int& highestIndex, const Source& source,
                 float* outLeft, float* outRight, int numSamples, float gain) noexcept;
}
