#pragma once

#include "host/HostInterface.h"
#include "window/MainPlugWindow.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

    /** The window's pictures at its default and at its smallest size, with arrange, when
        given, called at each size before its picture (to open a popup there, say); the
        window's size is restored afterwards. The waveform's pictures of the sample are read
        in full first, so that two pictures differ only where the states do.
    */
    struct Pictures
    {
        juce::Image atDefaultSize, atSmallestSize;
    };

    Pictures takePictures (const std::function<void()>& arrange = {});

    /** Writes the pictures as "<name>-720x620.png" and "<name>-300x200.png" into the pictures
        folder; a failure unless both files now hold them and neither is of one colour.
    */
    [[nodiscard]] static ::testing::AssertionResult writePictures (const juce::String& name, const Pictures& pictures);

    /** The window's pictures, taken now and written. */
    [[nodiscard]] ::testing::AssertionResult writePictures (const juce::String& name);

    /** The pictures of two states that should look different differ at both sizes. */
    [[nodiscard]] static ::testing::AssertionResult differ (const Pictures& one, const Pictures& other);

private:
    juce::TemporaryFile sampleFile { ".wav" };
    std::unique_ptr<HostInterface> instrument;
    MainPlugWindow* editor = nullptr;
    juce::AudioBuffer<float> audio;
};

/** The window's pictures in states that should each look different: each state's pictures
    are written, and must differ from those of every state before it.
*/
class DistinctPictures
{
public:
    explicit DistinctPictures (EditorRig& rigToPicture) : rig (rigToPicture) {}

    /** Takes the window's pictures now (EditorRig::takePictures) and writes them under the
        state's name.
    */
    [[nodiscard]] ::testing::AssertionResult add (const juce::String& name, const std::function<void()>& arrange = {});

private:
    EditorRig& rig;
    std::vector<std::pair<juce::String, EditorRig::Pictures>> taken;
};

/** Delivers messages until the condition holds (a thumbnail read on its thread, say); false
    after a generous time.
*/
bool waitUntil (const std::function<bool()>& condition, int patienceMs = 20000);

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
