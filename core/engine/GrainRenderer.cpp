// Compiled once per SIMD target: the library includes this file again for each.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "engine/GrainRenderer.cpp"
#include <hwy/foreach_target.h>
#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "engine/GrainRenderer.h"

#include <algorithm>

HWY_BEFORE_NAMESPACE();
namespace GrainRenderer
{
namespace HWY_NAMESPACE
{
    namespace hn = hwy::HWY_NAMESPACE;

    // Eight lanes at most: the four-point reads below are built from 128-bit rows.
    using FloatTag = hn::CappedTag<float, 8>;
    using DoubleTag = hn::CappedTag<double, 4>;

    constexpr int lanes = (int) hn::MaxLanes (FloatTag());

    // Room for a piece and the lanes a last vector reaches past it.
    constexpr int pieceRoom = maxPiece + 8;

    // What a piece of one grain reads: the first of the four source samples of every output
    // sample, the fraction between the middle two (0 where the sample itself is used) and
    // the envelope level.
    struct Piece
    {
        alignas (64) int32_t first[pieceRoom];
        alignas (64) float fraction[pieceRoom];
        alignas (64) float level[pieceRoom];
    };

    //==============================================================================
    // Positions p + j * increment clamped to [1, N - 3], for a piece that leaves the source.
    HWY_INLINE void settleClampedPositions (Piece& piece, double position, double increment, int numSamples,
                                            int numSourceSamples)
    {
        const DoubleTag dd;
        const hn::Rebind<int32_t, DoubleTag> di;
        const hn::Rebind<float, DoubleTag> df;
        const int lanes = (int) hn::Lanes (dd);

        const auto start = hn::Set (dd, position);
        const auto step = hn::Set (dd, increment);
        const auto lowest = hn::Set (dd, 1.0);
        const auto highest = hn::Set (dd, (double) (numSourceSamples - 3));
        const auto nearlyOnSample = hn::Set (dd, 0.005);
        const auto one = hn::Set (di, 1);
        const auto stride = hn::Set (dd, (double) lanes);
        auto offsets = hn::Iota (dd, 0.0);

        for (int j = 0; j < numSamples; j += lanes, offsets = hn::Add (offsets, stride))
        {
            const auto unclamped = hn::MulAdd (offsets, step, start);
            const auto p = hn::Min (hn::IfThenElse (hn::Ge (unclamped, lowest), unclamped, lowest), highest);
            const auto whole = hn::Floor (p);
            const auto fraction = hn::Sub (p, whole);

            hn::Store (hn::Sub (hn::DemoteTo (di, whole), one), di, piece.first + j);
            hn::Store (hn::DemoteTo (df, hn::IfThenElseZero (hn::Gt (fraction, nearlyOnSample), fraction)), df,
                       piece.fraction + j);
        }
    }

    // Read positions already rounded down, far inside the integer range, as integers: the
    // library's own conversion would add a guard against values outside it to every vector.
    template <class DI, class V>
    HWY_INLINE hn::Vec<DI> wholeToInt (DI di, V whole)
    {
#if HWY_TARGET == HWY_AVX2 || HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL
        if constexpr (hn::MaxLanes (DI()) == 8)
            return hn::Vec<DI> { _mm256_cvttps_epi32 (whole.raw) };
#endif
#if HWY_TARGET == HWY_SSE4 || HWY_TARGET == HWY_SSSE3
        if constexpr (hn::MaxLanes (DI()) == 4)
            return hn::Vec<DI> { _mm_cvttps_epi32 (whole.raw) };
#endif
        return hn::ConvertTo (di, whole);
    }

    // Positions p + j * increment for a piece that stays inside the source. The first
    // position of every run of 16 is found in double precision, the rest as single-precision
    // offsets from its whole sample: that close to it they are within a few millionths of a
    // sample at usual pitches, and the pass runs twice as many lanes at a time.
    HWY_INLINE void settleInsidePositions (Piece& piece, double position, double increment, int numSamples)
    {
        const FloatTag d;
        const hn::RebindToSigned<FloatTag> di;
        const DoubleTag dd;
        const hn::Rebind<float, DoubleTag> df;
        const hn::Rebind<int32_t, DoubleTag> dk;
        const int doubleLanes = (int) hn::Lanes (dd);
        constexpr int run = 16;

        alignas (64) float steps[run];

        for (int k = 0; k < run; k += doubleLanes)
            hn::Store (hn::DemoteTo (df, hn::Mul (hn::Iota (dd, (double) k), hn::Set (dd, increment))), df, steps + k);

        // Every run's start first, the offset from its whole sample and the sample before that,
        // several runs at a time in double-precision lanes: worked out at the head of each run,
        // their long chain of arithmetic held the run up.
        constexpr int maxRuns = maxPiece / run;
        alignas (64) float runOffsets[maxRuns + 4];
        alignas (64) int32_t runBefore[maxRuns + 4];

        for (int r = 0; r * run < numSamples; r += doubleLanes)
        {
            const auto start = hn::MulAdd (hn::Mul (hn::Iota (dd, (double) r), hn::Set (dd, (double) run)),
                                           hn::Set (dd, increment), hn::Set (dd, position));
            const auto startSample = hn::Floor (start);
            hn::Store (hn::DemoteTo (df, hn::Sub (start, startSample)), df, runOffsets + r);
            hn::Store (hn::Sub (hn::DemoteTo (dk, startSample), hn::Set (dk, 1)), dk, runBefore + r);
        }

        const auto nearlyOnSample = hn::Set (d, 0.005f);

        for (int j = 0, r = 0; j < numSamples; j += run, ++r)
        {
            const auto offset = hn::Set (d, runOffsets[r]);
            const auto before = hn::Set (di, runBefore[r]);
            const int end = std::min (run, numSamples - j);

            for (int k = 0; k < end; k += lanes)
            {
                const auto p = hn::Add (offset, hn::Load (d, steps + k));
                const auto whole = hn::Floor (p);
                const auto fraction = hn::Sub (p, whole);

                hn::Store (hn::Add (wholeToInt (di, whole), before), di, piece.first + j + k);
                hn::Store (hn::IfThenElseZero (hn::Gt (fraction, nearlyOnSample), fraction), d, piece.fraction + j + k);
            }
        }
    }

    // One stage of the envelope: level0 + k x step for k = 0 .. count - 1, limited to 1.
    HWY_INLINE void settleStage (float* levels, int count, float level0, float step)
    {
        const FloatTag d;
        const hn::RebindToSigned<FloatTag> di;
        const int lanes = (int) hn::Lanes (d);
        const auto start = hn::Set (d, level0);
        const auto slope = hn::Set (d, step);
        const auto one = hn::Set (d, 1.0f);
        const auto stride = hn::Set (di, lanes);

        // The sample numbers count on as integers: a floating-point sum would make each
        // vector wait for the last one's addition.
        auto offsets = hn::Iota (di, 0);

        for (int k = 0; k < count; k += lanes, offsets = hn::Add (offsets, stride))
            hn::StoreU (hn::Min (hn::MulAdd (hn::ConvertTo (d, offsets), slope, start), one), d, levels + k);
    }

    // The levels at counter, counter + 1, ...: the attack rises from 0 by 1 / attack, the
    // sustain holds 1 up to and including attack + sustain, the release falls from there by
    // 1 / release.
    HWY_INLINE void settleEnvelope (Piece& piece, const Grain& grain, int numSamples)
    {
        const auto counter = (juce::uint64) grain.counter;
        const auto attack = (juce::uint64) grain.attackLength;
        const auto sustainEnd = attack + grain.sustainLength;
        int done = 0;

        if (counter < attack)
        {
            done = (int) std::min ((juce::uint64) numSamples, attack - counter);
            const double step = 1.0 / (double) attack;
            settleStage (piece.level, done, (float) ((double) counter * step), (float) step);
        }

        if (done < numSamples && counter + (juce::uint64) done <= sustainEnd)
        {
            const int count = (int) std::min ((juce::uint64) (numSamples - done), sustainEnd + 1 - (counter + (juce::uint64) done));
            settleStage (piece.level + done, count, 1.0f, 0.0f);
            done += count;
        }

        if (done < numSamples)
        {
            const double step = 1.0 / (double) std::max (grain.releaseLength, 1u);
            const auto intoRelease = (double) (counter + (juce::uint64) done - sustainEnd);
            settleStage (piece.level + done, numSamples - done, (float) (1.0 - intoRelease * step), (float) -step);
        }
    }

    //==============================================================================
    // One vector for each of the four source samples around a position (y-1, y0, y1, y2), or
    // for each of their weights.
    template <class D>
    struct Taps
    {
        hn::Vec<D> before, at, after, afterNext;
    };

#if HWY_TARGET != HWY_SCALAR
    template <class D>
    HWY_INLINE void transposeRows (D d, hn::Vec<D> r0, hn::Vec<D> r1, hn::Vec<D> r2, hn::Vec<D> r3, Taps<D>& taps)
    {
        // Within each 128-bit block: rows of four taps become four vectors of one tap each.
        const hn::Repartition<double, D> dd;
        const auto t0 = hn::BitCast (dd, hn::InterleaveLower (d, r0, r1));
        const auto t1 = hn::BitCast (dd, hn::InterleaveUpper (d, r0, r1));
        const auto t2 = hn::BitCast (dd, hn::InterleaveLower (d, r2, r3));
        const auto t3 = hn::BitCast (dd, hn::InterleaveUpper (d, r2, r3));

        taps.before = hn::BitCast (d, hn::InterleaveLower (dd, t0, t2));
        taps.at = hn::BitCast (d, hn::InterleaveUpper (dd, t0, t2));
        taps.after = hn::BitCast (d, hn::InterleaveLower (dd, t1, t3));
        taps.afterNext = hn::BitCast (d, hn::InterleaveUpper (dd, t1, t3));
    }
#endif

    template <class D>
    HWY_INLINE void readTaps (D d, const float* source, const int32_t* first, Taps<D>& taps)
    {
        constexpr size_t lanes = hn::MaxLanes (D());

#if HWY_TARGET != HWY_SCALAR
        if constexpr (lanes == 8)
        {
            // Each 128-bit row holds one output sample's four taps; lanes 4-7 go in the upper block.
            const hn::Full128<float> d128;
            const auto row = [&] (int m)
            {
                return hn::Combine (d, hn::LoadU (d128, source + first[m + 4]), hn::LoadU (d128, source + first[m]));
            };

            transposeRows (d, row (0), row (1), row (2), row (3), taps);
            return;
        }
        else if constexpr (lanes == 4)
        {
            transposeRows (d, hn::LoadU (d, source + first[0]), hn::LoadU (d, source + first[1]),
                           hn::LoadU (d, source + first[2]), hn::LoadU (d, source + first[3]), taps);
            return;
        }
#endif
        alignas (64) float values[4][lanes];

        for (size_t lane = 0; lane < lanes; ++lane)
            for (int tap = 0; tap < 4; ++tap)
                values[tap][lane] = source[first[lane] + tap];

        taps.before = hn::Load (d, values[0]);
        taps.at = hn::Load (d, values[1]);
        taps.after = hn::Load (d, values[2]);
        taps.afterNext = hn::Load (d, values[3]);
    }

    // The Catmull-Rom weights of the four taps at fraction t.
    template <class D>
    HWY_INLINE Taps<D> weightsAt (D d, hn::Vec<D> t)
    {
        const auto half = hn::Set (d, 0.5f);
        const auto one = hn::Set (d, 1.0f);
        const auto oneAndHalf = hn::Set (d, 1.5f);
        const auto twoAndHalf = hn::Set (d, 2.5f);
        const auto tt = hn::Mul (t, t);

        // t (-0.5 + t (1 - 0.5 t)), 1 + t^2 (1.5 t - 2.5), t (0.5 + t (2 - 1.5 t)), t^2 (0.5 t - 0.5):
        // at t = 0 exactly 0, 1, 0, 0, so the sample itself comes through unchanged. The four
        // always sum to 1, so the third is what the others leave, in additions, where the
        // multiplications are the busier part of the machine.
        Taps<D> w;
        w.before = hn::Mul (t, hn::MulSub (t, hn::NegMulAdd (half, t, one), half));
        w.at = hn::MulAdd (tt, hn::MulSub (oneAndHalf, t, twoAndHalf), one);
        w.afterNext = hn::Mul (tt, hn::MulSub (half, t, half));
        w.after = hn::Sub (hn::Sub (one, w.at), hn::Add (w.before, w.afterNext));
        return w;
    }

    template <class D>
    HWY_INLINE hn::Vec<D> interpolate (D d, const float* source, const int32_t* first, const Taps<D>& w)
    {
        Taps<D> taps;
        readTaps (d, source, first, taps);
        // Two pairs summed at the end: a shorter chain than four steps in a row.
        return hn::Add (hn::MulAdd (w.before, taps.before, hn::Mul (w.at, taps.at)),
                        hn::MulAdd (w.after, taps.after, hn::Mul (w.afterNext, taps.afterNext)));
    }

    struct PanGains
    {
        float leftToLeft, rightToLeft, leftToRight, rightToRight;
    };

#if HWY_TARGET != HWY_SCALAR
    // Lanes [0, count) of an eight-lane vector stored at p, nothing past them: in halves,
    // quarters and a last lane, where a masked store is many times slower on some CPUs.
    template <class V>
    HWY_INLINE void storeFirstLanes (V v, int count, float* p)
    {
        const hn::Full128<float> d4;
        const hn::Full64<float> d2;
        const hn::Full32<float> d1;
        auto four = hn::LowerHalf (v);

        if ((count & 4) != 0)
        {
            hn::StoreU (four, d4, p);
            four = hn::UpperHalf (d4, v);
            p += 4;
        }

        auto two = hn::LowerHalf (four);

        if ((count & 2) != 0)
        {
            hn::StoreU (two, d2, p);
            two = hn::UpperHalf (d2, four);
            p += 2;
        }

        if ((count & 1) != 0)
            hn::StoreU (hn::LowerHalf (two), d1, p);
    }
#endif

    // One vector of output samples, reading at first, added into the outputs' vectors.
    template <bool stereo>
    HWY_INLINE void mixLanes (const int32_t* first, hn::Vec<FloatTag> fraction, hn::Vec<FloatTag> level,
                              const float* left, const float* right, const PanGains& pan,
                              hn::Vec<FloatTag>& outLeft, hn::Vec<FloatTag>& outRight)
    {
        const FloatTag d;
        const auto w = weightsAt (d, fraction);
        const auto l = hn::Mul (interpolate (d, left, first, w), level);
        const auto r = stereo ? hn::Mul (interpolate (d, right, first, w), level) : l;

        outLeft = hn::MulAdd (l, hn::Set (d, pan.leftToLeft), hn::MulAdd (r, hn::Set (d, pan.rightToLeft), outLeft));
        outRight = hn::MulAdd (l, hn::Set (d, pan.leftToRight), hn::MulAdd (r, hn::Set (d, pan.rightToRight), outRight));
    }

    template <bool stereo>
    HWY_INLINE void renderSamples (const Piece& piece, int numSamples, const float* left, const float* right,
                                   const PanGains& pan, float* outLeft, float* outRight)
    {
        const FloatTag d;
        int j = 0;

        for (; j + lanes <= numSamples; j += lanes)
        {
            auto mixedLeft = hn::LoadU (d, outLeft + j), mixedRight = hn::LoadU (d, outRight + j);
            mixLanes<stereo> (piece.first + j, hn::Load (d, piece.fraction + j), hn::Load (d, piece.level + j),
                              left, right, pan, mixedLeft, mixedRight);
            hn::StoreU (mixedLeft, d, outLeft + j);
            hn::StoreU (mixedRight, d, outRight + j);
        }

        const int rest = numSamples - j;

        if (rest == 0)
            return;

        // The last samples as one more vector: its lanes past the piece are silent, and only
        // the piece's part of the outputs is touched.
        const auto inPiece = hn::FirstN (d, (size_t) rest);
        const auto* first = piece.first + j;
        const auto fraction = hn::Load (d, piece.fraction + j);
        const auto level = hn::IfThenElseZero (inPiece, hn::Load (d, piece.level + j));

#if HWY_TARGET != HWY_SCALAR
        if constexpr (lanes == 8)
        {
            // Here masked loads leave the lanes past the end alone.
            auto mixedLeft = hn::MaskedLoad (inPiece, d, outLeft + j), mixedRight = hn::MaskedLoad (inPiece, d, outRight + j);
            mixLanes<stereo> (first, fraction, level, left, right, pan, mixedLeft, mixedRight);
            storeFirstLanes (mixedLeft, rest, outLeft + j);
            storeFirstLanes (mixedRight, rest, outRight + j);
        }
        else
#endif
        {
            alignas (64) float lastLeft[lanes] = {}, lastRight[lanes] = {};

            for (int k = 0; k < rest; ++k)
            {
                lastLeft[k] = outLeft[j + k];
                lastRight[k] = outRight[j + k];
            }

            auto mixedLeft = hn::Load (d, lastLeft), mixedRight = hn::Load (d, lastRight);
            mixLanes<stereo> (first, fraction, level, left, right, pan, mixedLeft, mixedRight);
            hn::Store (mixedLeft, d, lastLeft);
            hn::Store (mixedRight, d, lastRight);

            for (int k = 0; k < rest; ++k)
            {
                outLeft[j + k] = lastLeft[k];
                outRight[j + k] = lastRight[k];
            }
        }
    }

    //==============================================================================
    HWY_INLINE void renderGrain (Grain& grain, const Source& source, float* outLeft, float* outRight,
                                 int numSamples, float gain)
    {
        const auto remaining = grain.getTotalLength() - grain.counter;
        const int n = (int) std::min (remaining, (juce::uint32) numSamples);

        // Everything is settled up to the end of the last vector, so the lanes it has past the
        // piece read inside the source too.
        Piece piece;
        const int settled = (n + lanes - 1) / lanes * lanes;
        const auto lastPosition = grain.position + (double) (settled - 1) * grain.increment;
        const auto highest = (double) (source.numSamples - 3);

        if (std::min (grain.position, lastPosition) >= 1.0 && std::max (grain.position, lastPosition) <= highest)
            settleInsidePositions (piece, grain.position, grain.increment, settled);
        else
            settleClampedPositions (piece, grain.position, grain.increment, settled, source.numSamples);

        settleEnvelope (piece, grain, settled);

        // Crossfeed pan: panning right moves the left channel over to the right output.
        const auto w = gain * grain.gain;
        const PanGains pan { (1.0f - grain.panRight) * w, w * grain.panLeft, w * grain.panRight, (1.0f - grain.panLeft) * w };

        const auto* left = grain.swapChannels ? source.right : source.left;
        const auto* right = grain.swapChannels ? source.left : source.right;

        if (left == right)
            renderSamples<false> (piece, n, left, right, pan, outLeft, outRight);
        else
            renderSamples<true> (piece, n, left, right, pan, outLeft, outRight);

        grain.counter += (juce::uint32) n;
        grain.position += (double) n * grain.increment;
    }

    // The first cache lines the next grain reads, in its direction, fetched while this one
    // renders: grains read far apart in a large sample.
    HWY_INLINE void prefetchStart (const Grain& grain, const Source& source)
    {
        constexpr int line = 16, numLines = 6;
        const int at = grain.position >= 1.0 ? (int) std::min (grain.position, (double) (source.numSamples - 3)) : 1;
        const int step = grain.increment < 0.0 ? -line : line;

        for (int k = 0, i = at; k < numLines && i >= 0 && i < source.numSamples; ++k, i += step)
        {
            hwy::Prefetch (source.left + i);
            hwy::Prefetch (source.right + i);
        }
    }

    void RenderGrains (Grain* grains, int* highestIndex, const Source* source, float* outLeft, float* outRight,
                       int numSamples, float gain)
    {
        int last = 0;

        // highestIndex is re-read at every step: it drops to the last busy record below it.
        for (int i = 0; i <= *highestIndex; ++i)
        {
            auto& grain = grains[i];

            if (! grain.isActive())
            {
                if (i == *highestIndex)
                    *highestIndex = last;

                continue;
            }

            if (i < *highestIndex)
                prefetchStart (grains[i + 1], *source);

            renderGrain (grain, *source, outLeft, outRight, numSamples, gain);
            last = i;
        }
    }
}
}
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace GrainRenderer
{
    HWY_EXPORT (RenderGrains);

    void render (Grain* grains, int& highestIndex, const Source& source,
                 float* outLeft, float* outRight, int numSamples, float gain) noexcept
    {
        HWY_DYNAMIC_DISPATCH (RenderGrains) (grains, &highestIndex, &source, outLeft, outRight,
                                             std::min (numSamples, maxPiece), gain);
    }
}
#endif
