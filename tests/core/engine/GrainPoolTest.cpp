/*
 * Tests grains and their pool from spawning to the last rendered sample: start position, stage
 * lengths, fitting to the source, interpolation, envelope, pan, swapping and the bookkeeping of
 * slots. Grains enter the pool in two ways. spawnGrain derives one from the numbered parameters
 * and may refuse, while takeFreeGrain places a hand-built grain as it is, which lets a test work
 * out the exact output. Sources padded with NaN turn a read outside the sample into a visible
 * failure. The last test compares the vector versions of the render loop with the scalar one.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestRig.h"
#include "engine/GrainPool.h"
#include "parameters/SoundParameterDefaults.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>
#include <vector>

namespace
{
    constexpr double rate = 44100.0;

    // The sound parameters at their defaults, with a short attack and release so grains end
    // quickly, and Position, Amp and the rest overridable.
    std::vector<EngineParameter> soundParameters()
    {
        // The tests index this vector by parameter number. Entries from numSoundParameters upwards
        // keep the value an EngineParameter is constructed with.
        std::vector<EngineParameter> parameters (85);

        for (int i = 0; i < SoundParameterDefaults::numSoundParameters; ++i)
            parameters[(size_t) i].value = soundParameterDefault (i);

        parameters[1].value = 1.0;        // Amp
        parameters[15].value = 0.001;     // attack, 44 samples
        parameters[16].value = 0.002;     // release, 88 samples
        return parameters;
    }

    // The release comes before the sustain here: forwardGrain (4, 0.0, 4, 2, 3) has attack 4,
    // release 2 and sustain 3. A negative increment makes the grain run backwards. Pan and swap
    // keep the defaults of Grain.
    Grain forwardGrain (double position, double increment, juce::uint32 attack, juce::uint32 release, juce::uint32 sustain)
    {
        Grain grain;
        grain.position = position;
        grain.increment = increment;
        grain.counter = 0;
        grain.attackLength = attack;
        grain.releaseLength = release;
        grain.sustainLength = sustain;
        grain.gain = 1.0f;
        return grain;
    }

    // A short stereo source with NaN canaries on both sides of each channel: any read outside
    // the source turns the output into NaN.
    struct CanarySource
    {
        // Reads up to 1024 samples beyond either end still land inside the vector, on a NaN.
        static constexpr int guard = 1024;

        explicit CanarySource (int numSamples) : size (numSamples)
        {
            for (auto* channel : { &left, &right })
            {
                // The whole vector becomes NaN first, then the middle part is overwritten with the
                // signal, which leaves the guards on both sides.
                channel->assign ((size_t) (numSamples + 2 * guard), std::numeric_limits<float>::quiet_NaN());

                for (int i = 0; i < numSamples; ++i)
                    (*channel)[(size_t) (guard + i)] = std::sin (0.3f * (float) i) * (channel == &left ? 1.0f : 0.5f);
            }
        }

        // Skipping the guard makes index 0 the first real sample and index -1 a canary.
        const float* getLeft() const noexcept     { return left.data() + guard; }
        const float* getRight() const noexcept    { return right.data() + guard; }

        int size;
        std::vector<float> left, right;
    };

    bool allFinite (const std::vector<float>& samples)
    {
        for (auto s : samples)
            if (! std::isfinite (s))
                return false;

        return true;
    }
}

//==============================================================================
struct BoundsCase
{
    const char* name;
    int spawnSamples;           // source length the grains are spawned for
    int renderSamples;          // source length at render time (a replaced, shorter sample)
    double position;
    double pitchRatio;          // k, times parameter 3
    double reverse;             // parameter 4
    double pitch;               // parameter 3
    double lengthMultiply;      // parameter 18
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the bytes of the struct.
void PrintTo (const BoundsCase& c, std::ostream* os)    { *os << c.name; }

class GrainBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P (GrainBounds, OutputStaysFiniteAndCanariesAreNeverRead)
{
    const auto& c = GetParam();
    // The source has the length at render time, while the grains below are spawned for
    // spawnSamples. In sampleReplacedShorter they are laid out for 512 samples and then read from
    // 16.
    CanarySource source (c.renderSamples);
    auto parameters = soundParameters();
    parameters[0].value = c.position;
    parameters[3].value = c.pitch;
    parameters[4].value = c.reverse;
    parameters[18].value = c.lengthMultiply;

    for (auto swapMode : { 0, 1 })
    {
        for (auto twoChannels : { true, false })
        {
            GrainPool pool;
            pool.setSwapMode (swapMode);
            std::vector<float> outLeft (256, 0.0f), outRight (256, 0.0f);

            for (int block = 0; block < 200; ++block)
            {
                // The result is ignored on purpose: a refused grain is no failure here, since the
                // test is about what the accepted ones read.
                pool.spawnGrain (c.spawnSamples, rate, c.pitchRatio, parameters);
                pool.render (source.getLeft(), twoChannels ? source.getRight() : nullptr, source.size,
                             outLeft.data(), outRight.data(), (int) outLeft.size(), 1.0f);

                // Checking after each block makes the message name the first block that went
                // wrong.
                ASSERT_TRUE (allFinite (outLeft) && allFinite (outRight)) << c.name << " block " << block;
            }
        }
    }
}

// The increment asked for is pitchRatio times pitch: largeIncrement wants steps of 128 samples in
// a source of 64, slowBackward steps of 0.0625, and shortestSource, with ratio 0, grains that
// stand still. The lambda at the end turns the name field into the test name, so names must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P (GrainPool, GrainBounds, ::testing::Values (
    BoundsCase { "position0",               64,  64, 0.0, 1.0,   0.0, 1.0, 1.0 },
    BoundsCase { "position1",               64,  64, 1.0, 1.0,   0.0, 1.0, 1.0 },
    BoundsCase { "backwardNearStart",       64,  64, 0.0, 1.0, 100.0, 1.0, 1.0 },
    BoundsCase { "backwardNearEnd",         64,  64, 1.0, 1.0, 100.0, 1.0, 1.0 },
    BoundsCase { "largeIncrement",          64,  64, 0.5, 8.0,   0.0, 16.0, 0.2 },
    BoundsCase { "largeIncrementBackward",  64,  64, 0.5, 8.0, 100.0, 16.0, 0.2 },
    BoundsCase { "mixedDirections",         64,  64, 0.9, 3.0,  50.0, 7.0, 0.2 },
    BoundsCase { "shortestSource",           4,   4, 0.5, 0.0,  50.0, 1.0, 1.0 },
    BoundsCase { "slowBackward",            16,  16, 1.0, 0.25, 100.0, 0.25, 5.0 },
    BoundsCase { "sampleReplacedShorter",  512,  16, 0.9, 1.0,  50.0, 1.0, 1.0 }),
    [] (const auto& info) { return std::string (info.param.name); });

//==============================================================================
TEST (GrainPool, SpawnKeepsTheStartInsideTheSource)
{
    const int n = 1000;
    auto parameters = soundParameters();
    GrainPool pool;

    parameters[0].value = 0.0;
    auto* grain = pool.spawnGrain (n, rate, 1.0, parameters);
    ASSERT_NE (grain, nullptr);
    // The start is kept between 1 and n - 3, which leaves one sample before it and two after it:
    // here 1 and 997.
    EXPECT_EQ (grain->position, 1.0);
    EXPECT_GT (grain->increment, 0.0);

    parameters[0].value = 1.0;
    // A reverse probability of 100 makes the direction certain, so the sign of the increment can
    // be checked.
    parameters[4].value = 100.0;
    grain = pool.spawnGrain (n, rate, 1.0, parameters);
    ASSERT_NE (grain, nullptr);
    EXPECT_EQ (grain->position, n - 3.0);
    EXPECT_LT (grain->increment, 0.0);

    // Forwards from the very end the grain cannot keep 1 % of its length.
    parameters[4].value = 0.0;
    EXPECT_EQ (pool.spawnGrain (n, rate, 1.0, parameters), nullptr);
}

TEST (GrainPool, SpawnRefusals)
{
    auto parameters = soundParameters();
    GrainPool pool;

    // Three samples is one fewer than the shortestSource case above, which renders from four.
    EXPECT_EQ (pool.spawnGrain (3, rate, 1.0, parameters), nullptr);
    EXPECT_EQ (pool.spawnGrain (1000, std::nan (""), 1.0, parameters), nullptr);
    EXPECT_EQ (pool.spawnGrain (1000, rate, std::numeric_limits<double>::infinity(), parameters), nullptr);

    for (auto amp : { 0.0009, std::nan ("") })
    {
        parameters[1].value = amp;
        EXPECT_EQ (pool.spawnGrain (1000, rate, 1.0, parameters), nullptr) << amp;
    }

    // A refusal must not leave a slot of the pool occupied.
    EXPECT_EQ (pool.getNumActiveGrains(), 0);
}

TEST (GrainPool, SpawnedGrainCarriesAmpAndPan)
{
    auto parameters = soundParameters();
    parameters[1].value = 0.7;
    // The sign of the pan picks the side and its size the amount: -0.25 becomes panLeft 0.25 and
    // panRight exactly 0.
    parameters[5].value = -0.25;
    GrainPool pool;

    auto* grain = pool.spawnGrain (100000, rate, 2.0, parameters);
    ASSERT_NE (grain, nullptr);
    EXPECT_FLOAT_EQ (grain->gain, 0.7f);
    EXPECT_FLOAT_EQ (grain->panLeft, 0.25f);
    EXPECT_EQ (grain->panRight, 0.0f);
    // This relies on the default pitch of 1 and on the defaults not reversing the grain, so the
    // ratio of 2 arrives unchanged.
    EXPECT_EQ (grain->increment, 2.0);
    EXPECT_EQ (grain->counter, 0u);
}

TEST (GrainPool, NaNParametersReadAsTheirDefaults)
{
    const auto defaults = soundParameters();
    const auto reference = GrainPool::computeGrainLengths (rate, defaults);

    for (int number : { 2, 3, 10, 11, 12, 15, 16, 17, 18 })
    {
        auto parameters = defaults;
        parameters[(size_t) number].value = std::nan ("");
        // The expected lengths use the true default of the parameter, not the value in defaults:
        // soundParameters() replaces attack and release with shorter ones, so for 15 and 16 the
        // two differ.
        auto withDefault = defaults;
        withDefault[(size_t) number].value = soundParameterDefault (number);

        const auto lengths = GrainPool::computeGrainLengths (rate, parameters);
        const auto expected = GrainPool::computeGrainLengths (rate, withDefault);
        EXPECT_EQ (lengths.attack, expected.attack) << number;
        EXPECT_EQ (lengths.sustain, expected.sustain) << number;
        EXPECT_EQ (lengths.release, expected.release) << number;
    }

    // Position, pitch and reverse probability that are not numbers still spawn a sane grain.
    auto parameters = defaults;
    // Amp is left out because a NaN there refuses the grain, as SpawnRefusals checks.
    for (int number : { 0, 3, 4, 5 })
        parameters[(size_t) number].value = std::nan ("");

    GrainPool pool;
    auto* grain = pool.spawnGrain (1000, rate, 1.0, parameters);
    ASSERT_NE (grain, nullptr);
    // The default Position is the middle of the source, so 1000 samples give 500.
    EXPECT_EQ (grain->position, 500.0);
    EXPECT_EQ (grain->increment, 1.0);
    EXPECT_EQ (grain->panLeft, 0.0f);
    // An attack equal to the computed one also shows that the grain was not shortened to fit.
    EXPECT_EQ (grain->attackLength, reference.attack);
}

TEST (GrainPool, LongestGrainsStayBelow31Bits)
{
    // Grain rate 0.004 s with rate compensation -3 multiplies the lengths by 125^3.
    auto parameters = soundParameters();
    parameters[2].value = 0.004;
    parameters[11].value = -3.0;
    parameters[10].value = 3.0;
    parameters[3].value = 0.25;
    parameters[15].value = 3.0;
    parameters[16].value = 3.0;
    parameters[17].value = 4.0;
    // Ten seconds of stages times 5 is already 4.8 million samples at 96 kHz. The factor of 125^3
    // takes that to about 9.4e12, far more than 32 bits hold, so the lengths have to be limited.
    parameters[18].value = 5.0;

    for (auto stage : { 0.0, 1.0, 2.0, 3.0 })
    {
        parameters[12].value = stage;
        const auto lengths = GrainPool::computeGrainLengths (96000.0, parameters);
        // The cast makes the whole sum 64 bits wide. Added as 32-bit numbers, three lengths that
        // are too long could wrap around and pass the test.
        const auto total = (juce::uint64) lengths.attack + lengths.sustain + lengths.release;
        EXPECT_LT (total, juce::uint64 (1) << 31) << stage;
        EXPECT_GE (lengths.attack, 1u);
        EXPECT_GE (lengths.release, 1u);
    }

    // Limited to what the source gives at the grain's increment, then fitted and played.
    const int n = 5000;
    GrainPool pool;
    // The parameters still hold stage 3 from the last pass of the loop.
    auto* grain = pool.spawnGrain (n, 96000.0, 1.0, parameters);
    ASSERT_NE (grain, nullptr);
    // The distance travelled, increment times length, must not exceed the source.
    EXPECT_LE (std::abs (grain->increment) * grain->getTotalLength(), (double) n);

    CanarySource source (n);
    std::vector<float> left (4096), right (4096);
    pool.render (source.getLeft(), source.getRight(), n, left.data(), right.data(), 4096, 1.0f);
    EXPECT_TRUE (allFinite (left) && allFinite (right));
}

//==============================================================================
struct LengthCase
{
    double stage, pitch, pitchCompensation;
    // These are expected sample counts, in the order attack, sustain, release, unlike the
    // arguments of forwardGrain.
    juce::uint32 attack, sustain, release;
};

TEST (GrainPool, CompensationGoesToTheChosenStage)
{
    // Attack 100, sustain 50, release 100 samples; pitch ratio 2 with compensation 1 halves
    // the total (250 -> 125).
    const LengthCase cases[] = {
        { 0.0, 2.0, 1.0,  50, 25,  50 },
        { 1.0, 2.0, 1.0,   1, 50, 100 },   // 125 - 100 - 50 < 1
        { 2.0, 2.0, 1.0, 100,  0, 100 },   // the sustain cannot go below 0: not shorter
        { 3.0, 2.0, 1.0, 100, 50,   1 },
        { 7.0, 2.0, 1.0, 100, 50, 100 },   // no such stage
        { 1.0, 0.5, 1.0, 350, 50, 100 },   // doubled: the attack absorbs 250 more
        { 0.0, 1.0, 0.0, 100, 50, 100 },
    };

    auto parameters = soundParameters();
    // The parameters are in seconds, so dividing by the rate asks for a number of samples.
    parameters[15].value = 100.0 / rate;
    parameters[17].value = 50.0 / rate;
    parameters[16].value = 100.0 / rate;

    for (auto& c : cases)
    {
        // Stage 0 scales the three stages alike. Stages 1 to 3 give one stage what the new total
        // leaves after the other two, held at 1 or more for attack and release and at 0 or more
        // for the sustain. With stage 3 that is 125 - 100 - 50 = -25, so the release becomes 1.
        parameters[12].value = c.stage;
        parameters[3].value = c.pitch;
        parameters[10].value = c.pitchCompensation;
        const auto lengths = GrainPool::computeGrainLengths (rate, parameters);
        EXPECT_EQ (lengths.attack, c.attack) << c.stage << " " << c.pitch;
        EXPECT_EQ (lengths.sustain, c.sustain) << c.stage << " " << c.pitch;
        EXPECT_EQ (lengths.release, c.release) << c.stage << " " << c.pitch;
    }
}

TEST (Grain, FitToSample)
{
    const int n = 10000;

    // Forwards from N - 508 for 1000 samples: over 500, every stage halved, end at N - 8.
    auto grain = forwardGrain (n - 508, 1.0, 301, 401, 298);
    // Stopping at N - 8 leaves room for 500 of the 1000 samples, a factor of 0.5. Fractions are
    // dropped: 301 becomes 150, 401 becomes 200 and 298 becomes 149.
    grain.fitToSample (n);
    EXPECT_EQ (grain.attackLength, 150u);
    EXPECT_EQ (grain.releaseLength, 200u);
    EXPECT_EQ (grain.sustainLength, 149u);

    // Backwards past sample 0: shortened until the end lies at about 6.
    grain = forwardGrain (100, -1.0, 128, 128, 0);
    // From 100 down to 6 there is room for 94 of the 256 samples, and 128 * 94 / 256 = 47.
    grain.fitToSample (n);
    EXPECT_EQ (grain.attackLength, 47u);
    EXPECT_EQ (grain.releaseLength, 47u);

    // A backward grain starting past the end is never lengthened.
    grain = forwardGrain (n + 5, -1.0, 2, 2, 0);
    // The four samples lead from n + 5 to n + 1, still outside, yet the length stays as it was.
    grain.fitToSample (n);
    EXPECT_EQ (grain.getTotalLength(), 4u);

    // A grain that does not move and lies outside cannot be shortened into the source.
    grain = forwardGrain (n, 0.0, 10, 10, 0);
    grain.fitToSample (n);
    EXPECT_FALSE (grain.isActive());

    // Less than 1 % left: dropped.
    grain = forwardGrain (n - 9, 1.0, 1000, 1000, 0);
    // From N - 9 to N - 8 there is room for one sample of 2000, which is 0.05 %.
    grain.fitToSample (n);
    EXPECT_FALSE (grain.isActive());

    // Inside: unchanged.
    grain = forwardGrain (10, 1.0, 100, 100, 100);
    // The grain runs from 10 to 310, far from both ends.
    grain.fitToSample (n);
    EXPECT_EQ (grain.getTotalLength(), 300u);
}

struct ShapeCase
{
    const char* name;
    int numSamples;
    double position, reverse;
    double attack, sustain, release;    // seconds
};

void PrintTo (const ShapeCase& c, std::ostream* os)        { *os << c.name; }

class GrainShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P (GrainShape, AGrainThatDoesNotFitIsShortenedByOneFactor)
{
    const auto& c = GetParam();
    auto parameters = soundParameters();
    parameters[0].value = c.position;
    parameters[4].value = c.reverse;
    parameters[15].value = c.attack;
    parameters[17].value = c.sustain;
    parameters[16].value = c.release;

    GrainPool pool;
    auto* grain = pool.spawnGrain (c.numSamples, rate, 1.0, parameters);
    ASSERT_NE (grain, nullptr);

    const double total = grain->getTotalLength();
    const double askedTotal = (c.attack + c.sustain + c.release) * rate;
    // The case has to be one that gets shortened, otherwise the shares below would match without
    // any fitting.
    ASSERT_LT (total, askedTotal);

    // Each stage keeps its share of the grain, to 1 % or a sample of rounding.
    const std::pair<juce::uint32, double> stages[] = { { grain->attackLength, c.attack },
                                                       { grain->sustainLength, c.sustain },
                                                       { grain->releaseLength, c.release } };

    for (const auto& [length, seconds] : stages)
    {
        // In longGrainOnAShortSample about 22050 of the 317520 samples asked for fit, so the
        // release of 0.2 s out of 7.2 s should get about 612 samples, or 14 ms.
        const auto expected = total * seconds * rate / askedTotal;
        EXPECT_NEAR ((double) length, expected, std::max (0.01 * expected, 1.5)) << seconds;
    }

    // And the grain still ends inside the sample.
    const auto end = grain->position + total * grain->increment;
    // For a backward grain the lower limit matters, for a forward one the upper.
    EXPECT_GE (end, 0.0);
    EXPECT_LE (end, c.numSamples - 2.0);
}

INSTANTIATE_TEST_SUITE_P (GrainPool, GrainShape, ::testing::Values (
    // 7.2 s asked of the second half of a 1 s sample: the release becomes 14 ms, not 45 ms.
    ShapeCase { "longGrainOnAShortSample", 44100, 0.5, 0.0, 3.0, 4.0, 0.2 },
    ShapeCase { "longerThanTheWholeSample", 4410, 0.0, 0.0, 2.0, 3.0, 0.5 },
    ShapeCase { "forwardsNearTheEnd", 441000, 0.95, 0.0, 0.5, 1.0, 0.047 },
    ShapeCase { "backwardsNearTheStart", 44100, 0.1, 100.0, 0.05, 0.2, 0.047 }),
    [] (const auto& info) { return std::string (info.param.name); });

TEST (GrainPool, EnvelopeRisesHoldsAndFalls)
{
    // Attack 4, sustain 3, release 2 over a constant source: the output is the level. Whole,
    // and one sample per call, so that every stage also starts inside a piece.
    const std::vector<float> source (16, 1.0f);
    // The attack rises by 1/4 per sample from 0, and the sustain holds 1 for three samples. The
    // release starts at 1 and falls by 1/2, so its two samples are 1 and 0.5. The two zeros at the
    // end show that a finished grain adds nothing.
    const float expected[] = { 0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.0f, 0.0f };
    constexpr int length = (int) std::size (expected);

    for (int pieceLength : { length, 1 })
    {
        GrainPool pool;
        ASSERT_NE (pool.takeFreeGrain (forwardGrain (4, 0.0, 4, 2, 3)), nullptr);
        std::vector<float> left (length), right (length);

        // The grain's counter carries its progress from call to call, so pieces of one sample must
        // give the same curve as a single call.
        for (int j = 0; j < length; j += pieceLength)
            pool.render (source.data(), nullptr, 16, left.data() + j, right.data() + j, pieceLength, 1.0f);

        for (int j = 0; j < length; ++j)
            EXPECT_FLOAT_EQ (left[(size_t) j], expected[j]) << j << " in pieces of " << pieceLength;

        EXPECT_EQ (pool.getNumActiveGrains(), 0);
    }
}

//==============================================================================
namespace
{
    // One sample of a grain standing still at a position, past its attack: the source there.
    float readAt (const float* samples, int numSamples, double position)
    {
        GrainPool pool;
        auto grain = forwardGrain (position, 0.0, 1, 1, 10);
        // A counter of 1 is past the one-sample attack, so the level is 1. With an increment of 0
        // and a gain of 1 the output is the interpolated value itself.
        grain.counter = 1;
        pool.takeFreeGrain (grain);

        float left = 0.0f, right = 0.0f;
        pool.render (samples, nullptr, numSamples, &left, &right, 1, 1.0f);
        return left;
    }
}

TEST (GrainPool, InterpolatorReproducesAQuadratic)
{
    std::vector<float> samples (32);
    const auto quadratic = [] (double t) { return 0.03 * t * t - 0.4 * t + 2.0; };

    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = (float) quadratic ((double) i);

    // These positions stay between 1 and 29, the range for 32 samples in which the reader does not
    // clamp.
    for (double position : { 1.5, 2.25, 7.75, 10.006, 20.9, 28.5 })
        EXPECT_NEAR (readAt (samples.data(), 32, position), quadratic (position), 1.0e-5) << position;

    // At a fraction of 0.005 or less the sample itself is used.
    for (double position : { 10.0, 10.004, 10.0049 })
        EXPECT_EQ (readAt (samples.data(), 32, position), samples[10]) << position;

    // The slope at 10 is 0.2, so 0.006 further on the value differs by about 0.0012, well above
    // float rounding.
    EXPECT_NE (readAt (samples.data(), 32, 10.006), samples[10]);
}

TEST (GrainPool, InterpolatorClampsItsPosition)
{
    CanarySource source (8);

    // The source has canaries around it, so a position that is not clamped before reading would
    // show up as NaN.
    for (double position : { -5.0, 0.0, 0.5, 5.5, 7.0, 100.0, std::nan ("") })
        EXPECT_TRUE (std::isfinite (readAt (source.getLeft(), 8, position))) << position;

    // For 8 samples the position is held between 1 and 5, the same 1 and n - 3 as at spawning. The
    // clamped position is a whole number, so the sample comes back exactly.
    EXPECT_EQ (readAt (source.getLeft(), 8, 100.0), source.getLeft()[5]);
    EXPECT_EQ (readAt (source.getLeft(), 8, -5.0), source.getLeft()[1]);
}

//==============================================================================
struct PanCase
{
    float panLeft, panRight;
    bool swap;
    float left, right;      // output from a source with left 1 and right 10
};

TEST (GrainPool, RenderCrossfeedsPan)
{
    // A pan moves that share of the opposite channel across: with panRight 0.5 the left keeps 0.5
    // of its 1, and the right gets 10 + 0.5.
    const PanCase cases[] = {
        { 0.0f, 0.0f, false,  1.0f, 10.0f },
        { 0.0f, 1.0f, false,  0.0f, 11.0f },    // both channels end on the right
        { 1.0f, 0.0f, false, 11.0f,  0.0f },
        { 0.0f, 0.5f, false,  0.5f, 10.5f },
        { 0.0f, 0.0f, true,  10.0f,  1.0f },
    };

    std::vector<float> sourceLeft (16, 1.0f), sourceRight (16, 10.0f);

    for (auto& c : cases)
    {
        GrainPool pool;
        auto grain = forwardGrain (4, 0.0, 1, 1, 10);
        grain.counter = 1;                      // past the attack: level 1
        grain.panLeft = c.panLeft;
        grain.panRight = c.panRight;
        grain.swapChannels = c.swap;
        // The gain of 0.5 and the level of 2 passed to render cancel out, so the expected values
        // hold only if both are applied.
        grain.gain = 0.5f;
        ASSERT_NE (pool.takeFreeGrain (grain), nullptr);

        float left = 0.0f, right = 0.0f;
        pool.render (sourceLeft.data(), sourceRight.data(), 16, &left, &right, 1, 2.0f);
        EXPECT_FLOAT_EQ (left, c.left) << c.panLeft << " " << c.panRight << " " << c.swap;
        EXPECT_FLOAT_EQ (right, c.right) << c.panLeft << " " << c.panRight << " " << c.swap;
    }

    // A one-channel source feeds both sides.
    GrainPool pool;
    auto grain = forwardGrain (4, 0.0, 1, 1, 10);
    grain.counter = 1;
    pool.takeFreeGrain (grain);
    float left = 0.0f, right = 0.0f;
    // The pans are at their defaults, so both sides should receive the same samples.
    pool.render (sourceRight.data(), nullptr, 16, &left, &right, 1, 1.0f);
    EXPECT_EQ (left, right);
}

TEST (GrainPool, RenderEndsGrainsAndLowersTheHighestIndex)
{
    std::vector<float> source (1000, 0.5f);
    std::vector<float> left (64), right (64);
    GrainPool pool;

    pool.takeFreeGrain (forwardGrain (10, 1.0, 10, 10, 0));
    pool.takeFreeGrain (forwardGrain (10, 1.0, 100, 100, 0));
    pool.takeFreeGrain (forwardGrain (10, 1.0, 10, 10, 0));
    EXPECT_EQ (pool.getHighestIndex(), 2);

    // Longer than the scratch buffers: rendered in pieces.
    std::vector<float> longLeft (150), longRight (150);
    // The grains last 20, 200 and 20 samples. After 150 the first and third have ended, and the
    // middle one has counted to 150.
    pool.render (source.data(), nullptr, 1000, longLeft.data(), longRight.data(), 150, 1.0f);
    EXPECT_EQ (pool.getNumActiveGrains(), 1);
    EXPECT_EQ (pool.getGrain (1).counter, 150u);

    pool.render (source.data(), nullptr, 1000, left.data(), right.data(), 64, 1.0f);
    // The middle grain ends inside this call, at 200 of 214 samples. The active count drops at
    // once, but the highest index stays at 1 until the next render finds that slot idle.
    EXPECT_EQ (pool.getHighestIndex(), 1);
    EXPECT_EQ (pool.getNumActiveGrains(), 0);
    pool.render (source.data(), nullptr, 1000, left.data(), right.data(), 64, 1.0f);
    EXPECT_EQ (pool.getHighestIndex(), 0);

    // A source too short to read, or none, ends every grain.
    pool.takeFreeGrain (forwardGrain (10, 1.0, 100, 100, 0));
    // Three samples are too few to read from, so the grain ends although it has most of its length
    // left.
    pool.render (source.data(), nullptr, 3, left.data(), right.data(), 64, 1.0f);
    EXPECT_EQ (pool.getNumActiveGrains(), 0);
}

TEST (GrainPool, FullPoolDropsNewGrains)
{
    GrainPool pool;
    const auto busy = forwardGrain (10, 1.0, 100, 100, 0);

    for (int i = 0; i < GrainPool::defaultSize; ++i)
        ASSERT_NE (pool.takeFreeGrain (busy), nullptr);

    // A full pool returns nullptr and does not replace a grain that is playing.
    EXPECT_EQ (pool.takeFreeGrain (busy), nullptr);
    EXPECT_EQ (pool.getHighestIndex(), 999);
    EXPECT_EQ (pool.takeFreeGrain (Grain()), nullptr);

    // Shrinking keeps the grains in the first 300 slots and drops the rest, so the highest index
    // must follow to 299.
    pool.resize (300);
    EXPECT_EQ (pool.size(), 300);
    EXPECT_EQ (pool.getHighestIndex(), 299);
    EXPECT_EQ (pool.getNumActiveGrains(), 300);

    // A size of 0 is raised to 1, so the pool keeps at least one slot.
    pool.resize (0);
    EXPECT_EQ (pool.size(), 1);

    pool.clear();
    EXPECT_EQ (pool.getNumActiveGrains(), 0);
    EXPECT_EQ (pool.getHighestIndex(), 0);
}

TEST (GrainPool, SwapModes)
{
    GrainPool pool;
    EXPECT_EQ (pool.getSwapMode(), 1);

    // Alternate: the first grain after construction swaps, and clearing keeps the phase.
    EXPECT_TRUE (pool.nextSwapState());
    EXPECT_FALSE (pool.nextSwapState());
    EXPECT_TRUE (pool.nextSwapState());
    pool.clear();
    EXPECT_FALSE (pool.nextSwapState());

    // Mode 0 turns swapping off, and numbers that stand for no mode behave the same way.
    for (auto never : { 0, 3, -1 })
    {
        pool.setSwapMode (never);
        for (int i = 0; i < 10; ++i)
            EXPECT_FALSE (pool.nextSwapState());
    }

    pool.setSwapMode (2);
    int swaps = 0;
    for (int i = 0; i < 1000; ++i)
        swaps += pool.nextSwapState() ? 1 : 0;

    // The random mode cannot be checked draw by draw. For an even chance 1000 draws give about 500
    // swaps with a standard deviation near 16, so these limits are more than nine deviations away.
    EXPECT_GT (swaps, 350);
    EXPECT_LT (swaps, 650);
}

TEST (GrainPool, ReverseProbabilityExtremes)
{
    auto parameters = soundParameters();
    GrainPool pool;

    for (auto [probability, backwards] : { std::pair { 0.0, false }, std::pair { 100.0, true } })
    {
        parameters[4].value = probability;
        pool.clear();

        // One grain in the wrong direction is enough to fail: 0 and 100 must be certainties, not
        // just likely. The long source leaves room both ways, so no grain is refused.
        for (int i = 0; i < 200; ++i)
        {
            auto* grain = pool.spawnGrain (100000, rate, 1.0, parameters);
            ASSERT_NE (grain, nullptr);
            EXPECT_EQ (grain->increment < 0.0, backwards) << probability;
        }
    }
}

//==============================================================================
namespace
{
    // Grains of every kind the loop settles differently, rendered in pieces of every length
    // from 1 to 70 samples: stages that start and end inside pieces, grains that end,
    // backwards, reads clamped at both ends of the source, whole-sample positions, swapped
    // channels and pans.
    juce::AudioBuffer<float> renderGrainKinds (bool stereo)
    {
        constexpr int sourceLength = 2000;
        std::vector<float> left (sourceLength), right (sourceLength);

        for (int i = 0; i < sourceLength; ++i)
        {
            left[(size_t) i] = 0.6f * std::sin (0.9f * (float) i) + 0.3f * std::sin (0.05f * (float) i);
            right[(size_t) i] = 0.5f * std::sin (1.7f * (float) i + 1.0f);
        }

        // Placed by hand, the grains are not fitted to the source. The third steps 2.5 samples
        // from 20.5 before the end and passes it after 9 of its 38 samples. The fourth passes
        // sample 0 after 2 of its 30. Both then read at clamped positions.
        std::vector<Grain> grains { forwardGrain (100.37, 1.1, 7, 29, 13), forwardGrain (1500.2, -0.73, 40, 60, 200),
                                    forwardGrain (sourceLength - 20.5, 2.5, 3, 5, 30), forwardGrain (3.2, -1.7, 10, 10, 10),
                                    forwardGrain (500.0, 1.0, 16, 16, 16), forwardGrain (900.6, 0.31, 1, 150, 400) };
        grains[1].swapChannels = true;
        grains[1].panLeft = 0.4f;
        grains[2].panRight = 0.7f;
        grains[5].gain = 0.3f;

        GrainPool pool;

        for (const auto& grain : grains)
            pool.takeFreeGrain (grain);

        // The lengths 1 to 70 add up to 70 * 71 / 2 = 2485 samples.
        juce::AudioBuffer<float> out (2, 70 * 71 / 2);
        // A new AudioBuffer does not start out silent, and render adds to what is there.
        out.clear();

        // The step adds the old length to done and then raises length, so the calls write sample
        // 0, then 1 and 2, then 3 to 5, without gaps.
        for (int length = 1, done = 0; length <= 70; done += length++)
            pool.render (left.data(), stereo ? right.data() : nullptr, sourceLength,
                         out.getWritePointer (0, done), out.getWritePointer (1, done), length, 0.8f);

        return out;
    }
}

TEST (GrainPool, EveryInstructionSetRendersAsThePortableOne)
{
    for (bool stereo : { true, false })
    {
        // The lambda is called on the spot to end the scalar restriction with it. If that lasted
        // longer, simdTargets() below would see the scalar target alone and the comparison would
        // have nothing to run.
        const auto portable = [&]
        {
            const EngineTest::OnlyTarget scalar (HWY_SCALAR);
            return renderGrainKinds (stereo);
        }();

        // Two silent renderings would count as equal, so the reference must contain sound.
        ASSERT_GT (portable.getMagnitude (0, portable.getNumSamples()), 0.1f);

        for (const auto target : EngineTest::simdTargets())
        {
            const EngineTest::OnlyTarget only (target);
            // -100 dB is an error energy of 1e-10 of the signal's, or 1e-5 in amplitude. That
            // allows for different rounding between instruction sets, but not for a wrong sample
            // or envelope level.
            EXPECT_LT (EngineTest::differenceDb (portable, renderGrainKinds (stereo)), -100.0)
                << hwy::TargetName (target) << (stereo ? " stereo" : " mono");
        }
    }
}
