#pragma once

#include "clock/Clock.h"
#include "queues/QueueRecords.h"
#include "waveform/ZoomableXYComponent.h"

#include <vector>

/** The transparent layer over the waveform on which the grains that play now appear: each
    grain becomes a dot that travels through the file from its start at its playback speed,
    grows and shrinks with its envelope, and leaves a fading ring where it started. Sprites
    age on the animation timer, also while the layer is hidden, which runs only while one is
    alive.
*/
class GrainAnimator : public ZoomableXYComponent,
                      private ClockTimer
{
public:
    struct GrainSprite
    {
        float age = 1.0f;               // seconds since it was made
        float life = 0.0f;              // seconds it lives
        float start = 0.0f;             // fraction of the file
        float attack = 0.0f, sustain = 0.0f, release = 0.0f;   // fractions of the file
        float speed = 0.0f;             // the grain's increment
        float sizeFactor = 0.0f;
        int y = 0;
        juce::Colour colour { juce::Colours::white };

        bool isAlive() const noexcept   { return life > age; }
    };

    static constexpr int numSprites = 100;
    static constexpr int framesPerSecond = 60;

    GrainAnimator();

    /** A grain of the current slot, posted by the engine. Ignored while grains are not shown,
        while no file is shown, and for a grain without length or with values that are no
        numbers.
    */
    void addGrain (const GrainEvent& event);

    void setMaxSize (float size);
    void setMaxShown (int count);
    void setShowGrains (bool shouldShow);

    /** The shown file's length, in seconds and in samples. */
    void setSampleRateAndLength (double lengthInSeconds, double lengthInSamples);

    /** Ages every sprite by the time since the last frame (one frame after a long pause). */
    void advanceFrame();

    /** Ages every sprite by a step in seconds. */
    void advanceBy (double seconds);

    /** The colour of a grain playing at this increment. */
    static juce::Colour colourForIncrement (double increment);

    const std::vector<GrainSprite>& getSprites() const noexcept    { return sprites; }
    int getLastIndex() const noexcept                               { return lastIndex; }
    bool isAnimating() const noexcept                               { return isTimerRunning(); }

    /** Where a live sprite's dot is now, as a fraction of the file. */
    double getDotPosition (const GrainSprite& sprite) const noexcept;

    void paint (juce::Graphics&) override;

private:
    void timerCallback() override;

    std::vector<GrainSprite> sprites;
    double grainSize = 22.0;
    double lastFrameTime = 0.0;
    double fileLength = 0.0;
    double fileSamples = 0.0;
    int lastIndex = 0;
    int spritesShown = 40;
    bool showGrains = true;
    juce::Path spritePath, ringPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GrainAnimator)
};
