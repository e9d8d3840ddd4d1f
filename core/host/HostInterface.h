#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "engine/BriskoSynth.h"
#include "host/EditorControllers.h"
#include "host/ParameterGestures.h"
#include "state/GlobalSettings.h"
#include "state/PresetManager.h"
#include "slots/SampleTable.h"
#include "state/SlotClipboard.h"
#include "parameters/SlotParameters.h"
#include "slots/SoundSettingsList.h"
#include "queues/ThreadQueues.h"
#include "engine/ToggleModeState.h"
#include "modulation/WavetableBank.h"

#include <atomic>
#include <functional>
#include <memory>

class RouteList;

// The plug-in processor: owns the eight slots, the synthesiser, the settings, the preset
// manager and every queue between the threads, and answers the host.
class HostInterface : public juce::AudioProcessor,
                      public juce::ChangeBroadcaster
{
public:
    static constexpr int numParametersPerSlot = 85;

    // Build the editor and its controllers; the processor itself knows no editor classes.
    using EditorFactory = std::function<juce::AudioProcessorEditor* (HostInterface&)>;
    using ControllerFactory = std::function<std::unique_ptr<EditorControllers> (HostInterface&)>;

    explicit HostInterface (EditorFactory editorFactory = {}, ControllerFactory controllerFactory = {});
    ~HostInterface() override;

    //==============================================================================
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void reset() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using juce::AudioProcessor::processBlock;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override                         { return true; }

    const juce::String getName() const override;
    bool acceptsMidi() const override                       { return true; }
    bool producesMidi() const override                      { return false; }
    bool isMidiEffect() const override                      { return false; }
    double getTailLengthSeconds() const override;

    int getNumPrograms() override                           { return 0; }
    int getCurrentProgram() override                        { return 0; }
    void setCurrentProgram (int) override                   {}
    const juce::String getProgramName (int) override        { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    // The host sees the eight slots' parameters as one flat list of 680.
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    int getNumParameters() override;
    const juce::String getParameterName (int index) override;
    const juce::String getParameterText (int index) override;
    float getParameter (int index) override;
    void setParameter (int index, float newValue) override;
    bool isParameterAutomatable (int index) const override;
    bool isMetaParameter (int index) const override;
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE

    static bool isAutomatableParameterNumber (int parameter) noexcept;

    //==============================================================================
    // Sets a parameter from a plain value and tells the host.
    void setParameterValueNotifyingHost (int hostIndex, double plainValue);

    // The editor's way to the host: a knob position limited to 0..1 (not a number is no
    // change), and change gestures that reach the host once each and always get their end.
    void setNormalisedValueNotifyingHost (int hostIndex, float normalised);
    void beginParameterGesture (int hostIndex);
    void endParameterGesture (int hostIndex);
    void endAllParameterGestures();
    bool isParameterGestureOpen (int hostIndex) const noexcept  { return gestures.isOpen (hostIndex); }

    // The editor's controllers (null when the processor was built without them).
    EditorControllers* getEditorControllers() const noexcept    { return controllerSet.get(); }

    SlotParameters* getSlotParameters (int slot);
    RouteList* getRouteList (int slot);
    WeakRefBuffer* getSampleBuffer (int slot);
    juce::String getSampleFilePath (int slot);
    BriskoSound* getSound (int slot);

    int getCurrentSlot() const noexcept                     { return currentSlot.load(); }
    void setCurrentSlot (int slot);
    int getNumSlots() const noexcept                        { return numSlots; }

    void refreshSlots (int first, int last);
    void refreshCurrentSlot();
    void refreshAllSlots();
    // Both do nothing while a preset load waits or runs.
    void resetSlot (int slot);
    void clearAllSlots();
    void updateEditor (bool postCurrentSlot, bool postGainsAndBroadcast);

    void setNumVoices (int count);
    void setMaxGrainsPerVoice (int count);
    int getMaxGrainsPerVoice();

    void setStatusMessage (const juce::String& text, juce::Colour colour);
    void setPreviewPlaying (bool shouldPlay);
    bool isPreviewPlaying() const noexcept                  { return previewPosition.load() >= 0.0; }

    // The editor sets this while it exists; the audio thread reads it every block.
    void setEditorOpen (bool isOpen);

    // Suspension is counted, so nested suspensions (a refresh inside a preset load) do not
    // resume processing early. A suspended block produces silence.
    void suspendProcessingCounted();
    void resumeProcessingCounted();
    bool isProcessingSuspended() const noexcept             { return suspensionCount.load() > 0; }

    // Members reached directly by the editor, the controllers and the preset threads.
    const int numSlots = 8;
    juce::OwnedArray<SlotParameters> slotParameters;
    SampleTable sampleTable;
    SoundSettingsList soundSettingsList;
    GlobalSettings globalSettings;
    PresetManager presetManager;
    SlotClipboard clipboard { presetManager };
    ToggleModeState toggleMode;
    EngineEventQueues engineEvents;
    DisplayQueues displayQueues;
    ParameterQueues parameterQueues;
    std::unique_ptr<WavetableBank> wavetables;   // outlives the synthesiser that reads it
    BriskoSynth synth;

private:
    // Destroyed before the synthesiser and everything the controllers reach.
    std::unique_ptr<EditorControllers> controllerSet;

    void renderPreview (juce::AudioBuffer<float>& buffer, int numSamples);
    void updatePlayHead();
    void sendTempoToSounds();
    void drainParameterQueues();
    bool splitParameterIndex (int hostIndex, int& slot, int& parameter) const noexcept;
    int resolveSlot (int slot) const noexcept;

    std::atomic<int> currentSlot { 0 };
    std::atomic<double> previewPosition { -1.0 };
    std::atomic<int> suspensionCount { 0 };
    std::atomic<bool> editorIsOpen { false };
    juce::AudioPlayHead::CurrentPositionInfo tempoInfo;
    QuantaChange quantaScratch;
    EditorFactory editorFactory;
    ParameterGestures gestures { numSlots * numParametersPerSlot };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HostInterface)
};
