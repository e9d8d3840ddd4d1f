/*
 * Declares the editor window, which is both the framework's editor component and the receiver of
 * the processor's status messages.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "host/EditorConnection.h"

class HostInterface;
class DisplayQueues;
class EngineEventQueues;

// The instrument's editor window.
class MainPlugWindow : public juce::AudioProcessorEditor,
                       public EditorConnection
{
public:
    MainPlugWindow (HostInterface& processor, DisplayQueues& displayQueues, EngineEventQueues& engineEvents);
    ~MainPlugWindow() override;

    void paint (juce::Graphics& g) override;
    void showStatusMessage (const juce::String& text, juce::Colour colour) override;

private:
    // Must outlive the window, whose destructor still calls it.
    HostInterface& processor;
    // Kept between calls because paint may run again at any time.
    juce::String statusText;
    juce::Colour statusColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainPlugWindow)
};
