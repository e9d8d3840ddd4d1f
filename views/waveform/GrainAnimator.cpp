/*
 * Turns grain events into sprites in a fixed pool, ages them on a timer and paints the living ones
 * as moving dots with a fading ring. addGrain fills a dead slot and starts the timer if it is
 * idle; each frame then runs advanceFrame, advanceBy and a repaint until no sprite is left. Both
 * loops stop at lastIndex, so it must not be lower than the highest living slot. The file's length
 * has to be set before grains arrive, because it converts between seconds, samples and fractions
 * of the file.
 */
#include "waveform/GrainAnimator.h"

#include <cmath>

namespace
{
    constexpr float shortestGrain = 0.0025f;   // of the file: shorter grains still show a while

    bool isUsable (double value) noexcept   { return std::isfinite (value); }
}

GrainAnimator::GrainAnimator()
    : sprites ((size_t) numSprites)
{
    setInterceptsMouseClicks (false, false);
    setPaintingIsUnclipped (true);
    spritePath.preallocateSpace (64);
    ringPath.preallocateSpace (128);
}

void GrainAnimator::setMaxSize (float size)
{
    if (std::isfinite (size))
        grainSize = juce::jlimit (1.0, 200.0, (double) size);
}

void GrainAnimator::setMaxShown (int count)
{
    spritesShown = juce::jlimit (0, numSprites, count);
}

void GrainAnimator::setShowGrains (bool shouldShow)
{
    showGrains = shouldShow;
}

void GrainAnimator::setSampleRateAndLength (double lengthInSeconds, double lengthInSamples)
{
    fileLength = isUsable (lengthInSeconds) ? juce::jmax (0.0, lengthInSeconds) : 0.0;
    fileSamples = isUsable (lengthInSamples) ? juce::jmax (0.0, lengthInSamples) : 0.0;
}

// The hue repeats every 5.5066 octaves and ignores the sign. Increment 440 gives hue 0, 880 gives
// 1 / 5.5066 = 0.18; increment 1 gives -8.84 / 5.5066 = -1.60, which the floor wraps to about
// 0.40.
juce::Colour GrainAnimator::colourForIncrement (double increment)
{
    // A quick log2 of |increment| / 440: exponent plus mantissa in [1, 2), less one.
    const auto r = (float) std::abs (increment) / 440.0f;
    int exponent = 0;
    const auto mantissa = std::frexp (r, &exponent);   // r = mantissa * 2^exponent, mantissa in [0.5, 1)
    const auto h = (exponent - 2 + 2.0f * mantissa) / 5.5066f;
    return juce::Colour::fromHSV (h - std::floor (h), 0.7f, 1.0f, 1.0f);
}

void GrainAnimator::addGrain (const GrainEvent& event)
{
    const auto& grain = event.grain;

    // The limit is held against the highest slot in use, not the number alive, so one long grain
    // in a high slot can keep new ones out while lower slots are free. A limit of 0 drops every
    // grain.
    if (lastIndex >= spritesShown || ! showGrains)
        return;

    // The engine's record comes from another thread: anything unusable is no grain.
    if (fileLength <= 0.0 || fileSamples <= 0.0 || grain.getTotalLength() == 0
         || ! isUsable (grain.position) || ! isUsable (grain.increment) || ! std::isfinite (grain.gain))
        return;

    const auto gain = juce::jlimit (0.0f, 1.0f, grain.gain);
    const auto n = (float) fileSamples;

    GrainSprite sprite;
    sprite.colour = colourForIncrement (grain.increment);
    sprite.y = juce::roundToInt ((1.0f - gain) * (float) getHeight());
    sprite.sizeFactor = gain * 0.8f + 0.2f;
    sprite.attack = (float) grain.attackLength / n;
    sprite.sustain = (float) grain.sustainLength / n;
    sprite.release = (float) grain.releaseLength / n;

    // With 441000 samples a grain of 441 covers 0.001 of the file, so its release becomes 0.0025;
    // over 10 seconds it then lives at least 25 ms, longer than one frame.
    if (sprite.attack + sprite.sustain + sprite.release < shortestGrain)
        sprite.release = shortestGrain;

    // The life is capped at one file length, so a grain longer than the file vanishes before its
    // envelope has ended.
    sprite.life = (float) juce::jmin ((double) (sprite.attack + sprite.sustain + sprite.release) * fileLength, fileLength);
    sprite.start = (float) (grain.position / fileSamples);
    sprite.speed = (float) grain.increment;
    sprite.age = 0.0f;

    // If all slots are alive, the sprite at lastIndex is overwritten.
    int index = lastIndex;

    for (int i = 0; i < numSprites; ++i)
    {
        if (! sprites[(size_t) i].isAlive())
        {
            index = i;
            break;
        }
    }

    sprites[(size_t) index] = sprite;

    if (! isTimerRunning())
    {
        // Without this the first frame would count the idle time since the timer stopped.
        lastFrameTime = Clock::current().now();
        startTimer (1000 / framesPerSecond);
    }

    lastIndex = juce::jmax (lastIndex, index);
}

// Age becomes a fraction of the file, scaled by the speed: in a 10 second file, age 0.5, speed 2
// and start 0.25 give 0.05 * 2 + 0.25 = 0.35. A negative speed moves the dot left.
double GrainAnimator::getDotPosition (const GrainSprite& sprite) const noexcept
{
    const auto u = fileLength > 0.0 ? sprite.age / fileLength : 0.0;
    return u * sprite.speed + sprite.start;
}

//==============================================================================
void GrainAnimator::timerCallback()
{
    advanceFrame();
}

void GrainAnimator::advanceFrame()
{
    const auto now = Clock::current().now();
    const auto elapsed = now - lastFrameTime;
    lastFrameTime = now;

    // After a pause the animation goes on from where it was, one frame later.
    advanceBy (elapsed > 2.0 * framesPerSecond || elapsed < 0.0 ? 1.0 / framesPerSecond : elapsed / 1000.0);
}

void GrainAnimator::advanceBy (double seconds)
{
    int highestAlive = -1;

    for (int i = 0; i <= lastIndex; ++i)
    {
        auto& sprite = sprites[(size_t) i];

        if (sprite.isAlive())
        {
            sprite.age += (float) seconds;

            if (sprite.isAlive())
                highestAlive = i;
        }
    }

    // Shrinking to the highest living slot shortens the loops and lets addGrain accept again. With
    // none alive it stays 0, and paint skips that dead slot.
    lastIndex = juce::jmax (0, highestAlive);

    if (highestAlive < 0)
        stopTimer();

    // Also needed when the last sprite has just died, to wipe it from the screen.
    repaint();
}

void GrainAnimator::paint (juce::Graphics& g)
{
    if (fileLength <= 0.0)
        return;

    const auto start = getZoomStart();
    const auto end = getZoomEnd();
    // Dots grow as the window narrows: the full file gives grainSize itself, a very small window
    // nearly 1.5 times that.
    const auto c = (0.5 - (end - start) * 0.5 + 1.0) * grainSize;

    for (int i = 0; i <= lastIndex; ++i)
    {
        const auto& sprite = sprites[(size_t) i];

        if (! sprite.isAlive())
            continue;

        const auto u = sprite.age / fileLength;
        const auto v = u * sprite.speed + sprite.start;

        if (v < start || v >= end)
            continue;

        const auto attackAndSustain = (double) sprite.attack + sprite.sustain;
        // The envelope rises over the attack, holds at 1 and falls over the release; the lower
        // bounds keep the divisions away from zero.
        const auto env = u > attackAndSustain
                           ? juce::jmax (0.001, 1.0 - (u - attackAndSustain) / juce::jmax ((double) sprite.release, 1.0e-9))
                           : juce::jmin (1.0, u / juce::jmax ((double) sprite.attack, 0.001));
        const auto m = sprite.life > 0.0f ? sprite.age / sprite.life : 1.0f;
        const auto y = (float) sprite.y;

        // By three quarters of the life the ring has grown to about 2 * c across and its alpha has
        // dropped from 0.7 to almost 0, so stopping here leaves no visible jump.
        if (m < 0.75f)
        {
            const auto f = (float) (m * 1.33 * c * 2.0);
            const auto x = (float) positionToX (sprite.start);
            const auto inset = (float) ((1.0 - env) * 3.0);

            ringPath.clear();
            // With the even-odd rule the inner ellipse cuts a hole. The rim is up to 3 pixels
            // thick and thins to nothing where the envelope reaches 1.
            ringPath.setUsingNonZeroWinding (false);
            ringPath.addEllipse (x - f / 2.0f, y - f / 2.0f, f, f);

            if (f > 2.0f * inset)
                ringPath.addEllipse (x - f / 2.0f + inset, y - f / 2.0f + inset, f - 2.0f * inset, f - 2.0f * inset);

            g.setColour (juce::Colours::white.withAlpha (juce::jlimit (0.0f, 1.0f, 0.7f - m * 1.33f * 0.7f)));
            g.fillPath (ringPath);
        }

        const auto d = (float) (env * c * sprite.sizeFactor);
        const auto x = (float) positionToX (v);

        spritePath.clear();
        spritePath.addEllipse (x - d / 2.0f, y - d / 2.0f, d, d);
        g.setColour (juce::Colours::black.withAlpha (0.3f));
        g.fillPath (spritePath, juce::AffineTransform::translation (0.0f, 2.0f));
        g.setColour (sprite.colour);
        g.fillPath (spritePath);
    }
}
