#pragma once

#include <juce_core/juce_core.h>

#include "engine/EngineParameter.h"
#include "engine/Grain.h"

#include <vector>

/** A voice's grains: a fixed set of records, each free or one grain being played.

    Public interface (audio thread, except resize):
        spawnGrain (numSourceSamples, sampleRate, pitchRatio, parameters)
            builds a grain from the voice's modulated parameters (0-18 of the 85), fits it into
            the source and stores it; returns the stored record or nullptr
        render (sourceLeft, sourceRight or nullptr, numSourceSamples, outLeft, outRight, numSamples, gain)
            adds every active grain into the two outputs (GrainRenderer)
        clear(), resize (n >= 1, allocates: call under the synthesiser's lock), size()
        setSwapMode (round (parameter 9)): 0 never, 1 alternate, 2 random
        computeGrainLengths, nextSwapState, takeFreeGrain: the steps of the above

    Every read of the source stays inside it: grains start in [1, N - 3], nothing spawns from
    a source shorter than 4 samples, and a piece of a grain that would read outside has its
    positions clamped to [1, N - 3] as a last guard (a source replaced by a shorter one while
    grains play is still safe).
*/
class GrainPool
{
public:
    static constexpr int defaultSize = 1000;
    static constexpr int minSourceSamples = 4;

    /** The longest grain in samples: its total length fits 31 bits. */
    static constexpr double maxGrainLength = double (1 << 30);

    struct Lengths
    {
        juce::uint32 attack = 1;
        juce::uint32 sustain = 0;
        juce::uint32 release = 1;
    };

    GrainPool();

    /** The stored grain, or nullptr: Amp below 0.001 or not a number, a source shorter than
        4 samples, a grain that keeps less than 1 % of its length inside the source, or a full
        pool. Reads parameters 0-5, 10-12 and 15-18; a value that is not finite reads as the
        parameter's default.
    */
    const Grain* spawnGrain (int numSourceSamples, double sampleRate, double pitchRatio,
                             const std::vector<EngineParameter>& parameters) noexcept;

    /** Adds all active grains into both outputs, in pieces of at most 256 samples. A missing
        left channel or a source shorter than 4 samples ends every grain instead.
    */
    void render (const float* sourceLeft, const float* sourceRight, int numSourceSamples,
                 float* outLeft, float* outRight, int numSamples, float gain) noexcept;

    void clear() noexcept;
    void resize (int newSize);
    int size() const noexcept                       { return (int) grains.size(); }

    /** Attack, sustain and release in samples, with the pitch and rate length compensations
        given to the chosen stage. Computed in double precision; a grain longer than maxLength
        (what the source can give at the grain's increment) or maxGrainLength is shortened by
        one factor, so every stage keeps its share of it.
    */
    static Lengths computeGrainLengths (double sampleRate, const std::vector<EngineParameter>& parameters,
                                        double maxLength = maxGrainLength) noexcept;

    bool nextSwapState() noexcept;

    /** Copies an active grain into the first free record; nullptr when the grain is inactive
        or every record is busy.
    */
    const Grain* takeFreeGrain (const Grain& grain) noexcept;

    void setSwapMode (int mode) noexcept            { swapMode = mode; }
    int getSwapMode() const noexcept                { return swapMode; }

    int getHighestIndex() const noexcept            { return highestIndex; }
    const Grain& getGrain (int index) const         { return grains[(size_t) index]; }
    int getNumActiveGrains() const noexcept;

private:
    int highestIndex = 0;
    std::vector<Grain> grains;
    juce::Random random;
    int swapMode = 1;
    int swapAlternator = 0;

    JUCE_DECLARE_NON_COPYABLE (GrainPool)
};
