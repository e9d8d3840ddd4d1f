// The built plug-in, loaded through the VST host of the render program, opens its editor in a
// desktop window as a host does, with a sample in its first slot that a restored state names.
// The window is captured from the X server: it must show the editor and the sample's
// waveform; a click on "Setup", sent through the X server like a user's, must change it.

#include "PluginHost.h"
#include "PictureFiles.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace juce
{
    // The framework's own step of its message loop; hosts on Linux drive the loop with it.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace
{
    constexpr int defaultWidth = 720, defaultHeight = 620;

    /** A connection of our own to the X server, to read the window and to click in it. */
    struct XConnection
    {
        XConnection() : display (XOpenDisplay (nullptr)) {}
        ~XConnection()  { if (display != nullptr) XCloseDisplay (display); }

        juce::Image capture (::Window window) const
        {
            XWindowAttributes attributes;
            if (XGetWindowAttributes (display, window, &attributes) == 0)
                return {};

            auto* xImage = XGetImage (display, window, 0, 0, (unsigned) attributes.width, (unsigned) attributes.height,
                                      AllPlanes, ZPixmap);
            if (xImage == nullptr)
                return {};

            juce::Image image (juce::Image::RGB, attributes.width, attributes.height, false);

            for (int y = 0; y < attributes.height; ++y)
                for (int x = 0; x < attributes.width; ++x)
                    image.setPixelAt (x, y, juce::Colour ((juce::uint32) (XGetPixel (xImage, x, y) | 0xff000000)));

            XDestroyImage (xImage);
            return image;
        }

        void click (::Window window, int x, int y) const
        {
            int rootX = 0, rootY = 0;
            ::Window child;
            XTranslateCoordinates (display, window, DefaultRootWindow (display), x, y, &rootX, &rootY, &child);
            XTestFakeMotionEvent (display, -1, rootX, rootY, CurrentTime);
            XTestFakeButtonEvent (display, 1, True, CurrentTime);
            XTestFakeButtonEvent (display, 1, False, CurrentTime);
            XFlush (display);
        }

        Display* display;
    };

    /** Runs the host's message loop (which also runs the plug-in's, through its idle calls)
        until the condition holds; false when it did not within a generous time.
    */
    bool runUntil (const std::function<bool()>& condition, juce::uint32 patienceMs = 30000)
    {
        const auto deadline = juce::Time::getMillisecondCounter() + patienceMs;

        while (juce::Time::getMillisecondCounter() < deadline)
        {
            while (juce::dispatchNextMessageOnSystemQueue (true))
            {
            }

            if (condition())
                return true;

            juce::Thread::sleep (5);
        }

        return false;
    }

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

TEST (EditorWindow, OpensInADesktopWindowAndAnswersAClick)
{
    XConnection x;
    ASSERT_NE (x.display, nullptr) << "no X server to open the window on";

    juce::String error;
    auto plugin = PluginHost::load (juce::File (BRISKO_PLUGIN_FILE), 44100.0, 512, error);
    ASSERT_NE (plugin, nullptr) << error;

    juce::TemporaryFile sample (".wav");
    ASSERT_TRUE (writeSample (sample.getFile()));
    ASSERT_TRUE (restoreWithSample (*plugin, sample.getFile()));

    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);

    // The host's own window, which the plug-in's editor goes into.
    juce::Component hostWindow;
    hostWindow.setOpaque (true);
    hostWindow.setSize (editor->getWidth(), editor->getHeight());

    // Away from the corner where other tests on the same display open their small windows.
    hostWindow.setTopLeftPosition (520, 360);
    hostWindow.addAndMakeVisible (editor.get());
    hostWindow.addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar);
    hostWindow.setVisible (true);

    const auto handle = (::Window) (juce::pointer_sized_uint) hostWindow.getWindowHandle();
    ASSERT_NE (handle, 0u);

    // Places whose colour only the editor gives them: the window's margin, the waveform (where
    // the sample is silent, off the crosshair) and the handle column of the Modulators page.
    // The sample's loud start is drawn in the waveform's left part (x 14..240, y 57..258).
    const juce::Point<int> margin (6, 6), waveform (462, 95), modulators (183, 508);
    const juce::Rectangle<int> loudPart (30, 70, 150, 170);
    juce::Image perform;

    const auto showsEditor = runUntil ([&]
    {
        perform = x.capture (handle);
        return pixel (perform, margin) == juce::Colour (0xff202020)
            && pixel (perform, waveform) == juce::Colour (0xff0d0d0d)
            && pixel (perform, modulators) == juce::Colour (0xff303030)
            && countBandPixels (perform, loudPart) > loudPart.getWidth() * loudPart.getHeight() / 4;
    });

    ASSERT_TRUE (showsEditor) << "the window never showed the editor with its sample";
    EXPECT_TRUE (picture_files::write (perform, picture_files::folder().getChildFile ("window-perform.png")));
    EXPECT_EQ (perform.getWidth(), defaultWidth);
    EXPECT_EQ (perform.getHeight(), defaultHeight);
    EXPECT_EQ (editor->getWidth(), defaultWidth);

    // "Setup" sits right of "Perform" in the top bar: at 720 x 620, x 82..166, y 12..55. Other
    // tests on the same display may move the pointer between the move and the press: a click
    // that went astray changes nothing here, and is sent again.
    juce::Image setup;
    auto changed = false;

    for (int attempt = 0; attempt < 5 && ! changed; ++attempt)
    {
        x.click (handle, 124, 33);

        changed = runUntil ([&]
        {
            setup = x.capture (handle);
            return pixel (setup, modulators) != juce::Colour (0xff303030);
        }, 5000);
    }

    ASSERT_TRUE (changed) << "the click on Setup changed nothing";
    EXPECT_TRUE (picture_files::write (setup, picture_files::folder().getChildFile ("window-setup.png")));
    EXPECT_GT (countDifferentPixels (perform, setup), defaultWidth * defaultHeight / 20);
    EXPECT_EQ (pixel (setup, waveform), juce::Colour (0xff0d0d0d)) << "the waveform stays";

    plugin->editorBeingDeleted (editor.get());
    hostWindow.removeChildComponent (editor.get());
    editor.reset();
    hostWindow.removeFromDesktop();
    plugin.reset();
}
