/*
 * Holds one channel's smoothed filter coefficients and the positions in the next buffer from which
 * they apply. The setters advance a smoother and refresh a coefficient once the value has moved
 * enough; scheduleFrom then records the result, so it belongs after them, and startSchedule before
 * both.
 */
#include "engine/VoiceFilter.h"

#include <cmath>

namespace
{
    // About 0.954: a step from 1000 Hz towards 2000 Hz lands near 1046 Hz.
    const double smoothing = std::exp (-2.0 * juce::MathConstants<double>::pi * 0.0075);
    constexpr float fixedCutoffLimit = 0.43f * (float) VoiceFilter::oversampling * 44100.0f;
    // At this rate the cutoff limit is 800 Hz, still above the 20 Hz floor that cutoffTarget
    // clamps to.
    constexpr double lowestUsableRate = 1000.0;

    float frequencyCoefficient (float cutoff, float oversampledRate) noexcept
    {
        return 2.0f * std::sin (juce::MathConstants<float>::pi * cutoff / oversampledRate);
    }
}

VoiceFilter::VoiceFilter() noexcept
    : cutoffLimit (cutoffLimitAt (effectiveRate)),
      frequencyCoef (frequencyCoefficient (cutoff, effectiveRate)),
      inputGain (std::sqrt (damping)),
      cutoffSmoothA (1.0 - smoothing),
      cutoffSmoothB (smoothing),
      dampingSmoothA (1.0 - smoothing),
      dampingSmoothB (smoothing)
{
    // scheduleFrom reads the last entry, so the schedule must never be empty.
    startSchedule();
}

float VoiceFilter::cutoffLimitAt (float oversampledRate) noexcept
{
    // Above 0.2 x the oversampled rate the four passes have no stable state at low damping.
    return juce::jmin (fixedCutoffLimit, 0.2f * oversampledRate);
}

//==============================================================================
void VoiceFilter::setCutoff (float hz) noexcept
{
    // A NaN would stay in the smoother for good, since each step builds on the last.
    if (std::isnan (hz))
        return;

    const auto target = cutoffTarget (hz);
    cutoffState = cutoffSmoothA * target + cutoffSmoothB * cutoffState;
    const auto smoothed = (float) cutoffState;

    // The comparison is with the value in use, not the previous step, so small steps add up until
    // they count, and the sine is skipped meanwhile.
    if (std::abs (smoothed - cutoff) > 0.01f)
    {
        cutoff = smoothed;
        frequencyCoef = frequencyCoefficient (smoothed, effectiveRate);
    }
}

void VoiceFilter::setResonance (float resonance) noexcept
{
    if (std::isnan (resonance))
        return;

    const auto target = dampingTarget (resonance);
    dampingState = dampingSmoothB * dampingState + dampingSmoothA * target;
    const auto smoothed = (float) dampingState;

    if (std::abs (smoothed - damping) > 0.005f)
    {
        damping = smoothed;
        inputGain = std::sqrt (smoothed);
    }
}

void VoiceFilter::settleAt (float hz, float resonance) noexcept
{
    if (! std::isnan (hz))
    {
        // The clamp uses the current limit, so setCutoffAtRate should come first.
        cutoff = cutoffTarget (hz);
        cutoffState = cutoff;
        frequencyCoef = frequencyCoefficient (cutoff, effectiveRate);
    }

    if (! std::isnan (resonance))
    {
        damping = dampingTarget (resonance);
        dampingState = damping;
        inputGain = std::sqrt (damping);
    }
}

void VoiceFilter::setCutoffAtRate (double sampleRate) noexcept
{
    if (! std::isfinite (sampleRate) || sampleRate < lowestUsableRate)
        return;

    const auto newRate = (float) (oversampling * sampleRate);

    if (std::abs (newRate - effectiveRate) > 1.0f)
    {
        effectiveRate = newRate;
        cutoffLimit = cutoffLimitAt (newRate);
        // The smoother is lowered too, or the next setCutoff could copy a value above the new
        // limit. From 44.1 to 22.05 kHz the limit falls from 35280 to 17640 Hz.
        cutoff = juce::jmin (cutoff, cutoffLimit);
        cutoffState = juce::jmin (cutoffState, (double) cutoffLimit);
        frequencyCoef = frequencyCoefficient (cutoff, effectiveRate);
    }
}

//==============================================================================
void VoiceFilter::startSchedule() noexcept
{
    schedule[0] = { 0, getCoefficients() };
    scheduleLength = 1;
}

void VoiceFilter::scheduleFrom (int position) noexcept
{
    const auto coefficients = getCoefficients();
    auto& last = schedule[scheduleLength - 1];

    if (coefficients == last.coefficients)
        return;

    // A change at position 0 replaces the starting entry, which keeps positions strictly
    // ascending.
    if (position <= last.position)
        last.coefficients = coefficients;
    else if (scheduleLength < maxScheduled)
        schedule[scheduleLength++] = { position, coefficients };
}

void VoiceFilter::setState (State newState) noexcept
{
    const bool finite = std::isfinite (newState.low) && std::isfinite (newState.band);
    low = finite ? newState.low : 0.0f;
    band = finite ? newState.band : 0.0f;
}
