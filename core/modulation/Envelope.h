#pragma once

#include <juce_core/juce_core.h>

/** An attack-decay-sustain-release generator with exponential segments. The voice envelope
    steps once per audio sample; Env 1 and Env 2 once per control block.

    Each segment heads for a target beyond its end (set by the target ratios), so the curves
    are gently bent and every segment ends in a finite number of steps. Rates, coefficients and
    the level are kept in double precision: a 10 s segment at 96 kHz moves the level by about
    1e-6 a step, which single precision cannot add up to the right length.
*/
class Envelope
{
public:
    /** The stage numbering (sustain comes before decay). */
    enum Stage
    {
        attackStage = 0,
        sustainStage = 1,
        decayStage = 2,
        releaseStage = 3,
        idleStage = 4
    };

    Envelope() noexcept;

    /** One step of the current segment; returns the output. */
    float step() noexcept;

    /** Steps once per sample and writes each output into gains. */
    void writeGains (float* gains, int numSamples) noexcept;

    // Times in seconds; values that are not finite are ignored.
    void setAttackTime (double seconds) noexcept;
    void setDecayTime (double seconds) noexcept;
    void setReleaseTime (double seconds) noexcept;
    void setSustainLevel (double level) noexcept;
    void setVelocitySensitivity (double sensitivity) noexcept;
    void setTargetRatioA (double ratio) noexcept;
    void setTargetRatioDR (double ratio) noexcept;

    /** Steps per second; segment times in seconds stay. Rates that are not positive and
        finite are ignored.
    */
    void setSampleRate (double newRate) noexcept;
    double getSampleRate() const noexcept           { return sampleRate; }

    /** Every setting of the source; this envelope's stage, level, output and velocity stay. */
    void copySettings (const Envelope& source) noexcept;

    /** Starts the attack from the current level. */
    void noteOn (float noteVelocity) noexcept;
    void release() noexcept                         { stage = releaseStage; }
    void stop() noexcept;

    int getStage() const noexcept                   { return stage; }
    float getLevel() const noexcept                 { return (float) level; }
    float getOutput() const noexcept                { return output; }
    float getSustainLevel() const noexcept          { return sustainLevel; }
    double getAttackRate() const noexcept           { return attackRate; }
    double getDecayRate() const noexcept            { return decayRate; }
    double getReleaseRate() const noexcept          { return releaseRate; }

private:
    static double coefficient (double steps, double targetRatio) noexcept;
    void updateAttack() noexcept;
    void updateDecay() noexcept;
    void updateRelease() noexcept;

    double attackRate, decayRate, releaseRate;
    double attackCoef = 0.0, decayCoef = 0.0, releaseCoef = 0.0;
    double attackBase = 0.0, decayBase = 0.0, releaseBase = 0.0;
    double targetRatioA = 8.0;
    double targetRatioDR = 2.0;
    float sustainLevel = 0.5f;
    int stage = idleStage;
    double level = 0.0;
    float output = 0.0f;
    double sampleRate = 44100.0;
    float velocitySensitivity = 0.5f;
    float velocity = 1.0f;
};
