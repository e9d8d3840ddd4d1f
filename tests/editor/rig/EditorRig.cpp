#include "rig/EditorRig.h"

#include "window/PluginFactory.h"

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
        juce::AudioBuffer<float> buffer (2, length);

        for (int i = 0; i < length; ++i)
        {
            const auto t = i / EditorRig::sampleRate;
            const auto envelope = std::exp (-5.0 * t) * std::min (1.0, t * 200.0);
            const auto value = (float) (envelope * (0.6 * std::sin (2.0 * juce::MathConstants<double>::pi * 220.0 * t)
                                                    + 0.25 * std::sin (2.0 * juce::MathConstants<double>::pi * 1870.0 * t)));
            buffer.setSample (0, i, value);
            buffer.setSample (1, i, 0.8f * value);
        }

        file.deleteFile();
        std::unique_ptr<juce::OutputStream> stream (file.createOutputStream());
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream.get(), EditorRig::sampleRate,
                                                                              2, 16, {}, 0));

        if (writer != nullptr)
        {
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
    jassert (editor == nullptr);
    editor = dynamic_cast<MainPlugWindow*> (instrument->createEditorIfNeeded());
    pumpMessages();
    return *editor;
}

void EditorRig::closeEditor()
{
    if (editor == nullptr)
        return;

    instrument->editorBeingDeleted (editor);
    delete editor;
    editor = nullptr;
}

void EditorRig::pumpMessages()
{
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
    audio.clear();
    instrument->processBlock (audio, midi);
}

void EditorRig::processBlock()
{
    juce::MidiBuffer none;
    processBlock (none);
}

juce::File EditorRig::getPicturesFolder()
{
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("pictures");
}

bool EditorRig::writePng (const juce::Image& image, const juce::File& file)
{
    if (! file.getParentDirectory().createDirectory())
        return false;

    // Written beside the target and moved into place whole, so a run beside this one never
    // reads a half-written picture.
    juce::TemporaryFile temporary (file);
    {
        juce::FileOutputStream stream (temporary.getFile());

        if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, stream))
            return false;
    }

    return temporary.overwriteTargetFileWithTemporary();
}

void EditorRig::writePictures (const juce::String& name)
{
    const auto previous = editor->getBounds();

    for (auto size : { juce::Point<int> (MainPlugWindow::defaultWidth, MainPlugWindow::defaultHeight),
                       juce::Point<int> (MainPlugWindow::minWidth, MainPlugWindow::minHeight) })
    {
        editor->setSize (size.x, size.y);
        const auto picture = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        writePng (picture, getPicturesFolder().getChildFile (name + "-" + juce::String (size.x) + "x"
                                                             + juce::String (size.y) + ".png"));
    }

    editor->setBounds (previous);
}

//==============================================================================
juce::MouseEvent mouseEventOn (juce::Component& component, juce::Point<float> position,
                               juce::ModifierKeys modifiers, int numberOfClicks, bool wasDragged)
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();

    return { source, position, modifiers, juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation, juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX, juce::MouseInputSource::defaultTiltY,
             &component, &component, now, position, now, numberOfClicks, wasDragged };
}

void clickComponent (juce::Component& component, juce::Point<float> position, juce::ModifierKeys modifiers,
                     int numberOfClicks)
{
    component.mouseDown (mouseEventOn (component, position, modifiers, numberOfClicks));
    component.mouseUp (mouseEventOn (component, position, modifiers, numberOfClicks));
}
