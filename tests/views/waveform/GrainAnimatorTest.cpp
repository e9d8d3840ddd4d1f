// The grain sprites: their colours, admission, ageing (by time, also while hidden), what they
// draw, and the grains of a playing voice arriving through the editor's queue.

#include "WaveformTestSupport.h"

#include "rig/ManualClock.h"

#include <gtest/gtest.h>

#include <limits>

using namespace waveform_test;

namespace
{
    // With a file of one second, a sample count divided by 44100 is both a time in seconds and a
    // fraction of the file, which keeps the numbers below short.
    constexpr double fileSeconds = 1.0, fileSamples = 44100.0;

    // The default grain is 4410 samples, a tenth of the file, played forwards at normal speed.
    GrainEvent grainAt (double position, double increment = 1.0, juce::uint32 length = 4410, float gain = 0.5f)
    {
        GrainEvent event;
        event.grain.position = position;
        event.grain.increment = increment;
        event.grain.counter = 0;
        event.grain.attackLength = length / 4;
        event.grain.sustainLength = length / 2;
        // The rest after two integer divisions, so the three parts add up to the length exactly:
        // 4410 gives 1102 + 2205 + 1103.
        event.grain.releaseLength = length - length / 4 - length / 2;
        event.grain.gain = gain;
        event.sampleRate = 44100.0;
        event.slot = 0;
        return event;
    }

    int aliveCount (const GrainAnimator& sprites)
    {
        int count = 0;

        for (auto& sprite : sprites.getSprites())
            count += sprite.isAlive() ? 1 : 0;

        return count;
    }

    // A sprite layer without an editor. The clock is declared before the sprites so that it exists
    // when they are built and is still there when they are destroyed.
    struct Layer
    {
        Layer()
        {
            // The height of 100 px turns gain into y directly: gain 0.75 lies at (1 - 0.75) * 100
            // = 25.
            sprites.setSize (400, 100);
            sprites.setSampleRateAndLength (fileSeconds, fileSamples);
        }

        ManualClock clock;
        GrainAnimator sprites;
    };
}

TEST (GrainAnimator, OctavesApartDifferInHueByAboutAFifth)
{
    struct Case { double increment, hue; };

    // One octave is a step of 0.1816 in hue, up or down from 0.3953, and direction does not count,
    // so -1 looks like 1. The tolerance is one degree, as colours kept in 8-bit channels do not
    // return a hue exactly.
    for (auto c : { Case { 1.0, 0.3953 }, Case { -1.0, 0.3953 }, Case { 2.0, 0.5769 }, Case { 0.5, 0.2137 } })
    {
        const auto colour = GrainAnimator::colourForIncrement (c.increment);
        EXPECT_NEAR (colour.getHue(), c.hue, 1.0 / 360.0) << c.increment;
        EXPECT_NEAR (colour.getSaturation(), 0.7f, 0.01f);
        EXPECT_EQ (colour.getAlpha(), 255);
    }
}

TEST (GrainAnimator, MakesASpriteOfAGrainAndIgnoresWhatIsNoGrain)
{
    Layer layer;
    auto& sprites = layer.sprites;

    // 11025 of 44100 samples is a start of 0.25, and 4410 is a life of 0.1; the increment sets the
    // speed and leaves the life alone.
    sprites.addGrain (grainAt (11025.0, 1.5, 4410, 0.75f));
    ASSERT_EQ (aliveCount (sprites), 1);
    const auto& made = sprites.getSprites()[0];
    EXPECT_FLOAT_EQ (made.start, 0.25f);
    EXPECT_FLOAT_EQ (made.speed, 1.5f);
    EXPECT_FLOAT_EQ (made.life, 0.1f);
    EXPECT_FLOAT_EQ (made.sizeFactor, 0.75f * 0.8f + 0.2f);
    EXPECT_EQ (made.y, 25);
    EXPECT_TRUE (sprites.isAnimating());

    // A grain shorter than a quarter of a percent of the file still shows that long.
    sprites.addGrain (grainAt (0.0, 1.0, 40));
    // The 40 samples split into 10, 20 and 10. Attack and sustain keep their length, while the
    // release, about 0.0002 of the file, is raised to 0.0025.
    EXPECT_NEAR (sprites.getSprites()[1].life, (10.0 + 20.0) / fileSamples + 0.0025, 1.0e-6);

    const auto nan = std::numeric_limits<double>::quiet_NaN();
    const auto inf = std::numeric_limits<double>::infinity();
    auto silent = grainAt (0.0);
    silent.grain.gain = (float) nan;
    auto noLength = grainAt (0.0);
    noLength.grain.attackLength = noLength.grain.sustainLength = noLength.grain.releaseLength = 0;

    // Each grain here has one bad field and is otherwise good, so each check has to work by
    // itself.
    for (auto hostile : { grainAt (nan), grainAt (0.0, inf), grainAt (0.0, nan), silent, noLength })
        sprites.addGrain (hostile);

    EXPECT_EQ (aliveCount (sprites), 2);

    // Without a file shown, or with grains not shown, nothing is made.
    sprites.setSampleRateAndLength (0.0, 0.0);
    sprites.addGrain (grainAt (0.0));
    sprites.setSampleRateAndLength (fileSeconds, -5.0);
    sprites.addGrain (grainAt (0.0));
    // The file is made valid again, so the last grain can be refused for no other reason than the
    // switch.
    sprites.setSampleRateAndLength (fileSeconds, fileSamples);
    sprites.setShowGrains (false);
    sprites.addGrain (grainAt (0.0));
    EXPECT_EQ (aliveCount (sprites), 2);
}

TEST (GrainAnimator, AdmitsUpToTheShownNumberUntilSomeDie)
{
    Layer layer;
    auto& sprites = layer.sprites;
    sprites.setMaxShown (40);

    // The first ten grains last 0.01 s and the others 1 s, so the step of 0.02 s below ends
    // exactly those ten.
    for (int i = 0; i < 60; ++i)
        sprites.addGrain (grainAt (100.0 * i, 1.0, i < 10 ? 441 : 44100));

    EXPECT_EQ (aliveCount (sprites), 41) << "indices 0 to 40";

    // The ten short ones die; the next grains take their places.
    sprites.advanceBy (0.02);
    EXPECT_EQ (aliveCount (sprites), 31);
    EXPECT_EQ (sprites.getLastIndex(), 40);
    // Ten places below are free, yet this grain is turned away: admission goes by the highest live
    // index, still 40, and not by how many are alive.
    sprites.addGrain (grainAt (0.0));
    EXPECT_EQ (aliveCount (sprites), 31) << "the highest live sprite is still at the limit";

    // Values from outside are kept to the pool.
    sprites.setMaxShown (100000);
    // Enough grains to fill the free places and run past the end of the pool, where the extra ones
    // must be dropped.
    for (int i = 0; i < 200; ++i)
        sprites.addGrain (grainAt (0.0));
    EXPECT_EQ (aliveCount (sprites), GrainAnimator::numSprites);
}

TEST (GrainAnimator, SpritesAgeByTimeAlsoWhileHiddenAndTheTimerStopsWithTheLast)
{
    Layer layer;
    auto& sprites = layer.sprites;
    sprites.setVisible (false);

    sprites.addGrain (grainAt (0.0, 1.0, 2205));    // 50 ms
    ASSERT_TRUE (sprites.isAnimating());
    const auto& first = sprites.getSprites()[0];

    // Hidden, never painted: the timer alone ages it away, frame by frame (16 ms at 60 a
    // second), by the time gone since the last frame.
    const auto frame = 1000 / GrainAnimator::framesPerSecond;
    // One millisecond short of a frame, so the timer must not have fired yet.
    layer.clock.advance (frame - 1);
    EXPECT_EQ (first.age, 0.0f);

    layer.clock.advance (1.0);
    EXPECT_FLOAT_EQ (first.age, 0.016f);

    layer.clock.advance (2 * frame);
    EXPECT_FLOAT_EQ (first.age, 0.048f);
    EXPECT_TRUE (first.isAlive());
    EXPECT_TRUE (sprites.isAnimating());

    // At 64 ms the age is past the 50 ms life; at 48 ms it was still short of it.
    layer.clock.advance (frame);
    EXPECT_EQ (aliveCount (sprites), 0);
    EXPECT_FALSE (sprites.isAnimating()) << "the timer stops with the last sprite";

    // The dot travels at the grain's speed: 2 s of file per second here.
    sprites.addGrain (grainAt (4410.0, 2.0, 44100));
    const auto& sprite = sprites.getSprites()[0];
    sprites.advanceBy (0.1);
    // The start is 4410 / 44100 = 0.1, and 0.1 s at speed 2 adds 0.2. The grain took place 0
    // again, which the dead sprite had left free.
    EXPECT_NEAR (sprites.getDotPosition (sprite), 0.1 + 0.2, 1.0e-6);
    sprites.addGrain (grainAt (4410.0, -1.0, 44100));
    sprites.advanceBy (0.05);
    // The first grain lives for a second and still holds place 0, so this one is at index 1.
    EXPECT_NEAR (sprites.getDotPosition (sprites.getSprites()[1]), 0.1 - 0.05, 1.0e-6) << "backwards";

    sprites.advanceBy (2.0);
    EXPECT_EQ (aliveCount (sprites), 0);
    EXPECT_FALSE (sprites.isAnimating());
}

TEST (GrainAnimator, DrawsTheDotWhereTheGrainPlaysAndOnlyInsideTheWindow)
{
    Layer layer;
    auto& sprites = layer.sprites;
    sprites.setMaxSize (24.0f);
    sprites.addGrain (grainAt (22050.0, 1.0, 44100, 1.0f));     // at the middle, at the top
    sprites.advanceBy (0.2);                                    // at full level, 0.7 of the way
    const auto colour = sprites.getSprites()[0].colour;

    // Paints into a fresh transparent image each time, so an alpha of 0 means that nothing was
    // drawn at that pixel.
    const auto picture = [&]
    {
        juce::Image image (juce::Image::ARGB, 400, 100, true);
        juce::Graphics g (image);
        sprites.paint (g);
        return image;
    };

    auto image = picture();
    EXPECT_EQ (image.getPixelAt (sprites.positionToX (0.7), 0), colour);
    EXPECT_EQ (image.getPixelAt (sprites.positionToX (0.3), 0).getAlpha(), 0);

    // Zoomed in the dot grows; outside the window it is not drawn but still ages.
    sprites.setZoomWindow (0.6, 0.8);
    image = picture();
    // In the window 0.6 to 0.8 the dot's centre, 0.7, is in the middle of the layer, and 12 px
    // beside it must still be inside the dot.
    EXPECT_EQ (image.getPixelAt (sprites.positionToX (0.7) + 12, 0), colour);

    sprites.setZoomWindow (0.0, 0.5);
    image = picture();

    // The dot was more than 12 px wide to one side when zoomed in, so looking at every fourth
    // pixel of the top row is fine enough to find one.
    for (int x = 0; x < 400; x += 4)
        EXPECT_NE (image.getPixelAt (x, 0), colour) << x;
}

// Runs the whole path: a note in the MIDI input, grains started while blocks are processed, and
// events that reach the sprites when the rig drains the queue.
TEST (GrainAnimator, GrainsOfAPlayingVoiceAppearAndDie)
{
    EditorRig rig;
    auto& window = rig.openEditor();
    auto& sprites = window.getWaveform().getGrainAnimator();
    ASSERT_GT (sprites.getWidth(), 0);

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 24, 0.9f), 0);
    rig.processBlock (midi);

    for (int block = 0; block < 20; ++block)
        rig.processBlock();

    rig.drain();
    ASSERT_GT (aliveCount (sprites), 0);

    // The random or modulated part of a start is not known here, so the test checks ranges: a
    // start inside the file and a life above zero.
    for (auto& sprite : sprites.getSprites())
    {
        if (sprite.isAlive())
        {
            EXPECT_GE (sprite.start, 0.0f);
            EXPECT_LE (sprite.start, 1.0f);
            EXPECT_GT (sprite.life, 0.0f);
        }
    }

    sprites.advanceBy (10.0);
    EXPECT_EQ (aliveCount (sprites), 0);
}
