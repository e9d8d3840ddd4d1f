#include "modulation/WavetableBank.h"

#include <cmath>

namespace
{
    constexpr double defaultControlRate = 44100.0 / 64.0;
    constexpr double defaultLowestFrequency = 0.25;
    constexpr int mostHarmonics = 1 << 16;

    bool isPositiveAndFinite (double x) noexcept
    {
        return x > 0.0 && std::isfinite (x);
    }
}

WavetableBank::WavetableBank (double rate, double lowest)
    : controlRate (isPositiveAndFinite (rate) ? rate : defaultControlRate),
      lowestFrequency (isPositiveAndFinite (lowest) ? lowest : defaultLowestFrequency)
{
    build();
}

void WavetableBank::setControlRate (double newRate) noexcept
{
    if (isPositiveAndFinite (newRate))
        controlRate.store (newRate, std::memory_order_relaxed);
}

const WavetableBank::Series* WavetableBank::getTables (int seriesId) const noexcept
{
    switch (seriesId)
    {
        case sineSeries:     return &sineTables;
        case triangleSeries: return &triangleTables;
        case sawtoothSeries: return &sawtoothTables;
        default:             return nullptr;
    }
}

WavetableBank::Series* WavetableBank::getWritableTables (int seriesId) noexcept
{
    return const_cast<Series*> (getTables (seriesId));
}

float WavetableBank::read (const Series& tables, double phase, double increment) noexcept
{
    if (tables.empty())
        return 0.0f;

    const auto* table = &tables.back();

    for (const auto& entry : tables)
    {
        if (entry.topFrequency > increment)
        {
            table = &entry;
            break;
        }
    }

    const auto length = table->length;

    if (length <= 0)
        return 0.0f;

    // Wrapped in double: in single precision a phase just below 1 scales to the full length.
    auto wrapped = phase - std::floor (phase);

    if (! (wrapped >= 0.0 && wrapped < 1.0))
        wrapped = 0.0;

    const auto position = wrapped * length;
    const auto k = juce::jlimit (0, length - 1, (int) position);
    const auto fraction = (float) juce::jlimit (0.0, 1.0, position - k);
    const auto next = k + 1 < length ? k + 1 : 0;
    const auto& samples = table->samples;

    return samples[(size_t) k] + (samples[(size_t) next] - samples[(size_t) k]) * fraction;
}

void WavetableBank::scaleAndOffset (int seriesId, float add, float multiply)
{
    if (auto* series = getWritableTables (seriesId))
        for (auto& entry : *series)
            for (auto& sample : entry.samples)
                sample = (sample + add) * multiply;
}

void WavetableBank::build()
{
    WavetableEntry sine;
    sine.topFrequency = 1.0;
    sine.length = sineLength;
    sine.samples.resize ((size_t) sineLength);

    for (int i = 0; i < sineLength; ++i)
        sine.samples[(size_t) i] = (float) std::sin (juce::MathConstants<double>::twoPi * i / sineLength);

    sineTables.push_back (std::move (sine));

    triangleTables = buildBandLimitedTables (Harmonics::triangle, lowestFrequency);
    sawtoothTables = buildBandLimitedTables (Harmonics::sawtooth, lowestFrequency);

    for (auto id : { sineSeries, triangleSeries, sawtoothSeries })
        scaleAndOffset (id, 1.0f, 0.5f);
}

WavetableBank::Series WavetableBank::buildBandLimitedTables (Harmonics harmonics, double lowest) const
{
    const auto rate = getControlRate();
    const auto firstCount = rate / (3.0 * lowest) + 0.5;
    auto numHarmonics = (int) juce::jlimit (1.0, (double) mostHarmonics, firstCount);

    int length = 1;

    while (length < numHarmonics)
        length *= 2;

    length *= 2 * oversampling;

    auto top = lowest * 2.0 / rate;
    auto scale = 0.0;
    Series series;

    while (numHarmonics > 0)
    {
        std::vector<double> real ((size_t) length, 0.0), imaginary ((size_t) length, 0.0);
        const auto highest = std::min (length / 2, numHarmonics);

        for (int j = 1; j <= highest; ++j)
        {
            const auto up = (size_t) j;
            const auto down = (size_t) (length - j);

            if (harmonics == Harmonics::triangle)
            {
                if (j % 2 == 0)
                    continue;

                const auto t = ((j - 1) / 2) % 2 == 0 ? -1.0 / (j * j) : 1.0 / (j * j);
                real[up] = -t;
                real[down] = t;
            }
            else
            {
                real[up] = 1.0 / j;
                real[down] = -1.0 / j;
            }
        }

        scale = buildTable (series, length, real, imaginary, scale, top);

        numHarmonics /= 2;

        if (length > constantRatioLimit)
            length /= 2;

        top *= 2.0;
    }

    return series;
}

double WavetableBank::buildTable (Series& series, int length, std::vector<double>& real,
                                  std::vector<double>& imaginary, double scale, double top)
{
    forwardFft (real, imaginary);

    if (scale == 0.0)
    {
        auto peak = 0.0;

        for (auto v : imaginary)
            peak = std::max (peak, std::abs (v));

        scale = peak > 0.0 ? 0.999 / peak : 1.0;
    }

    WavetableEntry entry;
    entry.topFrequency = top;
    entry.length = length;
    entry.samples.resize ((size_t) length);

    for (size_t k = 0; k < (size_t) length; ++k)
        entry.samples[k] = (float) (scale * imaginary[k]);

    series.push_back (std::move (entry));

    // A full series would start a new one, normalised anew.
    return (int) series.size() == maxTables ? 0.0 : scale;
}

void WavetableBank::forwardFft (std::vector<double>& real, std::vector<double>& imaginary)
{
    const auto n = real.size();

    for (size_t i = 1, j = 0; i < n; ++i)
    {
        auto bit = n >> 1;

        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;

        j |= bit;

        if (i < j)
        {
            std::swap (real[i], real[j]);
            std::swap (imaginary[i], imaginary[j]);
        }
    }

    for (size_t halfSpan = 1; halfSpan < n; halfSpan *= 2)
    {
        const auto angle = -juce::MathConstants<double>::pi / (double) halfSpan;
        const auto stepReal = std::cos (angle), stepImaginary = std::sin (angle);

        for (size_t start = 0; start < n; start += 2 * halfSpan)
        {
            auto wReal = 1.0, wImaginary = 0.0;

            for (size_t k = 0; k < halfSpan; ++k)
            {
                const auto a = start + k, b = a + halfSpan;
                const auto tReal = wReal * real[b] - wImaginary * imaginary[b];
                const auto tImaginary = wReal * imaginary[b] + wImaginary * real[b];

                real[b] = real[a] - tReal;
                imaginary[b] = imaginary[a] - tImaginary;
                real[a] += tReal;
                imaginary[a] += tImaginary;

                const auto nextReal = wReal * stepReal - wImaginary * stepImaginary;
                wImaginary = wReal * stepImaginary + wImaginary * stepReal;
                wReal = nextReal;
            }
        }
    }
}
