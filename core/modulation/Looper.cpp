/*
 * Adds a mode-dependent increment to the offset at each control tick and restarts at the opposite
 * end once it leaves the range from 0 to amount. Sample length and rate matter only in the two
 * sample-speed modes.
 */
#include "modulation/Looper.h"

#include "parameters/ParameterRounding.h"

#include <cmath>

float Looper::advance() noexcept
{
    // A negligible amount or speed puts the offset back to 0 instead of freezing it midway.
    if (amount > 1.0e-4f && std::abs (speed) > 1.0e-4f)
    {
        offset += getIncrement();

        if (offset > amount)
            offset = 0.0f;
        else if (offset < 0.0f)
            offset = amount;
    }
    else
    {
        offset = 0.0f;
    }

    return offset;
}

float Looper::getIncrement() const noexcept
{
    const auto hasSample = sampleLength > 0.0f;

    switch (mode)
    {
        // Scaled by amount, so speed 1 crosses the whole range in one second whatever its size.
        case perSecond:          return speed / controlRate * amount;
        case perBeat:            return tempo * speed / controlRate * amount;
        // Not scaled by amount: 88200 samples at 44100 and speed 1 move 0.5 per second, so an
        // amount of 0.25 repeats every half second.
        case sampleSpeed:        return hasSample ? (float) sampleRate / sampleLength * speed / controlRate : 0.0f;
        case sampleSpeedPerBeat: return hasSample ? (float) sampleRate * speed * tempo / sampleLength / controlRate : 0.0f;
        default:                 return 0.0f;
    }
}

void Looper::setParameter (int number, double value) noexcept
{
    if (! std::isfinite (value))
        return;

    switch (number)
    {
        case speedParameter:  speed = (float) value; break;
        case amountParameter: amount = (float) (value / 100.0); break;
        case modeParameter:   mode = roundParameterToInt (value); break;
        default:              break;
    }
}

void Looper::setSample (double lengthInSamples, double sampleRateOfSample) noexcept
{
    sampleLength = std::isfinite (lengthInSamples) ? (float) std::max (lengthInSamples, 0.0) : 0.0f;
    // Limited before the cast, since converting an out-of-range double to int is undefined.
    sampleRate = std::isfinite (sampleRateOfSample) ? (int) juce::jlimit (0.0, 1.0e9, sampleRateOfSample) : 0;
}

void Looper::copySettings (const Looper& source) noexcept
{
    speed = source.speed;
    amount = source.amount;
    mode = source.mode;
    controlRate = source.controlRate;
}

void Looper::setTempo (float beatsPerSecond) noexcept
{
    tempo = beatsPerSecond >= 0.01f && std::isfinite (beatsPerSecond) ? beatsPerSecond : 2.0f;
}

void Looper::setControlRate (float ticksPerSecond) noexcept
{
    if (ticksPerSecond > 0.0f && std::isfinite (ticksPerSecond))
        controlRate = ticksPerSecond;
}
