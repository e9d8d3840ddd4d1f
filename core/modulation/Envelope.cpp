#include "modulation/Envelope.h"

#include <cmath>

Envelope::Envelope() noexcept
    : attackRate (0.1f * 44100.0f),
      decayRate (0.3f * 44100.0f),
      releaseRate (44100.0f)
{
    updateAttack();
    updateDecay();
    updateRelease();
}

float Envelope::coefficient (float steps, float targetRatio) noexcept
{
    return (float) std::exp (-std::log ((1.0f + targetRatio) / targetRatio) / std::max (steps, 1.0e-5f));
}

void Envelope::updateAttack() noexcept
{
    attackCoef = coefficient (attackRate, targetRatioA);
    attackBase = (1.0f + targetRatioA) * (1.0f - attackCoef);
}

void Envelope::updateDecay() noexcept
{
    decayCoef = coefficient (decayRate, targetRatioDR);
    decayBase = (sustainLevel - targetRatioDR) * (1.0f - decayCoef);
}

void Envelope::updateRelease() noexcept
{
    releaseCoef = coefficient (releaseRate, targetRatioDR);
    releaseBase = -targetRatioDR * (1.0f - releaseCoef);
}

float Envelope::step() noexcept
{
    switch (stage)
    {
        case attackStage:
            level = attackCoef * level + attackBase;

            if (level >= 1.0f)
            {
                level = 1.0f;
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

            if (level <= 0.0f)
            {
                level = 0.0f;
                output = 0.0f;
                stage = idleStage;
            }
            break;

        default:
            break;
    }

    output = (velocitySensitivity * velocity + (1.0f - velocitySensitivity)) * level;
    return output;
}

void Envelope::process (float* left, float* right, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const auto gain = step();
        left[i] *= gain;

        if (right != nullptr)
            right[i] *= gain;
    }
}

void Envelope::setAttackTime (double seconds) noexcept
{
    if (std::isfinite (seconds))
    {
        attackRate = (float) seconds * sampleRate;
        updateAttack();
    }
}

void Envelope::setDecayTime (double seconds) noexcept
{
    if (std::isfinite (seconds))
    {
        decayRate = (float) seconds * sampleRate;
        updateDecay();
    }
}

void Envelope::setReleaseTime (double seconds) noexcept
{
    if (std::isfinite (seconds))
    {
        releaseRate = (float) seconds * sampleRate;
        updateRelease();
    }
}

void Envelope::setSustainLevel (double newLevel) noexcept
{
    if (std::isfinite (newLevel))
    {
        sustainLevel = (float) newLevel;
        decayBase = (sustainLevel - targetRatioDR) * (1.0f - decayCoef);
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
        targetRatioA = std::max ((float) ratio, 1.0e-9f);
        updateAttack();
    }
}

void Envelope::setTargetRatioDR (double ratio) noexcept
{
    if (std::isfinite (ratio))
    {
        targetRatioDR = std::max ((float) ratio, 1.0e-9f);
        updateDecay();
        updateRelease();
    }
}

void Envelope::setSampleRate (double newRate) noexcept
{
    const auto rate = (float) newRate;

    if (! (rate > 0.0f && std::isfinite (rate)) || rate == sampleRate)
        return;

    const auto ratio = rate / sampleRate;
    sampleRate = rate;

    attackRate *= ratio;
    updateAttack();
    decayRate *= ratio;
    updateDecay();
    releaseRate *= ratio;
    updateRelease();
}

void Envelope::copySettings (const Envelope& source) noexcept
{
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
    level = 0.0f;
    output = 0.0f;
}
