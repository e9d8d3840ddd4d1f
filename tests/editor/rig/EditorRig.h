#pragma once

#include "host/HostInterface.h"
#include "window/MainPlugWindow.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

/** The editor's test rig: a real instrument, made as the plug-in makes it, with audio in
    slot 1 and a few routes, and its real editor window.

    Nothing runs the message loop in the tests: pumpMessages() delivers what is pending (the
    asynchronous clicks and change messages), drain() runs the window's 33 ms tick once.
*/
class EditorRig
{
public:
    /** The instrument, prepared to play, with the audio and the routes; no editor yet. */
    EditorRig();
    ~EditorRig();

    HostInterface& processor() const noexcept       { return *instrument; }

    /** Opens the editor as a host does (the processor reloads the settings first) and
        delivers the messages its opening sent.
    */
    MainPlugWindow& openEditor();

    /** Closes the editor as a host does. */
    void closeEditor();

    MainPlugWindow& window() const                  { return *editor; }
    bool hasEditor() const noexcept                 { return editor != nullptr; }

    /** Delivers every message now pending (clicks, change messages, timers that fired). */
    static void pumpMessages();

    /** One tick of the window's queue drain. */
    void drain();

    /** One block of audio, with these MIDI events. */
    void processBlock (juce::MidiBuffer& midi);
    void processBlock();

    /** The sample in slot 1 (0.5 s of a decaying tone) and the routes that the rig adds. */
    static constexpr double sampleRate = 44100.0;
    static constexpr int blockSize = 512;
    juce::File getSampleFile() const;

    /** Writes the window's picture at its default and at its smallest size, named
        "<name>-720x620.png" and "<name>-300x200.png", into the pictures folder beside the
        test program. The window's size is restored afterwards.
    */
    void writePictures (const juce::String& name);

    /** The pictures folder beside the test program. */
    static juce::File getPicturesFolder();

    /** Writes the image as a PNG, whole or not at all; false when it could not be written. */
    static bool writePng (const juce::Image& image, const juce::File& file);

private:
    juce::TemporaryFile sampleFile { ".wav" };
    std::unique_ptr<HostInterface> instrument;
    MainPlugWindow* editor = nullptr;
    juce::AudioBuffer<float> audio;
};

/** The first component of that type and name among the descendants of root, or null. */
template <typename ComponentType>
ComponentType* findChildNamed (juce::Component& root, const juce::String& name)
{
    for (auto* child : root.getChildren())
    {
        if (auto* match = dynamic_cast<ComponentType*> (child); match != nullptr && child->getName() == name)
            return match;

        if (auto* deeper = findChildNamed<ComponentType> (*child, name))
            return deeper;
    }

    return nullptr;
}

/** Sends a synthetic mouse press and release (a click) on a component, with the modifiers
    and the number of clicks given, at a point in its own coordinates.
*/
void clickComponent (juce::Component& component, juce::Point<float> position,
                     juce::ModifierKeys modifiers = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                     int numberOfClicks = 1);

/** A synthetic mouse event on a component, for handlers called directly. */
juce::MouseEvent mouseEventOn (juce::Component& component, juce::Point<float> position,
                               juce::ModifierKeys modifiers, int numberOfClicks = 1, bool wasDragged = false);
