// The built plug-in, loaded through the VST host of the render program, opens its editor in a
// desktop window as a host does, with a sample in its first slot that a restored state names.
// The window is captured from the X server: it must show the editor and the sample's
// waveform; a click on "Setup", sent through the X server like a user's, must change it.

#include "HostedEditor.h"
#include "PictureFiles.h"
#include "RealPointer.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
    // A size that fits a screen of 800 x 600, stored for the editor to open at.
    constexpr int editorWidth = 720, editorHeight = 560;

    juce::Colour pixel (const juce::Image& image, juce::Point<int> where)
    {
        return image.isValid() ? image.getPixelAt (where.x, where.y) : juce::Colour();
    }

    int countDifferentPixels (const juce::Image& a, const juce::Image& b)
    {
        int count = 0;

        for (int y = 0; y < juce::jmin (a.getHeight(), b.getHeight()); ++y)
            for (int x = 0; x < juce::jmin (a.getWidth(), b.getWidth()); ++x)
                count += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;

        return count;
    }

    /** A loud tone over the first third of a second's audio, silence after it. */
    bool writeSample (const juce::File& file)
    {
        juce::AudioBuffer<float> audio (1, 44100);
        audio.clear();

        for (int i = 0; i < 14700; ++i)
            audio.setSample (0, i, 0.8f * (float) std::sin (juce::MathConstants<double>::twoPi * 220.0 * i / 44100.0));

        auto stream = std::make_unique<juce::FileOutputStream> (file);
        std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (stream.get(), 44100.0, 1, 16, {}, 0));

        if (writer == nullptr)
            return false;

        stream.release();
        return writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }

    /** The plug-in's state with slot 1 naming the file, restored as a host restores it. */
    bool restoreWithSample (juce::AudioPluginInstance& plugin, const juce::File& sample)
    {
        // The plug-in's own chunk, not the host's preset wrapping of it.
        juce::MemoryBlock state;

        if (! juce::VSTPluginFormat::getChunkData (&plugin, state, false))
            return false;

        auto document = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
        auto* slot = document != nullptr ? document->getChildByName ("sound0") : nullptr;

        if (slot == nullptr)
            return false;

        slot->setAttribute ("file", sample.getFullPathName());
        juce::MemoryBlock changed;
        juce::AudioProcessor::copyXmlToBinary (*document, changed);
        return juce::VSTPluginFormat::setChunkData (&plugin, changed.getData(), (int) changed.getSize(), false);
    }

    /** Pixels of the waveform's bands in an area of the picture. */
    int countBandPixels (const juce::Image& image, juce::Rectangle<int> area)
    {
        int count = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                count += image.getPixelAt (x, y).getBrightness() > 0.2f ? 1 : 0;

        return count;
    }
}

TEST (EditorWindowOnScreen, OpensInADesktopWindowAndAnswersAClick)
{
    RealPointer pointer;
    ASSERT_TRUE (pointer.isAvailable()) << "no X server with XTest to open the window on";

    const auto place = pointer.placeInScreen ({ editorWidth, editorHeight });
    ASSERT_TRUE (place.has_value()) << "the screen (" << pointer.getScreenArea().getWidth() << " x "
                                    << pointer.getScreenArea().getHeight() << ") cannot hold the editor's window of " << editorWidth << " x " << editorHeight;

    ASSERT_GE (pointer.getScreenDepth(), 24) << "the screen's colours are too few to tell the editor's apart";

    ASSERT_TRUE (HostedEditor::storeEditorSize ({ editorWidth, editorHeight }));

    HostedEditor host;
    ASSERT_TRUE (host.isLoaded()) << host.getError();

    juce::TemporaryFile sample (".wav");
    ASSERT_TRUE (writeSample (sample.getFile()));
    ASSERT_TRUE (restoreWithSample (host.getPlugin(), sample.getFile()));

    host.open (*place);
    ASSERT_TRUE (host.isOpen());
    auto& window = host.getWindow();

    // Places whose colour only the editor gives them: the window's margin, the waveform (where
    // the sample is silent, off the crosshair) and the handle column of the Modulators page.
    // The sample's loud start is drawn in the waveform's left part.
    const juce::Point<int> margin (6, 6), waveform (462, 95), modulators (183, 458);
    const juce::Rectangle<int> loudPart (30, 70, 150, 150);
    juce::Image perform;

    const auto showsEditor = runMessageLoopUntil ([&]
    {
        perform = pointer.capture (window);
        return pixel (perform, margin) == juce::Colour (0xff202020)
            && pixel (perform, waveform) == juce::Colour (0xff0d0d0d)
            && pixel (perform, modulators) == juce::Colour (0xff303030)
            && countBandPixels (perform, loudPart) > loudPart.getWidth() * loudPart.getHeight() / 4;
    }, 30000);

    ASSERT_TRUE (showsEditor) << "the window never showed the editor with its sample";
    EXPECT_TRUE (picture_files::write (perform, picture_files::folder().getChildFile ("window-perform.png")));
    EXPECT_EQ (perform.getWidth(), editorWidth);
    EXPECT_EQ (perform.getHeight(), editorHeight);
    EXPECT_EQ (host.getEditorSize(), juce::Point<int> (editorWidth, editorHeight)) << "the stored size";

    // "Setup" sits right of "Perform" in the top bar: x 82..166, y 12..51.
    pointer.moveTo (window.getScreenPosition() + juce::Point<int> (124, 31));
    pointer.press (1);
    pointer.release (1);

    juce::Image setup;

    const auto changed = runMessageLoopUntil ([&]
    {
        setup = pointer.capture (window);
        return pixel (setup, modulators) != juce::Colour (0xff303030);
    });

    ASSERT_TRUE (changed) << "the click on Setup changed nothing";
    EXPECT_TRUE (picture_files::write (setup, picture_files::folder().getChildFile ("window-setup.png")));
    EXPECT_GT (countDifferentPixels (perform, setup), editorWidth * editorHeight / 20);
    EXPECT_EQ (pixel (setup, waveform), juce::Colour (0xff0d0d0d)) << "the waveform stays";
}
