// The waveform display's layout and states, and its picture with a sample made here, locks,
// routes and grain sprites, for a person to look at (pictures/perform-waveform-*.png and
// pictures/waveform-panel-*.png beside the test program).

#include "WaveformTestSupport.h"

#include "controllers/ControllerSet.h"
#include "controllers/ParameterEdits.h"
#include "modulation/RouteList.h"

#include "PictureFiles.h"

#include <gtest/gtest.h>

#include <random>

using namespace waveform_test;

namespace
{
    /** Two bars of a small groove: a plucked bass, a noise snare, ticking hats and a chord. */
    juce::AudioBuffer<float> groove()
    {
        // Sizes below are truncated sample counts at this rate. Beats start 0.25 s (11025 samples)
        // apart, so eight of them fill the two seconds, 88200 samples.
        const double rate = 44100.0;
        const int length = (int) (2.0 * rate);
        juce::AudioBuffer<float> audio (2, length);
        audio.clear();
        // The fixed seed makes the generator give the same sequence on every run, so the noise in
        // the picture does not vary from run to run.
        std::minstd_rand noise (7);
        std::uniform_real_distribution<float> white (-1.0f, 1.0f);
        const auto twoPi = juce::MathConstants<double>::twoPi;

        // Mixes a voice into what is already there and cuts it at the end of the buffer. The voice
        // gets the time in seconds from its own start, not from the start of the groove, so each
        // decay begins at full strength.
        const auto add = [&] (int start, int count, const std::function<float (double)>& voice)
        {
            // The voice is called once for each channel. The tonal voices give both channels the
            // same value, while the noisy ones draw a new random number on each call and so differ
            // between left and right.
            for (int i = 0; i < count && start + i < length; ++i)
                for (int c = 0; c < 2; ++c)
                    audio.addSample (c, start + i, voice (i / rate));
        };

        for (int beat = 0; beat < 8; ++beat)
        {
            const int at = (int) (beat * 0.25 * rate);
            const double bass[] = { 55.0, 55.0, 65.4, 49.0 };
            // The four notes repeat after four beats. Each lasts 0.24 s of the 0.25 s beat, which
            // leaves a short gap before the next one.
            add (at, (int) (0.24 * rate), [&] (double t) { return (float) (0.55 * std::exp (-6.0 * t) * std::sin (twoPi * bass[beat % 4] * t)); });

            // The snare falls on the odd beats: 0.25, 0.75, 1.25 and 1.75 s.
            if (beat % 2 == 1)
                add (at, (int) (0.18 * rate), [&] (double t) { return (float) (0.4 * std::exp (-18.0 * t)) * white (noise); });

            // The hat sits halfway between two beats, 5512 samples after the beat (5512.5
            // truncated), and lasts 30 ms.
            add (at + (int) (0.125 * rate), (int) (0.03 * rate), [&] (double t)
            {
                return (float) (0.2 * std::exp (-120.0 * t)) * white (noise) * (float) std::sin (twoPi * 7000.0 * t);
            });
        }

        // Three sines enter together at one second. The factor t * 20 ramps them up over the first
        // 50 ms, so the chord starts without a click, and it ends at 1.9 s, inside the buffer.
        add ((int) (1.0 * rate), (int) (0.9 * rate), [&] (double t)
        {
            return (float) (0.12 * std::min (1.0, t * 20.0) * std::exp (-2.0 * t)
                            * (std::sin (twoPi * 440.0 * t) + std::sin (twoPi * 554.4 * t) + std::sin (twoPi * 659.3 * t)));
        });

        return audio;
    }
}

// Checks exact child bounds at a large and a small size. Some parts scale with the display and
// others do not: the zoom strip is about a fifth of each dimension and stays 8 pixels from the
// right and bottom edges, while the load controls keep 195 x 22 and start 200 pixels from the
// right edge (696 - 200 = 496, 276 - 200 = 76).
TEST (WaveformDisplay, LaysOutItsChildrenInProportion)
{
    using Rect = juce::Rectangle<int>;
    struct Layout { int w, h; Rect crosshair, choice, strip, load, locate, resave; };

    for (auto l : { Layout { 696, 205, { 2, 2, 692, 201 }, { 230, 68, 236, 69 }, { 549, 156, 139, 41 }, { 496, 5, 195, 22 },
                             { 305, 87, 86, 30 }, { 263, 124, 170, 18 } },
                    // Small: the question keeps a readable size, the missing file's buttons go to
                    // the bottom left.
                    Layout { 276, 66, { 2, 2, 272, 62 }, { 28, 3, 220, 60 }, { 213, 45, 55, 13 }, { 76, 5, 195, 22 },
                             { 8, 40, 86, 20 }, { 100, 40, 107, 20 } } })
    {
        SCOPED_TRACE (juce::String (l.w) + " x " + juce::String (l.h));
        // The display is built without an editor or processor, so the layout has to follow from
        // setSize alone.
        WaveformDisplay display;
        display.setSize (l.w, l.h);

        EXPECT_EQ (display.getBackground().getBounds(), Rect (0, 0, l.w, l.h));
        // The crosshair, the position locks and the grain animator share one rectangle, the
        // display less 2 pixels on each side. They must stay equal, or the same position in the
        // sample would be drawn at different places.
        EXPECT_EQ (display.getXyControls().getBounds(), l.crosshair);
        EXPECT_EQ (display.getPositionLocks().getBounds(), l.crosshair);
        EXPECT_EQ (display.getGrainAnimator().getBounds(), l.crosshair);
        EXPECT_EQ (display.getLoadChoice().getBounds(), l.choice);
        EXPECT_EQ (display.getZoomStrip().getBounds(), l.strip);
        EXPECT_EQ (display.getLoadControls().getBounds(), l.load);
        EXPECT_EQ (display.getLocateButton().getBounds(), l.locate);
        EXPECT_EQ (display.getResaveToggle().getBounds(), l.resave);
    }
}

TEST (WaveformDisplay, AnEmptySlotShowsTheHintAndNoCrosshair)
{
    EditorRig rig;
    auto& window = rig.openEditor();
    auto& display = window.getWaveform();

    rig.processor().setCurrentSlot (3);
    // Delivers the processor's pending change message at once, so the display has followed the
    // slot change before the checks below.
    rig.processor().dispatchPendingMessages();

    EXPECT_EQ (display.getFilePath(), juce::String());
    EXPECT_FALSE (display.getXyControls().isVisible());
    EXPECT_FALSE (display.getLocateButton().isVisible());
    EXPECT_EQ (display.getLoadControls().getFileNameLabel().getText(), juce::String());

    const auto picture = display.createComponentSnapshot (display.getLocalBounds());
    // Counts bright pixels, leaving out the right 220 columns. The load controls start 200 pixels
    // from the right edge, so their buttons cannot pass for the hint.
    int hint = 0;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth() - 220; ++x)
            hint += picture.getPixelAt (x, y).getBrightness() > 0.2f ? 1 : 0;

    EXPECT_GT (hint, 100) << "the hint text";

    // Back on the slot with audio: the crosshair is in front of the picture again.
    rig.processor().setCurrentSlot (0);
    rig.processor().dispatchPendingMessages();
    EXPECT_TRUE (display.getXyControls().isVisible());
    EXPECT_EQ (display.getLoadControls().getFileNameLabel().getText(), rig.getSampleFile().getFileName());
}

TEST (WaveformDisplay, PictureWithASampleLocksRoutesAndGrains)
{
    EditorRig rig;
    auto& window = rig.openEditor();
    auto& display = window.getWaveform();
    auto& processor = rig.processor();

    juce::TemporaryFile sample ("groove.wav");
    ASSERT_TRUE (writeAudio (sample.getFile(), groove()));
    ControllerSet::of (processor)->waveformDisplayController->loadChosenFiles ({ sample.getFile() }, 0);
    processor.dispatchPendingMessages();

    // Both thumbnails read the file in the background. Fully loaded alone is not enough to wait
    // for, because it can already be true of the rig's own half-second sample; a length above 1.9
    // s can only be the two-second groove.
    auto& background = display.getBackground().getThumbnail();
    auto& strip = display.getZoomStrip().getThumbnail();
    ASSERT_TRUE (waitUntil ([&] { return background.isFullyLoaded() && strip.isFullyLoaded() && background.getTotalLength() > 1.9; }));

    // Locks, a route on each axis, Position, Amp and the looper.
    processor.getSlotParameters (0)->setQuanta (0, { 0.125, 0.375, 0.5, 0.8125 }, {});
    ModRoute amp;
    amp.modulator = ModSourceId::lfo1;
    amp.target = 1;
    amp.IntensityHi = -0.25f;
    processor.getRouteList (0)->addRoute (amp);
    editParameterOnce (processor, 0, 0.375f);
    editParameterOnce (processor, 1, 0.6f);
    editParameterValueOnce (processor, 2, 0.012);     // a grain every 12 ms, for a busy picture
    processor.sendChangeMessage();
    processor.dispatchPendingMessages();
    rig.drain();
    window.showModulationRanges (ModSourceId::lfo1);
    window.getSlotTabs().getTab (2).triggerClick();
    EditorRig::pumpMessages();

    // Taken after the locks, routes and parameter edits are in place, so that the comparison
    // further down is not satisfied by the set-up alone.
    const auto beforeTheNote = display.createComponentSnapshot (display.getLocalBounds());

    // Grains of a played note, caught mid-flight.
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 24, 1.0f), 0);
    rig.processBlock (midi);

    // Of 48 blocks every fourth drains the messages and moves the animation on by four blocks of
    // time: 12 steps of 4 blocks, the same span as the audio. The animator is stepped by hand so
    // that the result does not hang on a timer.
    for (int block = 0; block < 48; ++block)
    {
        rig.processBlock();

        if (block % 4 == 0)
        {
            rig.drain();
            display.getGrainAnimator().advanceBy (4 * EditorRig::blockSize / EditorRig::sampleRate);
        }
    }

    const auto& sprites = display.getGrainAnimator().getSprites();
    // Without a living sprite the pictures would show no grains at all, so the test stops here
    // rather than write them.
    ASSERT_TRUE (std::any_of (sprites.begin(), sprites.end(), [] (auto& sprite) { return sprite.isAlive(); }));

    EXPECT_TRUE (picture_files::differ (display.createComponentSnapshot (display.getLocalBounds()), beforeTheNote))
        << "the note's grains change the picture";
    EXPECT_TRUE (rig.writePictures ("perform-waveform"));

    for (auto size : { juce::Point<int> (MainPlugWindow::defaultWidth, MainPlugWindow::defaultHeight),
                       juce::Point<int> (MainPlugWindow::minWidth, MainPlugWindow::minHeight) })
    {
        window.setSize (size.x, size.y);
        // The display's own size goes into the name, so the pictures of the two window sizes do
        // not overwrite each other.
        const auto name = "waveform-panel-" + juce::String (display.getWidth()) + "x" + juce::String (display.getHeight()) + ".png";
        EXPECT_TRUE (picture_files::write (display.createComponentSnapshot (display.getLocalBounds()),
                                           picture_files::folder().getChildFile (name)));
    }
}
