#pragma once

#include <juce_core/juce_core.h>

/** A position offset that cycles between 0 and an amount, at a speed per second, per beat,
    or in multiples of the sample's own playback speed. The voice adds it to the grain
    position.
*/
class Looper
{
public:
    /** How speed is counted (parameter 84). */
    enum Mode
    {
        perSecond = 0,
        perBeat = 1,
        sampleSpeed = 2,
        sampleSpeedPerBeat = 3
    };

    static constexpr int speedParameter = 82;
    static constexpr int amountParameter = 83;     // in percent
    static constexpr int modeParameter = 84;

    /** One control tick; returns the offset. */
    float advance() noexcept;

    /** Parameters 82-84; others and values that are not finite are ignored. */
    void setParameter (int number, double value) noexcept;

    /** The slot's sample: its number of samples and its own sample rate (truncated). */
    void setSample (double lengthInSamples, double sampleRateOfSample) noexcept;

    /** Speed, amount, mode and control rate. */
    void copySettings (const Looper& source) noexcept;

    /** Beats per second; values below 0.01 (or not finite) become 2. */
    void setTempo (float beatsPerSecond) noexcept;

    /** Ticks per second; rates that are not positive and finite are ignored. */
    void setControlRate (float ticksPerSecond) noexcept;

    void resetOffset() noexcept                     { offset = 0.0f; }

    float getOffset() const noexcept                { return offset; }
    float getAmount() const noexcept                { return amount; }
    float getSpeed() const noexcept                 { return speed; }
    int getMode() const noexcept                    { return mode; }
    float getControlRate() const noexcept           { return controlRate; }

private:
    float getIncrement() const noexcept;

    float speed = 0.0f;
    float amount = 0.0f;
    float offset = 0.0f;
    float tempo = 2.0f;
    float controlRate = 44100.0f / 64.0f;
    float sampleLength = 0.0f;
    int mode = perSecond;
    int sampleRate = 0;
};
