#pragma once

#include <juce_core/juce_core.h>

/** One channel's 12 dB per octave state-variable filter, run four times per sample, with
    smoothed cutoff and resonance.

    Public interface (audio thread):
        setType (0 low-pass, 1 high-pass, 2 band-pass, 3 notch, 4 low-pass; others pass through)
        setCutoff (Hz), setResonance (0-1)   one smoothing step each, every control block
        settleAt (Hz, resonance)             both smoothers at their targets at once
        setCutoffAtRate (sampleRate)         at note start
        startSchedule(), scheduleFrom (i)    which coefficients hold where in the buffer filtered
                                             next (VoiceFilterBank filters it, many channels at once)

    Cutoff and damping glide by one smoothing step per control block and hold in between.
    The cutoff is limited to 0.43 x 4 x 44100 Hz and, below that, to 0.2 x the oversampled
    rate: beyond it the four-pass filter has no stable state at low damping (hosts at 22.05
    or 24 kHz). At 32 kHz and above the limit lies beyond any cutoff the voice asks for.
*/
class VoiceFilter
{
public:
    static constexpr int oversampling = 4;

    /** A buffer filtered at once changes coefficients at most this many times: once at its
        start and at every 64-sample control block of 4096 samples.
    */
    static constexpr int maxScheduled = 4096 / 64 + 1;

    /** What one pass uses: low += f x band, high = q x input - low - k x band, band += f x high. */
    struct Coefficients
    {
        float frequency;    // f
        float inputGain;    // q
        float damping;      // k

        bool operator== (const Coefficients& other) const noexcept
        {
            return frequency == other.frequency && inputGain == other.inputGain && damping == other.damping;
        }
    };

    struct Scheduled
    {
        int position;
        Coefficients coefficients;
    };

    struct State
    {
        float low, band;
    };

    VoiceFilter() noexcept;

    void setCutoff (float hz) noexcept;
    void setResonance (float resonance) noexcept;

    /** Both smoothers as if they had long settled on these targets; for a voice's first
        note, which has no earlier note to glide from.
    */
    void settleAt (float hz, float resonance) noexcept;

    /** The filter's signal state back to silence; the smoothers stay. */
    void clearState() noexcept                      { low = band = 0.0f; }
    void setCutoffAtRate (double sampleRate) noexcept;
    void setType (int newType) noexcept             { type = newType; }

    /** The schedule of the next buffer: the coefficients in force now, from its start. */
    void startSchedule() noexcept;

    /** The coefficients in force now hold from this position of the buffer on (positions
        ascending; one past the last scheduled is ignored).
    */
    void scheduleFrom (int position) noexcept;

    int getScheduleLength() const noexcept          { return scheduleLength; }
    const Scheduled& getScheduled (int index) const noexcept    { return schedule[index]; }

    Coefficients getCoefficients() const noexcept   { return { frequencyCoef, inputGain, damping }; }
    State getState() const noexcept                 { return { low, band }; }

    /** A state that is not finite (a sample that was not a number passed) becomes silence:
        it would otherwise silence this voice for good.
    */
    void setState (State newState) noexcept;

    int getType() const noexcept                    { return type; }
    float getCutoff() const noexcept                { return cutoff; }
    float getCutoffLimit() const noexcept           { return cutoffLimit; }
    float getDamping() const noexcept               { return damping; }
    float getInputGain() const noexcept             { return inputGain; }
    float getEffectiveRate() const noexcept         { return effectiveRate; }

    /** The highest cutoff at an oversampled rate. */
    static float cutoffLimitAt (float oversampledRate) noexcept;

private:
    float cutoffTarget (float hz) const noexcept        { return juce::jlimit (20.0f, cutoffLimit, hz); }
    static float dampingTarget (float resonance) noexcept  { return juce::jlimit (0.0f, 1.0f, 1.0f - resonance); }

    int type = 0;
    float effectiveRate = (float) oversampling * 44100.0f;
    float cutoffLimit;
    float cutoff = 9000.0f;
    float damping = 0.001f;
    float frequencyCoef;
    float inputGain;
    float low = 0.0f, band = 0.0f;
    double cutoffSmoothA, cutoffSmoothB;
    double cutoffState = 0.0;
    double dampingSmoothA, dampingSmoothB;
    double dampingState = 0.0;
    Scheduled schedule[maxScheduled];
    int scheduleLength = 0;
};
