// The built plug-in, loaded through the VST host of the render program, opens its editor in a
// desktop window as a host does. The window is captured from the X server: it must show the
// editor; a click on "Setup", sent through the X server like a user's, must change it.

#include "PluginHost.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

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

    void writePicture (const juce::Image& image, const juce::String& name)
    {
        const auto file = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                              .getSiblingFile ("pictures").getChildFile (name);
        file.getParentDirectory().createDirectory();
        juce::TemporaryFile temporary (file);
        {
            juce::FileOutputStream stream (temporary.getFile());
            ASSERT_TRUE (stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream));
        }
        temporary.overwriteTargetFileWithTemporary();
    }
}

TEST (EditorWindow, OpensInADesktopWindowAndAnswersAClick)
{
    XConnection x;
    ASSERT_NE (x.display, nullptr) << "no X server to open the window on";

    juce::String error;
    auto plugin = PluginHost::load (juce::File (BRISKO_PLUGIN_FILE), 44100.0, 512, error);
    ASSERT_NE (plugin, nullptr) << error;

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

    // Places whose colour only the editor gives them: the window's margin, the waveform and
    // the handle column of the Modulators page.
    const juce::Point<int> margin (6, 6), waveform (360, 150), modulators (183, 508);
    juce::Image perform;

    const auto showsEditor = runUntil ([&]
    {
        perform = x.capture (handle);
        return pixel (perform, margin) == juce::Colour (0xff202020)
            && pixel (perform, waveform) == juce::Colour (0xff0d0d0d)
            && pixel (perform, modulators) == juce::Colour (0xff303030);
    });

    ASSERT_TRUE (showsEditor) << "the window never showed the editor";
    writePicture (perform, "window-perform.png");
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
    writePicture (setup, "window-setup.png");
    EXPECT_GT (countDifferentPixels (perform, setup), defaultWidth * defaultHeight / 20);
    EXPECT_EQ (pixel (setup, waveform), juce::Colour (0xff0d0d0d)) << "the waveform stays";

    plugin->editorBeingDeleted (editor.get());
    hostWindow.removeChildComponent (editor.get());
    editor.reset();
    hostWindow.removeFromDesktop();
    plugin.reset();
}
