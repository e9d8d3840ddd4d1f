/*
 * Produces one value per tick by reading a band-limited table at the current phase, or by holding
 * a random number for a cycle. Without a bank the increment is 0 and the table shapes read 0, so
 * the phase stands still.
 */
#include "modulation/Lfo.h"

#include "modulation/ParkMillerRandom.h"

#include <cmath>

namespace
{
    double wrapPhase (double x) noexcept
    {
        const auto wrapped = x - std::floor (x);
        // Rounding can turn a tiny negative x into exactly 1.0, which must become 0 to keep the
        // phase below 1.
        return wrapped >= 0.0 && wrapped < 1.0 ? wrapped : 0.0;
    }
}

float Lfo::tick() noexcept
{
    const auto increment = getPhaseIncrement();
    float value = 0.0f;

    switch (shape)
    {
        case sineShape:       value = readSeries (WavetableBank::sineSeries, phase); break;
        case triangleShape:   value = readSeries (WavetableBank::triangleSeries, phase); break;
        // The table's saw rises, so this one falls.
        case sawtoothShape:   value = 1.0f - readSeries (WavetableBank::sawtoothSeries, phase); break;
        case pulseShape:      value = readPulse(); break;
        case randomStepShape: value = randomStep; break;
        default:              break;
    }

    phase += increment;

    // A negative rate runs the phase below 0, so both ends count as a new cycle and draw the next
    // random step.
    if (phase >= 1.0 || phase < 0.0)
    {
        phase = wrapPhase (phase);
        randomStep = ParkMillerRandom::getShared().nextFloat();
    }

    output = value;
    return value;
}

double Lfo::getPhaseIncrement() const noexcept
{
    if (wavetables == nullptr)
        return 0.0;

    // Synced, 0.25 cycles per beat at 2 beats per second gives 0.5 Hz.
    const auto frequency = sync ? rate * tempo : rate;
    return frequency / wavetables->getControlRate();
}

void Lfo::setRate (double newRate) noexcept
{
    if (std::isfinite (newRate))
        rate = newRate;
}

void Lfo::setTempo (double beatsPerSecond) noexcept
{
    tempo = beatsPerSecond >= 0.01 && std::isfinite (beatsPerSecond) ? beatsPerSecond : 2.0;
}

void Lfo::setShape (int newShape) noexcept
{
    shape = newShape >= sineShape && newShape <= randomStepShape ? newShape : sineShape;
}

void Lfo::setStartPhase (double newPhase) noexcept
{
    if (std::isfinite (newPhase))
        startPhase = newPhase;
}

void Lfo::setPulseWidth (double newWidth) noexcept
{
    if (std::isfinite (newWidth))
        pulseWidth = newWidth;
}

void Lfo::copySettings (const Lfo& source) noexcept
{
    shape = source.shape;
    sync = source.sync;
    randomizePhase = source.randomizePhase;
    rate = source.rate;
    pulseWidth = source.pulseWidth;
    startPhase = source.startPhase;
}

void Lfo::resetPhase() noexcept
{
    // A new start phase or random flag is first used here, not while the oscillator runs.
    phase = wrapPhase (randomizePhase ? (double) ParkMillerRandom::getShared().nextFloat() : startPhase);
    output = 0.0f;
}

float Lfo::readSeries (int seriesId, double atPhase) const noexcept
{
    if (wavetables == nullptr)
        return 0.0f;

    if (const auto* tables = wavetables->getTables (seriesId))
        return WavetableBank::read (*tables, atPhase, getPhaseIncrement());

    return 0.0f;
}

// With width 0.25 the value is -0.25 for the first 75% of the cycle and 0.75 for the rest, which
// averages to 0.
float Lfo::readPulse() const noexcept
{
    // The difference of two rising saws half a width apart: -width, then 1 - width.
    return readSeries (WavetableBank::sawtoothSeries, phase)
         - readSeries (WavetableBank::sawtoothSeries, phase + pulseWidth);
}
