/*
 * Builds a playable instrument around a generated sample, opens and closes its editor in the order
 * a host would, and takes pictures of it for comparison. Since no message loop runs, clicks and
 * change messages take effect when pumpMessages() is called, and waitUntil() repeats that call for
 * work finishing on other threads. Pictures flow from takePictures() to differ() and
 * writePictures(), and DistinctPictures::add() chains the three. The editor is a raw pointer owned
 * by the rig and must be gone before the instrument is.
 */
#include "rig/EditorRig.h"

#include "window/PluginFactory.h"

#include "PictureFiles.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>

namespace juce
{
    // The framework's own step of its message loop (its plug-in clients drive the loop with it).
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace
{
    void writeSample (const juce::File& file)
    {
        // Half a second of a decaying two-partial tone, so that a picture shows a shape.
        const int length = (int) (0.5 * EditorRig::sampleRate);
        // At 44100 Hz this is 22050 frames in two channels.
        juce::AudioBuffer<float> buffer (2, length);

        for (int i = 0; i < length; ++i)
        {
            const auto t = i / EditorRig::sampleRate;
            // Rises linearly over the first 5 ms (t * 200 reaches 1 at 0.005 s) to avoid a click,
            // and decays to about 0.08 at the end.
            const auto envelope = std::exp (-5.0 * t) * std::min (1.0, t * 200.0);
            // The partials' amplitudes add up to 0.85 at most, so the 16-bit file doesn't clip.
            const auto value = (float) (envelope * (0.6 * std::sin (2.0 * juce::MathConstants<double>::pi * 220.0 * t)
                                                    + 0.25 * std::sin (2.0 * juce::MathConstants<double>::pi * 1870.0 * t)));
            buffer.setSample (0, i, value);
            // The right channel is quieter, so the two channels can be told apart.
            buffer.setSample (1, i, 0.8f * value);
        }

        // An output stream on an existing file appends to it, so old contents have to go first.
        file.deleteFile();
        std::unique_ptr<juce::OutputStream> stream (file.createOutputStream());
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream.get(), EditorRig::sampleRate,
                                                                              2, 16, {}, 0));

        if (writer != nullptr)
        {
            // A writer that was created owns the stream and deletes it, so it is let go here to
            // avoid a double delete. When no writer was made, the stream is still ours and is
            // freed on return.
            stream.release();
            writer->writeFromAudioSampleBuffer (buffer, 0, length);
        }
    }

    ModRoute route (int modulator, int target, float intensity)
    {
        ModRoute r;
        r.modulator = modulator;
        r.target = target;
        r.IntensityHi = intensity;
        return r;
    }
}

EditorRig::EditorRig()
    : instrument (createInstrument()),
      audio (2, blockSize)
{
    // The file has to exist before slot 0 is given its path and refreshed below.
    writeSample (getSampleFile());

    instrument->setRateAndBufferSizeDetails (sampleRate, blockSize);
    instrument->prepareToPlay (sampleRate, blockSize);

    instrument->sampleTable.setPath (0, getSampleFile().getFullPathName());
    instrument->refreshSlots (0, 0);

    auto& routes = *instrument->getRouteList (0);
    routes.addRoute (route (ModSourceId::lfo1, 0, 0.3f));
    routes.addRoute (route (ModSourceId::env1, 3, -0.2f));
    routes.addRoute (route (ModSourceId::macro1, 6, 0.5f));
}

EditorRig::~EditorRig()
{
    // The editor refers to the instrument, so it goes first. Messages still queued are then
    // delivered while the instrument is alive to receive them.
    closeEditor();
    pumpMessages();
    instrument.reset();
}

juce::File EditorRig::getSampleFile() const
{
    return sampleFile.getFile();
}

MainPlugWindow& EditorRig::openEditor()
{
    // One editor at a time: call closeEditor() before opening another. The reference returned is
    // valid until then.
    jassert (editor == nullptr);
    editor = dynamic_cast<MainPlugWindow*> (instrument->createEditorIfNeeded());
    pumpMessages();
    return *editor;
}

void EditorRig::closeEditor()
{
    // Does nothing without an editor, so the destructor can call it after a test has closed the
    // window itself.
    if (editor == nullptr)
        return;

    // The processor must forget its active editor before the delete; JUCE asserts this in the
    // editor's destructor.
    instrument->editorBeingDeleted (editor);
    delete editor;
    editor = nullptr;
}

void EditorRig::pumpMessages()
{
    // Passing true makes the call return false on an empty queue instead of waiting. Messages
    // posted by the handlers meanwhile are delivered too.
    while (juce::dispatchNextMessageOnSystemQueue (true))
    {
    }
}

void EditorRig::drain()
{
    editor->timerCallback();
}

void EditorRig::processBlock (juce::MidiBuffer& midi)
{
    // The buffer is reused, so without this the last block's output would come back as input.
    audio.clear();
    instrument->processBlock (audio, midi);
}

void EditorRig::processBlock()
{
    juce::MidiBuffer none;
    processBlock (none);
}

EditorRig::Pictures EditorRig::takePictures (const std::function<void()>& arrange)
{
    // The thumbnails read the sample on a thread of their own.
    auto& waveform = editor->getWaveform();

    // A timeout marks the test as failed, but the pictures are still taken.
    if (! waitUntil ([&waveform] { return waveform.getBackground().getThumbnail().isFullyLoaded()
                                          && waveform.getZoomStrip().getThumbnail().isFullyLoaded(); }))
        ADD_FAILURE() << "the waveform never finished reading the sample";

    const auto previous = editor->getBounds();

    const auto takeAt = [&] (int width, int height)
    {
        editor->setSize (width, height);

        // Runs after the resize, so whatever it opens is placed for the size being pictured.
        if (arrange)
            arrange();

        // At a scale of 1 the image has the window's own size in pixels, which writePictures()
        // puts into the file name.
        return editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
    };

    Pictures pictures;
    pictures.atDefaultSize = takeAt (MainPlugWindow::defaultWidth, MainPlugWindow::defaultHeight);
    pictures.atSmallestSize = takeAt (MainPlugWindow::minWidth, MainPlugWindow::minHeight);

    editor->setBounds (previous);
    return pictures;
}

::testing::AssertionResult EditorRig::writePictures (const juce::String& name, const Pictures& pictures)
{
    for (auto* picture : { &pictures.atDefaultSize, &pictures.atSmallestSize })
    {
        const auto file = picture_files::folder().getChildFile (name + "-" + juce::String (picture->getWidth()) + "x"
                                                                + juce::String (picture->getHeight()) + ".png");

        // Stops at the first failure, so the smaller picture isn't written when the default one
        // fails.
        if (auto written = picture_files::write (*picture, file); ! written)
            return written;
    }

    return ::testing::AssertionSuccess();
}

::testing::AssertionResult EditorRig::writePictures (const juce::String& name)
{
    return writePictures (name, takePictures());
}

::testing::AssertionResult EditorRig::differ (const Pictures& one, const Pictures& other)
{
    if (auto atDefault = picture_files::differ (one.atDefaultSize, other.atDefaultSize); ! atDefault)
        return atDefault << " (at the default size)";

    if (auto atSmallest = picture_files::differ (one.atSmallestSize, other.atSmallestSize); ! atSmallest)
        return atSmallest << " (at the smallest size)";

    return ::testing::AssertionSuccess();
}

::testing::AssertionResult DistinctPictures::add (const juce::String& name, const std::function<void()>& arrange)
{
    const auto pictures = rig.takePictures (arrange);

    // Compares with each state kept so far. One that looks like an earlier state is neither kept
    // nor written, and the failure names both.
    for (auto& [otherName, other] : taken)
        if (auto unlike = EditorRig::differ (pictures, other); ! unlike)
            return unlike << ": " << name << " and " << otherName;

    taken.push_back ({ name, pictures });
    return EditorRig::writePictures (name, pictures);
}

//==============================================================================
bool waitUntil (const std::function<bool()>& condition, int patienceMs)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) patienceMs;

    // The condition is tested before the deadline, so one that already holds returns true without
    // delivering a message.
    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() > deadline)
            return false;

        EditorRig::pumpMessages();
        // Leaves the processor to the threads being waited for.
        juce::Thread::sleep (1);
    }

    return true;
}

juce::MouseEvent mouseEventOn (juce::Component& component, juce::Point<float> position,
                               juce::ModifierKeys modifiers, int numberOfClicks, bool wasDragged)
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();

    // The press position and time equal the event's own, so the drag distance is zero; a handler
    // learns of a drag through wasDragged alone.
    return { source, position, modifiers, juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation, juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX, juce::MouseInputSource::defaultTiltY,
             &component, &component, now, position, now, numberOfClicks, wasDragged };
}

void clickComponent (juce::Component& component, juce::Point<float> position, juce::ModifierKeys modifiers,
                     int numberOfClicks)
{
    // Calls the handlers directly, without hit testing, so a covered component gets the click too.
    component.mouseDown (mouseEventOn (component, position, modifiers, numberOfClicks));
    component.mouseUp (mouseEventOn (component, position, modifiers, numberOfClicks));
}
