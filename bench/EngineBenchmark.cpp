/*
 * Times the engine block by block on the shared patches and reports the results as benchmark
 * counters. An Engine starts a patch's notes and plays the warm-up blocks, so measuring begins
 * with grains already running. The comparison copies the active grains before each block, times
 * the engine, then times renderReference on the copies, which takes every grain through its
 * envelope stages with renderStage and cubic. The real-time benchmark times the engine alone.
 */
#include <benchmark/benchmark.h>

#include "EnginePatches.h"

#include <chrono>
#include <cmath>
#include <vector>

// The engine rendering through the processor, against a plain loop that does only what a
// grain costs at least: cubic interpolation, the grain envelope and the pan of the same
// grains. Both run in every iteration on the same grains, so a noisy machine slows both;
// the ratio of their times (speedOverReference: how many times faster the engine is) is the
// figure to compare. The render benchmark plays a real patch and gives its real-time factor.
namespace
{
    using namespace EnginePatches;

    class Engine : public Player
    {
    public:
        explicit Engine (const Patch& patch) : Player (patch)
        {
            // Player's constructor has already rendered the block with the note-ons. For maximum,
            // 400 blocks of 512 samples last 4.64 s, longer than its 4.01 s grains, so the grain
            // count has settled before anything is timed.
            for (int i = 0; i < patch.warmUpBlocks; ++i)
                render();

            // The reference reads slot 0's audio for the grains of every slot. In typical both
            // slots hold the same sines, so the samples are the same.
            source = processor.sampleTable.getLoadedBuffer (0);
        }

        // The grains the next block starts from, as the reference loop will render them.
        void takeGrains (std::vector<Grain>& grains)
        {
            // The grains are copied because both renderers advance the ones they play. Clearing
            // keeps the vector's capacity, so the copies reuse its memory.
            grains.clear();

            for (int v = 0; v < processor.synth.getNumVoices(); ++v)
            {
                auto& pool = dynamic_cast<BriskoVoice*> (processor.synth.getVoice (v))->getGrainPool();

                // The highest index is itself a valid grain, and grains below it may be idle,
                // hence the test.
                for (int i = 0; i <= pool.getHighestIndex(); ++i)
                    if (pool.getGrain (i).isActive())
                        grains.push_back (pool.getGrain (i));
            }
        }

        const WeakRefBuffer* source = nullptr;
    };

    //==============================================================================
    float cubic (const float* y, int numSamples, double position) noexcept
    {
        // Keeps index - 1 to index + 2 inside the buffer, which needs at least four samples.
        // Position 0.5 gives index 1 and frac -0.5, so the test below returns y[1].
        const int index = juce::jlimit (1, numSamples - 3, (int) position);
        const auto frac = (float) (position - index);

        if (frac <= 0.005f)
            return y[index];

        // A Catmull-Rom cubic that passes through b at frac 0 and c at frac 1. For the samples 0,
        // 1, 2, 3, c3 and c2 come to 0 and c1 to 1, so frac 0.5 gives 1.5.
        const float a = y[index - 1], b = y[index], c = y[index + 1], d = y[index + 2];
        const float c3 = (b - c) * 1.5f + (d - a) * 0.5f;
        const float c2 = a - 2.5f * b + 2.0f * c - 0.5f * d;
        const float c1 = (c - a) * 0.5f;
        return ((c3 * frac + c2) * frac + c1) * frac + b;
    }

    // One stage of a grain: the envelope moves by a constant step, so no sample divides.
    void renderStage (Grain& grain, int n, float level, float step, const float* left, const float* right,
                      int numSamples, float* outLeft, float* outRight) noexcept
    {
        const float w = grain.gain;
        // Each input channel is shared between the outputs in parts that add up to the gain: with
        // panRight 0.25, 0.75 of the left channel stays left and 0.25 goes right.
        const float leftToLeft = (1.0f - grain.panRight) * w, rightToLeft = grain.panLeft * w;
        const float leftToRight = grain.panRight * w, rightToRight = (1.0f - grain.panLeft) * w;
        double position = grain.position;

        for (int j = 0; j < n; ++j)
        {
            const float l = level * cubic (left, numSamples, position);
            const float r = level * cubic (right, numSamples, position);

            outLeft[j] += l * leftToLeft + r * rightToLeft;
            outRight[j] += l * leftToRight + r * rightToRight;

            position += grain.increment;
            level += step;
        }

        // Stored for the grain's next stage: renderReference picks the stage from counter.
        grain.position = position;
        grain.counter += (juce::uint32) n;
    }

    // Returns the grain-samples rendered.
    juce::int64 renderReference (std::vector<Grain>& grains, const WeakRefBuffer& source, float* outLeft, float* outRight)
    {
        const float* left = source.getReadPointer (0);
        const float* right = source.getReadPointer (1);
        const int numSamples = source.getNumSamples();
        juce::int64 done = 0;

        for (auto& grain : grains)
        {
            for (int j = 0; j < blockSize && grain.isActive();)
            {
                const auto c = grain.counter;
                const auto attack = grain.attackLength, sustainEnd = attack + grain.sustainLength;
                const auto end = grain.getTotalLength();

                // Attack up to 1, then sustain at 1, then the release down to 1 / release.
                const auto stageEnd = c < attack ? attack : (c <= sustainEnd ? sustainEnd + 1 : end);
                // A run stops at the end of the block or of the stage, so one level and step hold
                // throughout. With an attack of 441 and counter at 400, n is 41 at the start of a
                // block and the next pass begins the sustain.
                const int n = (int) juce::jmin ((juce::uint32) (blockSize - j), stageEnd - c);
                // With a releaseLength of 100, the first sample after sustainEnd has level 0.99
                // and each later one 0.01 less.
                const float level = c < attack ? (float) c / (float) attack
                                               : (c <= sustainEnd ? 1.0f : 1.0f - (float) (c - sustainEnd) / (float) grain.releaseLength);
                const float step = c < attack ? 1.0f / (float) attack
                                              : (c <= sustainEnd ? 0.0f : -1.0f / (float) grain.releaseLength);

                renderStage (grain, n, level, step, left, right, numSamples, outLeft + j, outRight + j);
                j += n;
                done += n;
            }
        }

        return done;
    }

    //==============================================================================
    void engineAgainstReference (benchmark::State& state, const Patch& patch)
    {
        Engine engine (patch);
        std::vector<Grain> grains;
        grains.reserve ((size_t) (patch.numVoices * patch.maxGrains));
        juce::AudioBuffer<float> referenceOut (2, blockSize);

        using Clock = std::chrono::steady_clock;
        double engineSeconds = 0.0, referenceSeconds = 0.0;
        juce::int64 grainSamples = 0, blocks = 0;

        for (auto _ : state)
        {
            // Has to come before render, which moves the engine's grains on. The copying stays
            // outside both timed spans.
            engine.takeGrains (grains);

            const auto engineStart = Clock::now();
            engine.render();
            const auto engineEnd = Clock::now();

            // renderStage adds to its output, so the previous block must go first.
            referenceOut.clear();
            const auto referenceStart = Clock::now();
            grainSamples += renderReference (grains, *engine.source, referenceOut.getWritePointer (0),
                                             referenceOut.getWritePointer (1));
            const auto referenceEnd = Clock::now();

            // Nothing else reads the reference's output, so without this the optimiser could drop
            // the loop being timed.
            benchmark::DoNotOptimize (referenceOut.getReadPointer (0));
            benchmark::DoNotOptimize (engine.audio.getReadPointer (0));

            const double engineTime = std::chrono::duration<double> (engineEnd - engineStart).count();
            engineSeconds += engineTime;
            referenceSeconds += std::chrono::duration<double> (referenceEnd - referenceStart).count();
            ++blocks;

            // Only the engine's time counts for the iteration, which is why these benchmarks are
            // registered with UseManualTime.
            state.SetIterationTime (engineTime);
        }

        // A block is 512 / 44100 s, or 11.6 ms, of audio: an engine that takes 2 ms for it has a
        // real-time factor of 5.8.
        const double audioSeconds = (double) (blocks * blockSize) / sampleRate;
        state.counters["activeGrains"] = (double) grains.size();
        state.counters["realTimeFactor"] = audioSeconds / engineSeconds;
        state.counters["engineGrainSamplesPerSecond"] = (double) grainSamples / engineSeconds;
        state.counters["referenceGrainSamplesPerSecond"] = (double) grainSamples / referenceSeconds;
        state.counters["speedOverReference"] = referenceSeconds / engineSeconds;
    }

    // One core playing the patch block after block: faster than real time when above 1.
    void renderInRealTime (benchmark::State& state, const Patch& patch)
    {
        Engine engine (patch);
        std::vector<Grain> grains;
        // Taken once, for the activeGrains counter: the number of grains after the warm-up.
        engine.takeGrains (grains);

        using Clock = std::chrono::steady_clock;
        double seconds = 0.0;
        juce::int64 blocks = 0;

        for (auto _ : state)
        {
            const auto start = Clock::now();
            engine.render();
            const auto end = Clock::now();

            benchmark::DoNotOptimize (engine.audio.getReadPointer (0));
            seconds += std::chrono::duration<double> (end - start).count();
            ++blocks;
        }

        state.counters["activeGrains"] = (double) grains.size();
        state.counters["realTimeFactor"] = (double) (blocks * blockSize) / sampleRate / seconds;
    }
}

// The macro wraps the call in a function that reads the patch when the benchmark runs, so it
// doesn't matter whether the patches are constructed before or after this registration.
BENCHMARK_CAPTURE (engineAgainstReference, maximum, maximum)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (engineAgainstReference, typical, typical)->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (renderInRealTime, layered, layered)->Unit (benchmark::kMillisecond);
