/*
 * Turns a voice's parameters into grains held in a fixed set of records and mixes the active ones
 * into two output buffers. Spawning checks its inputs, works out start, increment and stage
 * lengths, shortens the grain to the source and copies it into the first free record; a step that
 * fails yields nullptr. A record is free once its counter reaches its total length, so no separate
 * free list is kept. highestIndex links spawning and rendering: the first raises it, the second
 * scans up to it and lowers it, and it must stay a valid index.
 */
#include "engine/GrainPool.h"

#include "engine/GrainRenderer.h"
#include "modulation/ParkMillerRandom.h"
#include "parameters/SoundParameterDefaults.h"

#include <cmath>

namespace
{
    enum SoundParameter
    {
        positionParameter = 0,
        ampParameter = 1,
        grainRateParameter = 2,
        pitchRatioParameter = 3,
        reverseParameter = 4,
        panParameter = 5,
        pitchCompensationParameter = 10,
        rateCompensationParameter = 11,
        compensationStageParameter = 12,
        attackParameter = 15,
        releaseParameter = 16,
        sustainParameter = 17,
        lengthMultiplyParameter = 18
    };

    // Grain rate and pitch ratio divide: a value that is not positive reads as the default.
    double divisorParameter (const std::vector<EngineParameter>& parameters, int number) noexcept
    {
        const auto value = soundParameterValue (parameters, number);
        return value > 0.0 ? value : soundParameterDefault (number);
    }

    double roundHalfEven (double x) noexcept
    {
        // Ties go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
        return std::nearbyint (x);
    }

    // NaN and anything below the lowest length become the lowest; infinity the longest grain.
    double toStageLength (double length, double lowest) noexcept
    {
        return length >= lowest ? juce::jmin (length, GrainPool::maxGrainLength) : lowest;
    }

    // A 32-bit draw as unsigned, times 2^-32 in single precision: 1 is possible.
    float drawUnitFloat (juce::Random& random) noexcept
    {
        // Single precision keeps 24 significant bits, so the topmost draws round up to 2^32 and
        // give exactly 1.
        return (float) (juce::uint32) random.nextInt() * (1.0f / 4294967296.0f);
    }
}

GrainPool::GrainPool()
    : grains ((size_t) defaultSize)
{
    random.setSeedRandomly();
}

//==============================================================================
const Grain* GrainPool::spawnGrain (int numSourceSamples, double sampleRate, double pitchRatio,
                                    const std::vector<EngineParameter>& parameters) noexcept
{
    // Read directly, not through soundParameterValue: a missing entry means silence here, not the
    // default level.
    const auto amp = parameters.size() > (size_t) ampParameter ? (float) parameters[ampParameter].value : 0.0f;

    // The negated comparison also catches NaN, which a plain amp < 0.001f would let through.
    if (! (amp >= 0.001f) || ! std::isfinite (amp))
        return nullptr;

    if (numSourceSamples < minSourceSamples || ! (sampleRate > 0.0) || ! std::isfinite (sampleRate))
        return nullptr;

    const auto numSamples = (double) numSourceSamples;
    // Interpolation reads one sample before the position and two after it, hence the limits. With
    // the minimum of 4 samples both limits are 1, so they never cross.
    const auto start = juce::jlimit (1.0, numSamples - 3.0,
                                     roundHalfEven (numSamples * soundParameterValue (parameters, positionParameter)));

    auto increment = pitchRatio * divisorParameter (parameters, pitchRatioParameter);

    if (! std::isfinite (increment))
        return nullptr;

    const auto reverseProbability = soundParameterValue (parameters, reverseParameter);

    // At probability 0 the test is draw > 1, which even a draw of exactly 1 fails. At 100 it is
    // draw > 0, so only a draw of exactly 0 keeps the direction.
    if (drawUnitFloat (random) > 1.0 - reverseProbability / 100.0)
        increment = -increment;

    // No grain needs to last longer than the whole source takes at this increment.
    const auto sourceLimit = increment != 0.0 ? std::ceil (numSamples / std::abs (increment)) : maxGrainLength;
    // For example, 48000 source samples at an increment of -2 allow at most 24000 output samples.
    const auto lengths = computeGrainLengths (sampleRate, parameters, sourceLimit);
    const auto pan = juce::jlimit (-1.0f, 1.0f, (float) soundParameterValue (parameters, panParameter));

    Grain grain;
    grain.position = start;
    grain.increment = increment;
    // A default grain has counter 1; a new one must start at 0 to play the envelope from its first
    // sample.
    grain.counter = 0;
    grain.attackLength = lengths.attack;
    grain.releaseLength = lengths.release;
    grain.sustainLength = lengths.sustain;
    grain.gain = amp;
    grain.panRight = juce::jmax (pan, 0.0f);
    grain.panLeft = std::abs (juce::jmin (pan, 0.0f));
    // Taken before the fit and the search for a record, so a grain that is then dropped has still
    // used up its turn in the alternation.
    grain.swapChannels = nextSwapState();

    // Needs position, increment and all three lengths to be set. It may leave the grain inactive,
    // which takeFreeGrain turns into nullptr.
    grain.fitToSample (numSourceSamples);
    return takeFreeGrain (grain);
}

GrainPool::Lengths GrainPool::computeGrainLengths (double sampleRate, const std::vector<EngineParameter>& parameters,
                                                   double maxLength) noexcept
{
    const auto x = sampleRate * soundParameterValue (parameters, lengthMultiplyParameter);

    auto attack = juce::jmax (1.0, roundHalfEven (x * soundParameterValue (parameters, attackParameter)));
    auto release = juce::jmax (1.0, roundHalfEven (x * soundParameterValue (parameters, releaseParameter)));
    auto sustain = roundHalfEven (x * soundParameterValue (parameters, sustainParameter));

    // Both divisors are positive, so pow never gets a negative base. A pitch ratio of 2 with
    // compensation 1 halves the length; a grain rate of 2 with compensation 1 gives (0.5 / 2)^-1 =
    // 4 times the length.
    const auto pitchFactor = std::pow (1.0 / divisorParameter (parameters, pitchRatioParameter),
                                       soundParameterValue (parameters, pitchCompensationParameter));
    const auto rateFactor = std::pow (0.5 / divisorParameter (parameters, grainRateParameter),
                                      -soundParameterValue (parameters, rateCompensationParameter));
    const auto factor = pitchFactor * rateFactor;
    // Taken from the uncompensated stages, before one of them changes. With attack 100, sustain
    // 800, release 100 and factor 0.5 the total is 500: stage 2 cuts the sustain to 300, while
    // stage 1 can only cut the attack to 1 and the grain stays 901 long. Any stage number but 0 to
    // 3 leaves the lengths uncompensated.
    const auto total = roundHalfEven ((attack + release + sustain) * factor);
    const auto stage = roundHalfEven (soundParameterValue (parameters, compensationStageParameter));

    if (stage == 0.0)
    {
        attack = juce::jmax (1.0, roundHalfEven (attack * factor));
        sustain = juce::jmax (0.0, roundHalfEven (sustain * factor));
        release = juce::jmax (1.0, roundHalfEven (release * factor));
    }
    else if (stage == 1.0)
    {
        attack = juce::jmax (1.0, total - release - sustain);
    }
    else if (stage == 2.0)
    {
        sustain = juce::jmax (0.0, total - release - attack);
    }
    else if (stage == 3.0)
    {
        release = juce::jmax (1.0, total - attack - sustain);
    }

    // Too long a grain is shortened whole, by one factor, so its stages keep their shares.
    attack = toStageLength (attack, 1.0);
    sustain = toStageLength (sustain, 0.0);
    release = toStageLength (release, 1.0);

    // An unknown limit (NaN) counts as no source limit. The lower bound of 1 keeps the scale
    // positive.
    const auto longest = juce::jlimit (1.0, maxGrainLength, std::isnan (maxLength) ? maxGrainLength : maxLength);
    const auto scale = longest / (attack + sustain + release);

    if (scale < 1.0)
    {
        // Stages of 100, 300 and 100 under a limit of 250 become 50, 150 and 50. Attack and
        // release keep at least one sample, so a limit of 1 still gives a grain of 2.
        attack = juce::jmax (1.0, std::floor (attack * scale));
        sustain = std::floor (sustain * scale);
        release = juce::jmax (1.0, std::floor (release * scale));
    }

    Lengths lengths;
    lengths.attack = (juce::uint32) attack;
    lengths.sustain = (juce::uint32) sustain;
    lengths.release = (juce::uint32) release;
    return lengths;
}

bool GrainPool::nextSwapState() noexcept
{
    if (swapMode == 1)
    {
        // Starts from 0, so the first grain is swapped, the second is not, and so on.
        swapAlternator = (swapAlternator + 1) % 2;
        return swapAlternator == 1;
    }

    if (swapMode == 2)
        return ParkMillerRandom::getShared().nextFloat() > 0.5f;

    return false;
}

const Grain* GrainPool::takeFreeGrain (const Grain& grain) noexcept
{
    if (! grain.isActive())
        return nullptr;

    for (int i = 0; i < size(); ++i)
    {
        auto& record = grains[(size_t) i];

        if (! record.isActive())
        {
            record = grain;
            // Rendering stops at this index, so a grain stored above it would stay silent and keep
            // its record busy.
            highestIndex = juce::jmax (highestIndex, i);
            return &record;
        }
    }

    return nullptr;
}

int GrainPool::getNumActiveGrains() const noexcept
{
    int count = 0;

    for (auto& grain : grains)
        if (grain.isActive())
            ++count;

    return count;
}

//==============================================================================
void GrainPool::clear() noexcept
{
    highestIndex = 0;

    for (auto& grain : grains)
        grain.makeInactive();
}

void GrainPool::resize (int newSize)
{
    newSize = juce::jmax (1, newSize);
    // Must follow a shrink, or rendering would index past the end of the vector. Grains in the
    // removed records are cut off, and pointers from spawnGrain may no longer be valid.
    highestIndex = juce::jmin (highestIndex, newSize - 1);
    grains.resize ((size_t) newSize);
}

//==============================================================================
void GrainPool::render (const float* sourceLeft, const float* sourceRight, int numSourceSamples,
                        float* outLeft, float* outRight, int numSamples, float gain) noexcept
{
    if (sourceLeft == nullptr || numSourceSamples < minSourceSamples)
    {
        clear();
        return;
    }

    // A mono source passes the same pointer twice, which the renderer recognises and then
    // interpolates only once.
    const GrainRenderer::Source source { sourceLeft, sourceRight != nullptr ? sourceRight : sourceLeft, numSourceSamples };

    // Each grain's counter and position carry over from piece to piece, and highestIndex may drop
    // in between. With pieces of 256, a block of 600 samples is rendered as 256, 256 and 88.
    for (int done = 0; done < numSamples; done += GrainRenderer::maxPiece)
        GrainRenderer::render (grains.data(), highestIndex, source, outLeft + done, outRight + done,
                               juce::jmin (GrainRenderer::maxPiece, numSamples - done), gain);
}
