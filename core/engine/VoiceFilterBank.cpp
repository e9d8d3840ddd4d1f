// Compiled once per SIMD target: the library includes this file again for each.
#undef HWY_TARGET_INCLUDE
// Highway's foreach_target.h includes the path named here, so it must keep leading back to this
// source after a move or rename.
#define HWY_TARGET_INCLUDE "engine/VoiceFilterBank.cpp"
#include <hwy/foreach_target.h>
#include <hwy/highway.h>

#include "engine/VoiceFilterBank.h"

#include <algorithm>
#include <limits>

// Code up to HWY_AFTER_NAMESPACE is built with the current target's instruction set enabled; the
// dispatching process() stays outside because it runs before a target is chosen.
HWY_BEFORE_NAMESPACE();
namespace VoiceFilterBank
{
namespace HWY_NAMESPACE
{
    namespace hn = hwy::HWY_NAMESPACE;

    using FloatTag = hn::CappedTag<float, 8>;
    using Vector = hn::Vec<FloatTag>;

    // Vectors filtered in turn: while one waits on its last pass, the others compute.
    constexpr int vectorsTogether = 4;
    // Arrays are sized for the widest case, 8 lanes x 4 vectors = 32 channels; with 4-lane vectors
    // the filter loop loads just the first 16 entries.
    constexpr int maxLanes = 8 * vectorsTogether;
    // Means that no lane has a coefficient change left. As the largest int it is also the neutral
    // start for the minimum in findNextPosition.
    constexpr int noPosition = std::numeric_limits<int>::max();

    //==============================================================================
    // Rows of lanes samples each (one channel per row) become one vector per sample holding
    // every channel, and back: the same square transpose both ways.
    HWY_INLINE void transpose (FloatTag d, Vector* v)
    {
        constexpr size_t lanes = hn::MaxLanes (FloatTag());

#if HWY_TARGET != HWY_SCALAR
        // The shuffles below work inside 128-bit blocks of four floats; the scalar target has one
        // lane and no such operations, hence the guard.
        if constexpr (lanes == 4 || lanes == 8)
        {
            const hn::Repartition<double, FloatTag> dd;
            const int blocks = (int) lanes / 4;

            for (int b = 0; b < blocks; ++b)
            {
                auto* r = v + 4 * b;
                // Floats are interleaved first, then moved in pairs as 64-bit units; the double
                // type carries bits and converts nothing. For rows a, b, c, d, t0 is a0 b0 a1 b1
                // and t2 is c0 d0 c1 d1, so r[0] becomes a0 b0 c0 d0.
                const auto t0 = hn::BitCast (dd, hn::InterleaveLower (d, r[0], r[1]));
                const auto t1 = hn::BitCast (dd, hn::InterleaveUpper (d, r[0], r[1]));
                const auto t2 = hn::BitCast (dd, hn::InterleaveLower (d, r[2], r[3]));
                const auto t3 = hn::BitCast (dd, hn::InterleaveUpper (d, r[2], r[3]));
                r[0] = hn::BitCast (d, hn::InterleaveLower (dd, t0, t2));
                r[1] = hn::BitCast (d, hn::InterleaveUpper (dd, t0, t2));
                r[2] = hn::BitCast (d, hn::InterleaveLower (dd, t1, t3));
                r[3] = hn::BitCast (d, hn::InterleaveUpper (dd, t1, t3));
            }

            if constexpr (lanes == 8)
            {
                // Each 128-bit block now holds a 4 x 4 corner; swap the off-diagonal ones.
                for (int i = 0; i < 4; ++i)
                {
                    // Both are copied before either is overwritten. With rows a to h, v[0] holds
                    // a0 b0 c0 d0 | a4 b4 c4 d4 and v[4] holds e0 f0 g0 h0 | e4 f4 g4 h4; the
                    // lower halves join to a0 .. h0, the upper ones to a4 .. h4.
                    const auto lower = v[i], upper = v[i + 4];
                    v[i] = hn::ConcatLowerLower (d, upper, lower);
                    v[i + 4] = hn::ConcatUpperUpper (d, upper, lower);
                }
            }

            return;
        }
#endif
        // Other widths, such as two lanes, go through memory. A single lane is its own transpose
        // and needs no code.
        if constexpr (lanes > 1)
        {
            alignas (64) float values[lanes][lanes];

            for (size_t i = 0; i < lanes; ++i)
                hn::Store (v[i], d, values[i]);

            for (size_t i = 0; i < lanes; ++i)
                for (size_t j = i + 1; j < lanes; ++j)
                    std::swap (values[i][j], values[j][i]);

            for (size_t i = 0; i < lanes; ++i)
                v[i] = hn::Load (d, values[i]);
        }
    }

    //==============================================================================
    // Up to vectorsTogether x lanes channels, each with its filter's coefficients, state,
    // type and schedule in its lane.
    class Block
    {
    public:
        // Spreads the filters' data over arrays indexed by lane. State is read here and written
        // back at the end of processAs, so two channels sharing one filter would keep just the
        // later lane's state.
        Block (const Channel* channels, int numChannels)
            : count (numChannels)
        {
            for (int lane = 0; lane < maxLanes; ++lane)
            {
                if (lane < count)
                {
                    const auto& filter = *channels[lane].filter;
                    // Entry 0 gives the starting coefficients without a look at its position or
                    // the schedule's length, so it has to exist; next therefore starts at 1.
                    const auto coefficients = filter.getScheduled (0).coefficients;
                    const auto state = filter.getState();
                    filters[lane] = channels[lane].filter;
                    samples[lane] = channels[lane].samples;
                    frequency[lane] = coefficients.frequency;
                    inputGain[lane] = coefficients.inputGain;
                    damping[lane] = coefficients.damping;
                    low[lane] = state.low;
                    band[lane] = state.band;
                    types[lane] = filter.getType();
                    // Types 0 and 4 both output the low state. One lane of another type sends the
                    // whole block down the general path.
                    allLowPass = allLowPass && (types[lane] == 0 || types[lane] == 4);
                    next[lane] = 1;
                }
                else
                {
                    filters[lane] = nullptr;
                    samples[lane] = nullptr;
                    // Idle lanes are computed with the rest, so they need defined values; zeros
                    // keep them silent. Type -1 matches no mask, and the null samples pointer
                    // makes writeRow skip the lane.
                    frequency[lane] = inputGain[lane] = damping[lane] = low[lane] = band[lane] = 0.0f;
                    types[lane] = -1;
                    next[lane] = 0;
                }
            }

            findNextPosition();
        }

        void process (int numSamples)
        {
            if (allLowPass)
                processAs<true> (numSamples);
            else
                processAs<false> (numSamples);
        }

    private:
        // Every channel low-pass (the usual case) needs no choice of output per lane.
        template <bool lowPassOnly>
        void processAs (int numSamples)
        {
            const FloatTag d;
            const hn::RebindToSigned<FloatTag> di;
            const int lanes = (int) hn::Lanes (d);

            Vector lowV[vectorsTogether], bandV[vectorsTogether];
            Vector f[vectorsTogether], q[vectorsTogether], k[vectorsTogether];
            hn::Mask<FloatTag> isLow[vectorsTogether], isHigh[vectorsTogether], isBand[vectorsTogether],
                               isNotch[vectorsTogether];

            // During the sample loop the vectors hold the current state, and the member arrays are
            // out of date until storeState runs.
            const auto loadState = [&]
            {
                for (int g = 0; g < vectorsTogether; ++g)
                {
                    lowV[g] = hn::Load (d, low + g * lanes);
                    bandV[g] = hn::Load (d, band + g * lanes);
                    f[g] = hn::Load (d, frequency + g * lanes);
                    q[g] = hn::Load (d, inputGain + g * lanes);
                    k[g] = hn::Load (d, damping + g * lanes);
                }
            };

            const auto storeState = [&]
            {
                for (int g = 0; g < vectorsTogether; ++g)
                {
                    hn::Store (lowV[g], d, low + g * lanes);
                    hn::Store (bandV[g], d, band + g * lanes);
                }
            };

            for (int g = 0; g < vectorsTogether; ++g)
            {
                const auto type = hn::Load (di, types + g * lanes);
                // Types stay fixed for the whole buffer, so the masks are built once, by integer
                // comparison, and then reused for the float lanes.
                isLow[g] = hn::RebindMask (d, hn::Or (hn::Eq (type, hn::Set (di, 0)), hn::Eq (type, hn::Set (di, 4))));
                isHigh[g] = hn::RebindMask (d, hn::Eq (type, hn::Set (di, 1)));
                isBand[g] = hn::RebindMask (d, hn::Eq (type, hn::Set (di, 2)));
                isNotch[g] = hn::RebindMask (d, hn::Eq (type, hn::Set (di, 3)));
            }

            loadState();

            // Ordered by sample, then by vector, so filtering walks forwards through memory. With
            // 8 lanes, sample 3 of vector 2 starts at (3 * 4 + 2) * 8 = 112.
            alignas (64) float tile[8 * vectorsTogether * 8];
            alignas (64) float padded[maxLanes][8];
            Vector rows[8];

            // Takes as many samples as there are lanes, which keeps the transpose square. With 8
            // lanes, 20 samples give lengths of 8, 8 and 4.
            for (int t = 0; t < numSamples; t += lanes)
            {
                const int length = std::min (lanes, numSamples - t);

                // In: each group's rows transposed into one vector per sample.
                for (int g = 0; g < vectorsTogether; ++g)
                {
                    for (int r = 0; r < lanes; ++r)
                        rows[r] = hn::LoadU (d, rowFor (g * lanes + r, t, length, padded[g * lanes + r]));

                    transpose (d, rows);

                    for (int s = 0; s < lanes; ++s)
                        hn::Store (rows[s], d, tile + (s * vectorsTogether + g) * lanes);
                }

                // Stops at length, not at lanes: filtering the padding would advance the state
                // past the end of the buffer and be heard at the start of the next one.
                for (int s = 0; s < length; ++s)
                {
                    if (t + s >= nextPosition)
                    {
                        // The state must be stored first, because loadState reads low and band
                        // again along with the new coefficients; otherwise the filters would fall
                        // back to an older state.
                        storeState();
                        applySchedule (t + s);
                        loadState();
                    }

                    for (int g = 0; g < vectorsTogether; ++g)
                    {
                        float* slot = tile + (s * vectorsTogether + g) * lanes;
                        const auto x = hn::Load (d, slot);
                        const auto qx = hn::Mul (q[g], x);
                        auto lo = lowV[g], bd = bandV[g], high = hn::Zero (d);

                        // The order matters: high uses the lo just updated, and bd uses that new
                        // high, while the input is held. From zero state with f = 0.5, k = 1 and
                        // qx = 1, the first pass gives lo 0, high 1, bd 0.5 and the second lo
                        // 0.25, high 0.25, bd 0.625.
                        for (int pass = 0; pass < VoiceFilter::oversampling; ++pass)
                        {
                            lo = hn::MulAdd (f[g], bd, lo);
                            high = hn::Sub (hn::NegMulAdd (k[g], bd, qx), lo);
                            bd = hn::MulAdd (f[g], high, bd);
                        }

                        lowV[g] = lo;
                        bandV[g] = bd;

                        if constexpr (lowPassOnly)
                        {
                            hn::Store (lo, d, slot);
                        }
                        else
                        {
                            // Type 3 is the sum of high and low; a lane whose type matches no mask
                            // passes its input through.
                            const auto y = hn::IfThenElse (isLow[g], lo,
                                             hn::IfThenElse (isHigh[g], high,
                                               hn::IfThenElse (isBand[g], bd,
                                                 hn::IfThenElse (isNotch[g], hn::Add (high, lo), x))));
                            hn::Store (y, d, slot);
                        }
                    }
                }

                // A state that is no longer finite starts again from silence.
                for (int g = 0; g < vectorsTogether; ++g)
                {
                    // If either half fails, both are cleared, for that lane alone. Left in place,
                    // a NaN would feed back through lo and bd in later samples.
                    const auto finite = hn::And (hn::IsFinite (lowV[g]), hn::IsFinite (bandV[g]));
                    lowV[g] = hn::IfThenElseZero (finite, lowV[g]);
                    bandV[g] = hn::IfThenElseZero (finite, bandV[g]);
                }

                // Out: back to rows, only the samples this block had.
                for (int g = 0; g < vectorsTogether; ++g)
                {
                    for (int s = 0; s < lanes; ++s)
                        rows[s] = hn::Load (d, tile + (s * vectorsTogether + g) * lanes);

                    transpose (d, rows);

                    for (int r = 0; r < lanes; ++r)
                        writeRow (g * lanes + r, t, length, rows[r], padded[g * lanes + r]);
                }
            }

            storeState();

            for (int lane = 0; lane < count; ++lane)
                filters[lane]->setState ({ low[lane], band[lane] });
        }

        // Where lane's samples t .. t + length are read from: the channel itself for a whole
        // row, else a copy padded with silence.
        const float* rowFor (int lane, int t, int length, float* padded) const
        {
            const int lanes = (int) hn::Lanes (FloatTag());

            // A whole row is read in place. A short one goes through padded, so the full-width
            // load does not run past the channel's end.
            if (samples[lane] != nullptr && length == lanes)
                return samples[lane] + t;

            std::fill (padded, padded + lanes, 0.0f);

            if (samples[lane] != nullptr)
                std::copy (samples[lane] + t, samples[lane] + t + length, padded);

            return padded;
        }

        void writeRow (int lane, int t, int length, Vector row, float* padded) const
        {
            const FloatTag d;

            if (samples[lane] == nullptr)
                return;

            if (length == (int) hn::Lanes (d))
            {
                hn::StoreU (row, d, samples[lane] + t);
                return;
            }

            // A full vector stored at the buffer's end would write beyond it. The scratch row is
            // free again, since its input was loaded before filtering.
            hn::StoreU (row, d, padded);
            std::copy (padded, padded + length, samples[lane] + t);
        }

        void applySchedule (int position)
        {
            for (int lane = 0; lane < count; ++lane)
            {
                const auto& filter = *filters[lane];

                // Entries must be in ascending order. Those sharing a position are used up
                // together and the last wins: with positions 0, 64, 64, reaching 64 moves next
                // from 1 to 3.
                while (next[lane] < filter.getScheduleLength() && filter.getScheduled (next[lane]).position <= position)
                {
                    const auto coefficients = filter.getScheduled (next[lane]++).coefficients;
                    frequency[lane] = coefficients.frequency;
                    inputGain[lane] = coefficients.inputGain;
                    damping[lane] = coefficients.damping;
                }
            }

            findNextPosition();
        }

        void findNextPosition()
        {
            // Takes the earliest pending change over the lanes, so processAs needs one comparison
            // per sample. Pending positions 64 and 100 give 64, and 100 once the first is applied.
            nextPosition = noPosition;

            for (int lane = 0; lane < count; ++lane)
                if (next[lane] < filters[lane]->getScheduleLength())
                    nextPosition = std::min (nextPosition, filters[lane]->getScheduled (next[lane]).position);
        }

        const int count;
        bool allLowPass = true;
        int nextPosition = noPosition;
        VoiceFilter* filters[maxLanes];
        float* samples[maxLanes];
        // Highway's Load and Store need vector-aligned addresses; the 64-byte alignment and
        // offsets in steps of lanes provide them.
        alignas (64) float frequency[maxLanes], inputGain[maxLanes], damping[maxLanes];
        alignas (64) float low[maxLanes], band[maxLanes];
        alignas (64) int32_t types[maxLanes];
        // Index of the first schedule entry not yet applied in that lane.
        int next[maxLanes];
    };

    void ProcessChannels (const Channel* channels, int numChannels, int numSamples)
    {
        // With 8 lanes a block takes 32 channels, so 50 channels run as 32 and then 18.
        const int perBlock = vectorsTogether * (int) hn::Lanes (FloatTag());

        for (int first = 0; first < numChannels; first += perBlock)
        {
            Block block (channels + first, std::min (perBlock, numChannels - first));
            block.process (numSamples);
        }
    }
}
}
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace VoiceFilterBank
{
    // Builds the table of per-target versions that the dispatch below chooses from; HWY_ONCE keeps
    // it and process() from being defined again in the other passes.
    HWY_EXPORT (ProcessChannels);

    void process (const Channel* channels, int numChannels, int numSamples) noexcept
    {
        // Picks the version for the processor it runs on. An empty call returns before a channel
        // or filter is touched.
        if (numChannels > 0 && numSamples > 0)
            HWY_DYNAMIC_DISPATCH (ProcessChannels) (channels, numChannels, numSamples);
    }
}
#endif
