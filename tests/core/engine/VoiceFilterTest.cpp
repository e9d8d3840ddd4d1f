/*
 * Checks the voice filter in two ways: by its settled values, limits and behaviour on odd input,
 * and by comparing the filter bank with a plain loop on each instruction set. A VoiceFilter holds
 * the smoothed coefficients, the state and a schedule of coefficient changes, while
 * VoiceFilterBank::process filters the samples in place from that schedule. The order is the same
 * throughout: startSchedule, any setter steps recorded with scheduleFrom, then process. Setters
 * move only one smoothing step per call, which is why many tests repeat them hundreds of times.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestRig.h"
#include "engine/VoiceFilterBank.h"

#include <array>
#include <cmath>
#include <ostream>
#include <vector>

namespace
{
    constexpr int controlBlock = 64;

    // One channel through the bank, with the coefficients in force now.
    void filterAlone (VoiceFilter& filter, float* samples, int numSamples)
    {
        filter.startSchedule();
        const VoiceFilterBank::Channel channel { samples, &filter };
        VoiceFilterBank::process (&channel, 1, numSamples);
    }

    // What the voice does: one smoothing step per control block, then the block filtered.
    void runBlocks (VoiceFilter& filter, std::vector<float>& block, float cutoff, float resonance, int numBlocks,
                    float (*input) (int))
    {
        for (int b = 0; b < numBlocks; ++b)
        {
            // The setters come before filterAlone, so the step they make is already in force for
            // this block.
            filter.setCutoff (cutoff);
            filter.setResonance (resonance);

            // The index runs on across blocks, so the input has no seam: block 2 starts at input
            // (128). After the call the vector holds only the last block's output.
            for (int i = 0; i < controlBlock; ++i)
                block[(size_t) i] = input (b * controlBlock + i);

            filterAlone (filter, block.data(), controlBlock);
        }
    }

    float dc (int)      { return 0.8f; }

    // Repeatable noise: a sample depends on its index alone, so a test can work out the same input
    // again. The unsigned arithmetic wraps, and the low 16 bits, 0 to 65535, map to -1 up to just
    // below 1.
    float noise (int i)
    {
        auto x = (juce::uint32) i * 1664525u + 1013904223u;
        x ^= x >> 13;
        return (float) (x & 0xffff) / 32768.0f - 1.0f;
    }
}

//==============================================================================
struct DcCase
{
    int type;
    float resonance;
    bool passesDc;      // low-pass and notch give sqrt (damping) x, high- and band-pass 0
};

void PrintTo (const DcCase& c, std::ostream* os)
{
    // Indexed by type, so it serves types 0 to 4 only.
    const char* names[] = { "low-pass", "high-pass", "band-pass", "notch", "low-pass (4)" };
    *os << names[c.type] << ", resonance " << c.resonance;
}

class VoiceFilterDc : public ::testing::TestWithParam<DcCase> {};

TEST_P (VoiceFilterDc, SettlesAtTheClosedForm)
{
    const auto& c = GetParam();
    VoiceFilter filter;
    filter.setType (c.type);
    std::vector<float> block (controlBlock);

    // 400 blocks are 25600 samples, enough for the smoothers and the filter to come to rest before
    // the last sample is read.
    runBlocks (filter, block, 2000.0f, c.resonance, 400, dc);

    // At rest band = 0 and high = 0, so low = inputGain x with inputGain = sqrt (1 - resonance),
    // give or take the damping smoother's dead band of 0.005.
    const auto expected = c.passesDc ? std::sqrt (1.0f - c.resonance) * dc (0) : 0.0f;
    // With resonance 0.5 a low-pass settles near sqrt (0.5) * 0.8 = 0.566. The tolerance of 0.01
    // makes room for the dead band, whose effect on the square root grows as damping gets small.
    EXPECT_NEAR (block.back(), expected, 0.01f) << c.type << " " << c.resonance;
    EXPECT_NEAR (filter.getDamping(), 1.0f - c.resonance, 0.0051f);
    // Using the gain the filter really reached takes the dead band out of the sum, so the
    // tolerance can be a hundred times tighter.
    EXPECT_NEAR (block.back(), c.passesDc ? filter.getInputGain() * dc (0) : 0.0f, 1.0e-4f);
}

INSTANTIATE_TEST_SUITE_P (VoiceFilter, VoiceFilterDc, ::testing::Values (
    DcCase { 0, 0.01f, true },  DcCase { 0, 0.5f, true },  DcCase { 0, 0.9f, true },
    DcCase { 4, 0.3f, true },   DcCase { 3, 0.3f, true },
    DcCase { 1, 0.3f, false },  DcCase { 2, 0.3f, false }));

//==============================================================================
TEST (VoiceFilter, SweepOfCutoffResonanceAndRateStaysFinite)
{
    std::vector<float> block (controlBlock);

    for (auto hostRate : { 22050.0, 24000.0, 32000.0, 44100.0, 48000.0, 88200.0, 96000.0 })
    {
        for (auto cutoff : { 20.0f, 1000.0f, 8000.0f, 20000.0f, 25000.0f, 100000.0f })
        {
            for (auto resonance : { 0.01f, 0.5f, 0.9f, 0.99f, 1.0f })
            {
                for (int type = 0; type < 4; ++type)
                {
                    // A new filter for each combination, so that one which blows up can't spoil
                    // the next.
                    VoiceFilter filter;
                    filter.setType (type);
                    filter.setCutoffAtRate (hostRate);
                    auto bounded = true;

                    for (int b = 0; b < 300; ++b)
                    {
                        // With one block per call the index restarts at 0, so the same 64 noise
                        // samples are fed in 300 times while the smoothers move on.
                        runBlocks (filter, block, cutoff, resonance, 1, noise);

                        // Once false, the flag stays false, which gives one failure message per
                        // combination instead of one per sample. The input stays within -1 to 1,
                        // so 1000 leaves wide room for resonance.
                        for (auto s : block)
                            bounded = bounded && std::isfinite (s) && std::abs (s) < 1.0e3f;
                    }

                    EXPECT_TRUE (bounded) << hostRate << " " << cutoff << " " << resonance << " " << type;
                }
            }
        }
    }
}

TEST (VoiceFilter, CutoffLimitFollowsTheRate)
{
    // At 32 kHz and above every cutoff the voice asks for (up to 20000 + 5000 Hz) is reached.
    for (auto hostRate : { 32000.0, 44100.0, 48000.0, 96000.0 })
    {
        VoiceFilter filter;
        filter.setCutoffAtRate (hostRate);
        EXPECT_GT (filter.getCutoffLimit(), 25000.0f) << hostRate;

        // Each call is one smoothing step; 400 of them bring the cutoff within 1 Hz of its target.
        for (int i = 0; i < 400; ++i)
            filter.setCutoff (25000.0f);

        EXPECT_NEAR (filter.getCutoff(), 25000.0f, 1.0f) << hostRate;
    }

    VoiceFilter filter;
    filter.setCutoffAtRate (96000.0);
    // The limit at 96 kHz is reckoned from 44100 and not from the host rate: 0.43 * 4 * 44100 =
    // 75852 Hz.
    EXPECT_FLOAT_EQ (filter.getCutoffLimit(), 0.43f * 4.0f * 44100.0f);

    filter.setCutoffAtRate (22050.0);
    // At this low rate the factor is 0.2 instead of 0.43, which gives 17640 Hz.
    EXPECT_FLOAT_EQ (filter.getCutoffLimit(), 0.2f * 4.0f * 22050.0f);

    // A cutoff reached at a higher rate is brought under the new limit at once.
    for (int i = 0; i < 400; ++i)
        filter.setCutoff (100000.0f);

    // 100000 Hz was asked for, far above the limit of 17640, so the smoothed value must have been
    // held down.
    EXPECT_LE (filter.getCutoff(), filter.getCutoffLimit());
    filter.setCutoffAtRate (48000.0);
    filter.setCutoffAtRate (22050.0);
    EXPECT_LE (filter.getCutoff(), filter.getCutoffLimit());

    // Unusable rates are ignored.
    for (auto bad : { 0.0, -44100.0, std::nan (""), 10.0 })
    {
        filter.setCutoffAtRate (bad);
        // The rate set last, 22050, stays in force, so the effective rate is still 88200.
        EXPECT_FLOAT_EQ (filter.getEffectiveRate(), 4.0f * 22050.0f) << bad;
    }
}

TEST (VoiceFilter, SmoothingFromConstruction)
{
    VoiceFilter filter;
    // The first step starts from 0 and covers 0.0460308 of the way: 17000 Hz gives about 782.5 Hz.
    filter.setCutoff (17000.0f);
    EXPECT_NEAR (filter.getCutoff(), 17000.0f * 0.0460308f, 0.05f);

    VoiceFilter low;
    // A request of 5 Hz is raised to the floor of 20 Hz before smoothing, so the first step gives
    // about 0.92 Hz and not 0.23.
    low.setCutoff (5.0f);
    EXPECT_NEAR (low.getCutoff(), 20.0f * 0.0460308f, 1.0e-3f);

    // Resonance 0 heads for damping 1, resonance 1 for no damping and no input gain.
    VoiceFilter ringing;
    for (int i = 0; i < 400; ++i)
        ringing.setResonance (0.0f);

    EXPECT_NEAR (ringing.getDamping(), 1.0f, 0.0051f);

    for (int i = 0; i < 400; ++i)
        ringing.setResonance (1.0f);

    EXPECT_LT (ringing.getDamping(), 0.0051f);
    // The input gain follows the smoothed damping, not the requested resonance.
    EXPECT_FLOAT_EQ (ringing.getInputGain(), std::sqrt (ringing.getDamping()));

    // Values that are not numbers are no step at all.
    const auto before = filter.getCutoff();
    filter.setCutoff (std::nanf (""));
    filter.setResonance (std::nanf (""));
    EXPECT_EQ (filter.getCutoff(), before);
    EXPECT_TRUE (std::isfinite (filter.getDamping()));
}

TEST (VoiceFilter, OtherTypesPassTheSignal)
{
    VoiceFilter filter;
    // Type 5 is none of the filter types, so the samples must come back bit for bit, hence the
    // exact comparison below.
    filter.setType (5);
    std::vector<float> block (controlBlock);
    runBlocks (filter, block, 1000.0f, 0.5f, 3, noise);

    // The vector holds the third block, whose input began at index 128.
    for (int i = 0; i < controlBlock; ++i)
        EXPECT_EQ (block[(size_t) i], noise (2 * controlBlock + i));
}

TEST (VoiceFilter, RecoversFromASampleThatIsNotANumber)
{
    VoiceFilter filter;
    std::vector<float> block (controlBlock, 0.5f);
    // The filter feeds back its own state, so without a recovery this one sample would turn all
    // later output into NaN. The output of this first block is not checked, only that of the last
    // block after it.
    block[10] = std::nanf ("");
    filterAlone (filter, block.data(), controlBlock);

    runBlocks (filter, block, 1000.0f, 0.3f, 2, dc);

    for (auto s : block)
        EXPECT_TRUE (std::isfinite (s));
}

//==============================================================================
namespace
{
    // One channel as plain code runs it: four passes per sample, with the coefficients the
    // filter's schedule gives from each position on.
    void filterPlainly (const VoiceFilter& filter, VoiceFilter::State state, float* samples, int numSamples)
    {
        // The coefficients are zero until an entry's position has been reached.
        VoiceFilter::Coefficients c {};
        int next = 0;

        for (int i = 0; i < numSamples; ++i)
        {
            // If several entries are due at one sample, the last one wins. The index only moves
            // forward, so positions have to be in rising order.
            while (next < filter.getScheduleLength() && filter.getScheduled (next).position <= i)
                c = filter.getScheduled (next++).coefficients;

            const float x = samples[i];
            float high = 0.0f;

            for (int pass = 0; pass < VoiceFilter::oversampling; ++pass)
            {
                // The order matters: low uses the band of the pass before, high uses the new low,
                // and band uses the new high. The output is taken after the last pass.
                state.low += c.frequency * state.band;
                high = c.inputGain * x - state.low - c.damping * state.band;
                state.band += c.frequency * high;
            }

            switch (filter.getType())
            {
                case 0:
                case 4:  samples[i] = state.low; break;
                case 1:  samples[i] = high; break;
                case 2:  samples[i] = state.band; break;
                case 3:  samples[i] = high + state.low; break;
                default: break;
            }
        }
    }

    // Eleven filters of every type, each gliding to its own cutoff and resonance with changes
    // at positions of its own, over buffers whose length is no multiple of a vector.
    struct BankRun
    {
        static constexpr int numChannels = 11;
        // 301 is odd, so a vector of 2, 4, 8 or 16 samples leaves a remainder that has to be
        // handled as well.
        static constexpr int numSamples = 301;

        BankRun()
        {
            for (int c = 0; c < numChannels; ++c)
            {
                // Channels 0 to 5 take types 0 to 5 and channels 6 to 10 take 0 to 4, so one
                // channel passes its input through.
                filters[(size_t) c].setType (c % 6);
                filters[(size_t) c].settleAt (200.0f + 1700.0f * (float) c, 0.08f * (float) c);
                buffers[(size_t) c].resize ((size_t) numSamples);
            }
        }

        // One buffer: the bank's output in buffers, the plain code's in expected.
        void run (int round)
        {
            std::vector<VoiceFilterBank::Channel> channels;

            for (int c = 0; c < numChannels; ++c)
            {
                auto& filter = filters[(size_t) c];
                auto& buffer = buffers[(size_t) c];

                // Each channel reads its own stretch of noise, 1000 samples apart, so swapped
                // channels would show. Round 1 goes on at sample 301, where round 0 ended.
                for (int i = 0; i < numSamples; ++i)
                    buffer[(size_t) i] = noise (round * numSamples + i + 1000 * c);

                filter.startSchedule();

                // Channel 2 changes at 14, 78, 142, 206 and 270, so the changes of neighbouring
                // channels don't fall on the same samples.
                for (int position = 7 * c; position < numSamples; position += controlBlock)
                {
                    filter.setCutoff (9000.0f - 600.0f * (float) c);
                    filter.setResonance (0.9f - 0.05f * (float) c);
                    // Called after both setters, so the entry carries the step they have just
                    // made.
                    filter.scheduleFrom (position);
                }

                // The copy and the state have to be taken before the bank runs, because it
                // overwrites the buffer and moves the filter's state on. filterPlainly gets the
                // state by value and leaves the filter as it is.
                expected[(size_t) c] = buffer;
                filterPlainly (filter, filter.getState(), expected[(size_t) c].data(), numSamples);
                channels.push_back ({ buffer.data(), &filter });
            }

            VoiceFilterBank::process (channels.data(), numChannels, numSamples);
        }

        // The filters live as long as the run, so each round starts from the state the bank left
        // in the one before.
        std::array<VoiceFilter, numChannels> filters;
        std::array<std::vector<float>, numChannels> buffers, expected;
    };

    // Wraps both vectors as one-channel buffers, the form differenceDb takes.
    double channelDifferenceDb (const std::vector<float>& reference, const std::vector<float>& other)
    {
        juce::AudioBuffer<float> a (1, (int) reference.size()), b (1, (int) other.size());
        a.copyFrom (0, 0, reference.data(), (int) reference.size());
        b.copyFrom (0, 0, other.data(), (int) other.size());
        return EngineTest::differenceDb (a, b);
    }
}

TEST (VoiceFilterBank, EveryChannelFiltersAsPlainCodeWouldOnEveryInstructionSet)
{
    auto targets = EngineTest::simdTargets();
    // The scalar build is added to the list, since here the reference is the plain loop and not
    // that build.
    targets.push_back (HWY_SCALAR);

    for (const auto target : targets)
    {
        const EngineTest::OnlyTarget only (target);
        // A new run per target gives each instruction set the same settled filters to start from.
        BankRun bank;

        // The later rounds would show a state or coefficients that were not carried over properly
        // between buffers.
        for (int round = 0; round < 3; ++round)
        {
            bank.run (round);

            for (int c = 0; c < BankRun::numChannels; ++c)
                EXPECT_LT (channelDifferenceDb (bank.expected[(size_t) c], bank.buffers[(size_t) c]), -100.0)
                    << hwy::TargetName (target) << " channel " << c << " round " << round;
        }
    }
}
