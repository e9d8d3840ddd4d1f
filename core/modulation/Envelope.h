#pragma once

#include <juce_core/juce_core.h>

/** An attack-decay-sustain-release generator with exponential segments. The voice envelope
    steps once per audio sample; Env 1 and Env 2 once per control block.

    Each segment heads for a target beyond its end (set by the target ratios), so the curves
    are gently bent and every segment ends in a finite number of steps.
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

    /** Steps once per sample and multiplies both channels by the output; right may be null. */
    void process (float* left, float* right, int numSamples) noexcept;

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
    float getSampleRate() const noexcept            { return sampleRate; }

    /** Every setting of the source; this envelope's stage, level, output and velocity stay. */
    void copySettings (const Envelope& source) noexcept;

    /** Starts the attack from the current level. */
    void noteOn (float noteVelocity) noexcept;
    void release() noexcept                         { stage = releaseStage; }
    void stop() noexcept;

    int getStage() const noexcept                   { return stage; }
    float getLevel() const noexcept                 { return level; }
    float getOutput() const noexcept                { return output; }
    float getSustainLevel() const noexcept          { return sustainLevel; }
    float getAttackRate() const noexcept            { return attackRate; }
    float getDecayRate() const noexcept             { return decayRate; }
    float getReleaseRate() const noexcept           { return releaseRate; }

private:
    static float coefficient (float steps, float targetRatio) noexcept;
    void updateAttack() noexcept;
    void updateDecay() noexcept;
    void updateRelease() noexcept;

    float attackRate, decayRate, releaseRate;
    float attackCoef = 0.0f, decayCoef = 0.0f, releaseCoef = 0.0f;
    float attackBase = 0.0f, decayBase = 0.0f, releaseBase = 0.0f;
    float targetRatioA = 8.0f;
    float targetRatioDR = 2.0f;
    float sustainLevel = 0.5f;
    int stage = idleStage;
    float level = 0.0f;
    float output = 0.0f;
    float sampleRate = 44100.0f;
    float velocitySensitivity = 0.5f;
    float velocity = 1.0f;
};
