/*
 * Runs each envelope segment as the recursion level = coef * level + base, which approaches a
 * target lying beyond the segment's end. The setters turn times, ratios and the sustain level into
 * these coefficient pairs, and step() applies the pair of the current stage and moves on once the
 * end is crossed. The level carries over from stage to stage, so a release or a new attack
 * continues from wherever it stands.
 */
#include "modulation/Envelope.h"

#include <algorithm>
#include <cmath>

Envelope::Envelope() noexcept
    : attackRate (0.1 * 44100.0),
      decayRate (0.3 * 44100.0),
      releaseRate (44100.0)
{
    updateAttack();
    updateDecay();
    updateRelease();
}

double Envelope::coefficient (double steps, double targetRatio) noexcept
{
    // The factor shrinks the distance to the target from 1 + ratio to ratio in the given steps.
    // With ratio 8 the attack heads for 9, so rising from 0 to 1 takes the distance from 9 to 8.
    // The lower limit on steps avoids a division by zero; a time of 0 gives a factor of
    // practically 0, and the segment ends in one step.
    return std::exp (-std::log ((1.0 + targetRatio) / targetRatio) / std::max (steps, 1.0e-5));
}

void Envelope::updateAttack() noexcept
{
    attackCoef = coefficient (attackRate, targetRatioA);
    attackBase = (1.0 + targetRatioA) * (1.0 - attackCoef);
}

void Envelope::updateDecay() noexcept
{
    decayCoef = coefficient (decayRate, targetRatioDR);
    // The target lies targetRatioDR below sustain, while the coefficient is timed for a full fall
    // from 1 to 0. With sustain 0.5 and ratio 2 the distance only goes from 2.5 to 2, which takes
    // about 55% of the decay time.
    decayBase = (sustainLevel - targetRatioDR) * (1.0 - decayCoef);
}

void Envelope::updateRelease() noexcept
{
    releaseCoef = coefficient (releaseRate, targetRatioDR);
    releaseBase = -targetRatioDR * (1.0 - releaseCoef);
}

float Envelope::step() noexcept
{
    switch (stage)
    {
        case attackStage:
            level = attackCoef * level + attackBase;

            if (level >= 1.0)
            {
                // The target is above 1, so the last step usually overshoots and is cut back to
                // the peak.
                level = 1.0;
                stage = decayStage;
            }
            break;

        case decayStage:
            level = decayCoef * level + decayBase;

            if (sustainLevel >= level)
            {
                level = sustainLevel;
                stage = sustainStage;
            }
            break;

        case releaseStage:
            level = releaseCoef * level + releaseBase;

            if (level <= 0.0)
            {
                level = 0.0;
                output = 0.0f;
                stage = idleStage;
            }
            break;

        default:
            break;
    }

    // Sensitivity blends between full level and velocity: at 0.5, a velocity of 0.5 gives 0.25 +
    // 0.5 = 0.75 of the level.
    output = (velocitySensitivity * velocity + (1.0f - velocitySensitivity)) * (float) level;
    return output;
}

void Envelope::writeGains (float* gains, int numSamples) noexcept
{
    int i = 0;

    for (; i < numSamples && (stage == attackStage || stage == decayStage || stage == releaseStage); ++i)
        gains[i] = step();

    // Sustain and idle hold their level: every further step gives the same gain.
    if (i < numSamples)
        std::fill (gains + i, gains + numSamples, step());
}

void Envelope::setAttackTime (double seconds) noexcept
{
    if (std::isfinite (seconds))
    {
        attackRate = seconds * sampleRate;
        updateAttack();
    }
}

void Envelope::setDecayTime (double seconds) noexcept
{
    if (std::isfinite (seconds))
    {
        decayRate = seconds * sampleRate;
        updateDecay();
    }
}

void Envelope::setReleaseTime (double seconds) noexcept
{
    if (std::isfinite (seconds))
    {
        releaseRate = seconds * sampleRate;
        updateRelease();
    }
}

void Envelope::setSustainLevel (double newLevel) noexcept
{
    if (std::isfinite (newLevel))
    {
        sustainLevel = (float) newLevel;
        // The coefficient does not depend on sustain, so only the base is renewed.
        decayBase = (sustainLevel - targetRatioDR) * (1.0 - decayCoef);
    }
}

void Envelope::setVelocitySensitivity (double sensitivity) noexcept
{
    if (std::isfinite (sensitivity))
        velocitySensitivity = (float) sensitivity;
}

void Envelope::setTargetRatioA (double ratio) noexcept
{
    if (std::isfinite (ratio))
    {
        // A ratio of 0 would divide by zero in coefficient().
        targetRatioA = std::max (ratio, 1.0e-9);
        updateAttack();
    }
}

void Envelope::setTargetRatioDR (double ratio) noexcept
{
    if (std::isfinite (ratio))
    {
        targetRatioDR = std::max (ratio, 1.0e-9);
        updateDecay();
        updateRelease();
    }
}

void Envelope::setSampleRate (double newRate) noexcept
{
    // Written as a negated test so that NaN is rejected too.
    if (! (newRate > 0.0 && std::isfinite (newRate)) || newRate == sampleRate)
        return;

    const auto ratio = newRate / sampleRate;
    sampleRate = newRate;

    // The rates are step counts, so they scale with the sample rate: 0.1 s is 4410 steps at 44100
    // and 9600 at 96000.
    attackRate *= ratio;
    updateAttack();
    decayRate *= ratio;
    updateDecay();
    releaseRate *= ratio;
    updateRelease();
}

void Envelope::copySettings (const Envelope& source) noexcept
{
    // The assignment below copies every field, so the running state is saved here and put back; a
    // new running field needs the same treatment.
    const auto ownStage = stage;
    const auto ownLevel = level;
    const auto ownOutput = output;
    const auto ownVelocity = velocity;

    *this = source;

    stage = ownStage;
    level = ownLevel;
    output = ownOutput;
    velocity = ownVelocity;
}

void Envelope::noteOn (float noteVelocity) noexcept
{
    velocity = noteVelocity;
    stage = attackStage;
}

void Envelope::stop() noexcept
{
    stage = idleStage;
    level = 0.0;
    output = 0.0f;
}
