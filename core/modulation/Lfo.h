#pragma once

#include "modulation/WavetableBank.h"

/** A low-frequency oscillator read from the bank's band-limited tables, ticked once per
    control block.

    The rate is kept as a frequency (Hz, or cycles per beat while synced) and the phase
    increment is derived from the bank's current control rate at every tick, so a change of
    the host's sample rate keeps every LFO at its frequency.
*/
class Lfo
{
public:
    /** The numbering of the wave shape parameter, which differs from WavetableBank::SeriesId. */
    enum Shape
    {
        sineShape = 0,
        triangleShape = 1,
        sawtoothShape = 2,
        pulseShape = 3,
        randomStepShape = 4
    };

    explicit Lfo (const WavetableBank* bank = nullptr) noexcept  : wavetables (bank) {}

    void setWavetables (const WavetableBank* bank) noexcept     { wavetables = bank; }

    /** The value at the current phase; then the phase advances. */
    float tick() noexcept;

    /** Hz, or cycles per beat while synced. Values that are not finite are ignored. */
    void setRate (double newRate) noexcept;
    double getRate() const noexcept                             { return rate; }

    /** Cycles per tick at the bank's current control rate; 0 without a bank. */
    double getPhaseIncrement() const noexcept;

    void setSync (bool shouldSync) noexcept                     { sync = shouldSync; }
    bool isSynced() const noexcept                              { return sync; }

    /** Beats per second; values below 0.01 (or not finite) become 2. */
    void setTempo (double beatsPerSecond) noexcept;

    /** A shape outside 0-4 reads as a sine. */
    void setShape (int newShape) noexcept;
    int getShape() const noexcept                               { return shape; }

    void setStartPhase (double newPhase) noexcept;
    void setPulseWidth (double newWidth) noexcept;
    void setRandomizePhase (bool shouldRandomize) noexcept      { randomizePhase = shouldRandomize; }

    /** Shape, sync, random-phase flag, rate, pulse width and start phase; the running phase,
        random step, output and tempo stay.
    */
    void copySettings (const Lfo& source) noexcept;

    /** Back to the start phase (or a random phase), output 0. */
    void resetPhase() noexcept;

    float getOutput() const noexcept                            { return output; }
    double getPhase() const noexcept                            { return phase; }

private:
    float readPulse() const noexcept;
    float readSeries (int seriesId, double atPhase) const noexcept;

    int shape = sineShape;
    const WavetableBank* wavetables;
    double phase = 0.0;
    double rate = 1.0;
    double pulseWidth = 0.5;
    double startPhase = 0.0;
    float randomStep = 0.0f;
    bool randomizePhase = false;
    bool sync = false;
    double tempo = 2.0;
    float output = 0.0f;
};
