#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <vector>

/** One cycle of an LFO waveform, and the highest phase increment (cycles per tick) for which
    it is chosen.
*/
struct WavetableEntry
{
    double topFrequency = 0.0;
    int length = 0;
    std::vector<float> samples;          // values from 0 to 1
};

/** The waveforms every LFO reads: a sine and, for the triangle and the sawtooth, a series of
    band-limited tables with half the harmonics of the one before, so a fast LFO reads a
    table whose harmonics stay below its tick rate.

    The tables are built once and then only read; only the control rate follows the host's
    sample rate.
*/
class WavetableBank
{
public:
    using Series = std::vector<WavetableEntry>;

    /** The numbering of getTables(). */
    enum SeriesId
    {
        sineSeries = 0,
        triangleSeries = 1,
        sawtoothSeries = 2
    };

    static constexpr int maxTables = 32;
    static constexpr int oversampling = 1;
    static constexpr int constantRatioLimit = 99999;   // a longer table halves the next one's length
    static constexpr int sineLength = 4096;

    WavetableBank (double controlRate, double lowestFrequency);

    /** Ticks per second of the LFOs; rates that are not positive and finite are ignored. */
    void setControlRate (double newRate) noexcept;
    double getControlRate() const noexcept              { return controlRate.load (std::memory_order_relaxed); }
    double getLowestFrequency() const noexcept          { return lowestFrequency; }

    /** The series of a SeriesId, or nullptr for any other number. */
    const Series* getTables (int seriesId) const noexcept;

    /** The interpolated value at phase (wrapped into 0..1) from the first table whose
        topFrequency is above increment, else the last one. An empty series reads 0.
    */
    static float read (const Series& tables, double phase, double increment) noexcept;

    /** Every sample of every table of a series becomes (sample + add) x multiply. */
    void scaleAndOffset (int seriesId, float add, float multiply);

private:
    /** The numbering of the band-limited spectra, which differs from SeriesId. */
    enum class Harmonics
    {
        triangle = 0,
        sawtooth = 1
    };

    void build();
    Series buildBandLimitedTables (Harmonics harmonics, double lowest) const;
    static double buildTable (Series& series, int length, std::vector<double>& real,
                              std::vector<double>& imaginary, double scale, double top);
    static void forwardFft (std::vector<double>& real, std::vector<double>& imaginary);
    Series* getWritableTables (int seriesId) noexcept;

    Series sineTables, triangleTables, sawtoothTables;
    std::atomic<double> controlRate;
    double lowestFrequency;

    JUCE_DECLARE_NON_COPYABLE (WavetableBank)
};
