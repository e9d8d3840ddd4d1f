/*
 * Connects the host to the synthesiser: it renders audio blocks, maps flat host parameter indices
 * to slots, and manages sample buffers, voices and the editor. Sound i of the synthesiser belongs
 * to slot i, which the lookups rely on. Parameter edits reach the sounds through queues emptied at
 * the start of a block, and display values go to the editor through queues of their own. Changes
 * to sample buffers happen while processing is suspended by a counted switch; changes to the voice
 * list happen under the synthesiser's lock.
 */
#include "host/HostInterface.h"

#include "host/EditorConnection.h"
#include "host/PluginIdentity.h"

#include <cmath>

namespace
{
    constexpr int initialVoiceCount = 16;
    // Used by getMaxGrainsPerVoice while there is no voice to ask, as for the first voices built
    // in the constructor.
    constexpr int defaultGrainsPerVoice = 300;
    // Index within a slot. The preview takes its level from it, and display updates post it for
    // every slot.
    constexpr int gainParameter = 14;
    // One control step per 64 samples, about 689 per second, until prepareToPlay supplies the real
    // rate.
    constexpr double defaultControlRate = 44100.0 / 64.0;
    constexpr double lowestLfoFrequency = 0.25;

    // Keeps a NaN or infinity reported by the host out of the tempo arithmetic.
    double finiteOrZero (double x) noexcept
    {
        return std::isfinite (x) ? x : 0.0;
    }

    juce::AudioPlayHead::CurrentPositionInfo resetPositionInfo()
    {
        juce::AudioPlayHead::CurrentPositionInfo info;
        info.resetToDefault();
        return info;
    }
}

//==============================================================================
HostInterface::HostInterface (EditorFactory factory, ControllerFactory controllerFactory)
    : juce::AudioProcessor (BusesProperties().withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                             .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      sampleTable (numSlots),
      presetManager (*this),
      toggleMode (*this),
      wavetables (std::make_unique<WavetableBank> (defaultControlRate, lowestLfoFrequency)),
      tempoInfo (resetPositionInfo()),
      editorFactory (std::move (factory))
{
    // Sounds are added in slot order, which is what lets getSound use the slot number as the
    // synthesiser's sound index.
    for (int slot = 0; slot < numSlots; ++slot)
    {
        auto* parameters = slotParameters.add (new SlotParameters (slot, parameterQueues, displayQueues));
        auto* sound = new BriskoSound (*soundSettingsList.get (slot), *parameters, wavetables.get());

        // The synthesiser shares ownership of the sound from here on, so it is not deleted by
        // hand.
        const juce::ScopedLock sl (synth.getLock());
        synth.addSound (sound);
    }

    setNumVoices (initialVoiceCount);
    synth.setNoteStealingEnabled (true);

    // Comes last, so the controllers are handed an object whose slots, sounds and voices already
    // exist.
    if (controllerFactory != nullptr)
        controllerSet = controllerFactory (*this);
}

HostInterface::~HostInterface()
{
    // Worker threads first: they call back into everything below.
    presetManager.stopThreads();
    // Voices and sounds were given pointers or references to the wavetables, queues and slot
    // parameters, so they go while those members still exist.
    synth.clearVoices();
    synth.clearSounds();
}

//==============================================================================
void HostInterface::prepareToPlay (double sampleRate, int)
{
    synth.setCurrentPlaybackSampleRate (sampleRate);
    // Keeps one control step per 64 samples at the new rate: 48000 Hz gives 750 steps per second.
    wavetables->setControlRate (sampleRate / 64.0);
    toggleMode.resetKeyboard();
}

void HostInterface::releaseResources()
{
    toggleMode.resetKeyboard();
}

void HostInterface::reset()
{
}

bool HostInterface::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto in = layouts.getMainInputChannels();
    const auto out = layouts.getMainOutputChannels();

    // Each entry is an input count followed by an output count, and the main buses must match one
    // pair exactly.
    for (auto& configuration : PluginIdentity::channelConfigurations)
        if (in == configuration[0] && out == configuration[1])
            return true;

    return false;
}

void HostInterface::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    const int numSamples = buffer.getNumSamples();

    // While suspended, the block is silent and its MIDI is dropped, and the parameter queues wait
    // until processing resumes.
    if (isProcessingSuspended())
    {
        buffer.clear();
        midiMessages.clear();
        return;
    }

    if (! buffer.hasBeenCleared())
        buffer.clear();

    // The preview overwrites samples, whereas JUCE synthesiser voices add to the buffer. It
    // therefore has to come after the clearing and before the synthesiser, or it would erase the
    // voices.
    renderPreview (buffer, numSamples);
    // The order matters: sendTempoToSounds uses the position read here, and the queues are emptied
    // before rendering so that edits are heard in this block.
    updatePlayHead();
    sendTempoToSounds();
    drainParameterQueues();

    // One flag is copied to both places in every rendered block, so the engine and the display
    // queues follow setEditorOpen.
    const int editorOpen = editorIsOpen.load() ? 1 : 0;
    engineEvents.editorOpen.exchange (editorOpen);
    displayQueues.editorOpen.exchange (editorOpen);

    const auto& blockMidi = toggleMode.processNextMidiBuffer (midiMessages, numSamples);
    synth.renderNextBlock (buffer, blockMidi, 0, numSamples);
    // The input events have been used, and emptying the buffer keeps them from being passed on as
    // MIDI output.
    midiMessages.clear();
}

void HostInterface::renderPreview (juce::AudioBuffer<float>& buffer, int numSamples)
{
    double position = previewPosition.load();

    // A negative position means the preview is stopped; written this way round, the test also
    // turns away a NaN.
    if (! (position >= 0.0))
        return;

    // The sample may be replaced under the synthesiser's lock: never wait for it here.
    const juce::ScopedTryLock sl (synth.getLock());

    // The position is left alone, so a preview that misses a block carries on from the same place
    // in the next one.
    if (! sl.isLocked())
        return;

    const int slot = currentSlot.load();
    auto* source = sampleTable.getLoadedBuffer (slot);
    auto* sound = getSound (slot);

    if (source == nullptr || sound == nullptr || source->getNumSamples() < 1 || ! (synth.getSampleRate() > 0.0))
        return;

    const int sourceLength = source->getNumSamples();
    // Source samples advanced per output sample: 44100 Hz material at a 48000 Hz output rate gives
    // 0.91875.
    const double step = source->getSampleRate() / synth.getSampleRate();

    // Limited before the conversion: audio at a very low rate leaves more samples than an int holds.
    const double samplesLeft = step > 0.0 && std::isfinite (step) ? (sourceLength - position) / step - 1.0 : 0.0;
    // With 44100 source samples, position 43650 and step 0.91875, 450 / 0.91875 - 1 is about
    // 488.8, so a block of 512 gets 488 samples. The next block finds less than one left and ends
    // the preview.
    const int count = (int) juce::jlimit (0.0, (double) numSamples, std::trunc (samplesLeft));

    if (count < 1)
    {
        previewPosition = -1.0;
        return;
    }

    // Scales the parameter's place in its range to 0 .. 1: for a range of 0 to 2, a value of 0.5
    // would give a gain of 0.25.
    const auto& gainParameterState = sound->parameters[(size_t) gainParameter];
    const float gain = (float) ((gainParameterState.get() - gainParameterState.min)
                                / (gainParameterState.max - gainParameterState.min));

    const float* left = source->getReadPointer (0);
    // A mono sample plays the same data on both sides.
    const float* right = source->getNumChannels() > 1 ? source->getReadPointer (1) : left;
    const int lastSample = sourceLength - 1;
    const bool stereoOut = buffer.getNumChannels() > 1;

    for (int i = 0; i < count; ++i)
    {
        // Linear interpolation: position 10.25 mixes 0.75 of sample 10 with 0.25 of sample 11. The
        // limits keep both reads inside the buffer, and at the end the last sample stands in for
        // its missing neighbour.
        const int k = juce::jlimit (0, lastSample, (int) position);
        const int next = juce::jmin (k + 1, lastSample);
        const float f = (float) (position - k);
        const float l = left[k] * (1.0f - f) + left[next] * f;
        const float r = right[k] * (1.0f - f) + right[next] * f;

        if (stereoOut)
        {
            buffer.setSample (0, i, l * gain);
            buffer.setSample (1, i, r * gain);
        }
        else if (buffer.getNumChannels() == 1)
        {
            // A mono output gets the average of the two sides.
            buffer.setSample (0, i, 0.5f * r * gain + 0.5f * l * gain);
        }

        position += step;
    }

    // Stored with its fraction, so the next block continues between samples without a jump.
    previewPosition = position;
}

void HostInterface::updatePlayHead()
{
    // Starts from defaults in each block, so a value the host stops reporting does not linger.
    // JUCE's defaults are 120 bpm and 4/4, which also apply when there is no play head.
    tempoInfo = resetPositionInfo();

    auto* playHead = getPlayHead();

    if (playHead == nullptr)
        return;

    const auto position = playHead->getPosition();

    if (! position.hasValue())
        return;

    // A missing value keeps its default, while a reported one that is not finite becomes 0. The
    // other optional fields follow the same pattern.
    if (auto bpm = position->getBpm())
        tempoInfo.bpm = finiteOrZero (*bpm);

    if (auto signature = position->getTimeSignature())
    {
        tempoInfo.timeSigNumerator = signature->numerator;
        tempoInfo.timeSigDenominator = signature->denominator;
    }

    if (auto seconds = position->getTimeInSeconds())
        tempoInfo.timeInSeconds = finiteOrZero (*seconds);

    if (auto samples = position->getTimeInSamples())
        tempoInfo.timeInSamples = *samples;

    if (auto ppq = position->getPpqPosition())
        tempoInfo.ppqPosition = finiteOrZero (*ppq);

    if (auto barStart = position->getPpqPositionOfLastBarStart())
        tempoInfo.ppqPositionOfLastBarStart = finiteOrZero (*barStart);

    if (auto loop = position->getLoopPoints())
    {
        tempoInfo.ppqLoopStart = finiteOrZero (loop->ppqStart);
        tempoInfo.ppqLoopEnd = finiteOrZero (loop->ppqEnd);
    }

    if (auto editStart = position->getEditOriginTime())
        tempoInfo.editOriginTime = finiteOrZero (*editStart);

    if (auto frameRate = position->getFrameRate())
        tempoInfo.frameRate = *frameRate;

    tempoInfo.isPlaying = position->getIsPlaying();
    tempoInfo.isRecording = position->getIsRecording();
    tempoInfo.isLooping = position->getIsLooping();
}

void HostInterface::sendTempoToSounds()
{
    // The default 120 bpm gives 2 beats per second.
    const double beatsPerSecond = tempoInfo.bpm / 60.0;
    const double elapsedBeats = beatsPerSecond * tempoInfo.timeInSeconds;
    double barPosition = 0.0;

    // Scales the distance from the last bar line by elapsed beats over ppq. At 120 bpm and 5 s, 10
    // beats have elapsed: ppq 10 with the bar at 8 gives 2, while ppq 20 with the bar at 18 gives
    // 2 / (20 / 10) = 1. If either divisor is zero the result stays 0.
    if (elapsedBeats != 0.0 && tempoInfo.ppqPosition != 0.0)
        barPosition = finiteOrZero ((tempoInfo.ppqPosition - tempoInfo.ppqPositionOfLastBarStart)
                                    / (tempoInfo.ppqPosition / elapsedBeats));

    for (int i = 0; i < synth.getNumSounds(); ++i)
        if (auto* sound = dynamic_cast<BriskoSound*> (synth.getSound (i).get()))
            sound->setTransport (beatsPerSecond, barPosition, tempoInfo.isPlaying);
}

void HostInterface::drainParameterQueues()
{
    // Records of an unknown slot were never written by us: skip them.
    ParameterChange change;
    // The three queues are emptied one after another, so the order between kinds of change is not
    // kept: plain values come first, then quanta, then steps.
    while (parameterQueues.parameterChanges.pop (change))
        if (auto* sound = getSound (change.slot))
            sound->applyParameterChange (change);

    // The swapped-out lists travel back through the ring, so nothing is freed here.
    while (parameterQueues.quantaChanges.pop (quantaScratch))
        if (auto* sound = getSound (quantaScratch.slot))
            sound->applyQuantaChange (quantaScratch);

    StepChange step;
    while (parameterQueues.stepChanges.pop (step))
        if (auto* sound = getSound (step.slot))
            sound->applyStepChange (step);
}

//==============================================================================
juce::AudioProcessorEditor* HostInterface::createEditor()
{
    // Settings are read before the factory runs, so the editor is built with the values just
    // loaded.
    globalSettings.load();

    auto* editor = editorFactory != nullptr ? editorFactory (*this) : nullptr;

    if (editor == nullptr)
        return nullptr;

    // Must be set before updateEditor, which posts the steps only while displayQueues.editorOpen
    // is non-zero.
    engineEvents.editorOpen = 1;
    displayQueues.editorOpen = 1;
    updateEditor (true, true);
    sendChangeMessage();
    return editor;
}

const juce::String HostInterface::getName() const
{
    return PluginIdentity::name;
}

double HostInterface::getTailLengthSeconds() const
{
    return PluginIdentity::tailSeconds;
}

void HostInterface::getStateInformation (juce::MemoryBlock& destData)
{
    presetManager.buildStateXml (destData, globalSettings.getEmbedAudioDaw());
}

void HostInterface::setStateInformation (const void* data, int sizeInBytes)
{
    presetManager.restoreState (data, sizeInBytes);
}

//==============================================================================
bool HostInterface::splitParameterIndex (int hostIndex, int& slot, int& parameter) const noexcept
{
    // A false result leaves slot and parameter unset; callers may read them only after true.
    if (hostIndex < 0 || hostIndex >= numSlots * numParametersPerSlot)
        return false;

    // Host indices run through one slot's parameters before the next slot starts. With 100 per
    // slot, index 214 would be slot 2, parameter 14.
    slot = hostIndex / numParametersPerSlot;
    parameter = hostIndex % numParametersPerSlot;
    return true;
}

int HostInterface::resolveSlot (int slot) const noexcept
{
    // Here -1 asks for the current slot, but as a result it means there is no such slot, so
    // callers check the result before indexing.
    if (slot == -1)
        return currentSlot.load();

    return juce::isPositiveAndBelow (slot, numSlots) ? slot : -1;
}

// JUCE marks these index-based parameter methods as deprecated, hence the silenced warnings.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

int HostInterface::getNumParameters()
{
    return numSlots * numParametersPerSlot;
}

const juce::String HostInterface::getParameterName (int index)
{
    int slot, parameter;
    // The conditional reads slot and parameter only after a successful split; an unknown index
    // gives an empty name.
    return splitParameterIndex (index, slot, parameter) ? slotParameters[slot]->getName (parameter) : juce::String();
}

const juce::String HostInterface::getParameterText (int index)
{
    int slot, parameter;
    return splitParameterIndex (index, slot, parameter) ? slotParameters[slot]->getValueText (parameter) : juce::String();
}

float HostInterface::getParameter (int index)
{
    int slot, parameter;
    return splitParameterIndex (index, slot, parameter) ? (float) slotParameters[slot]->getNormalisedValue (parameter) : 0.0f;
}

void HostInterface::setParameter (int index, float newValue)
{
    int slot, parameter;

    if (splitParameterIndex (index, slot, parameter))
        slotParameters[slot]->setNormalisedValue (parameter, newValue);
}

bool HostInterface::isParameterAutomatable (int index) const
{
    int slot, parameter;
    return splitParameterIndex (index, slot, parameter) && isAutomatableParameterNumber (parameter);
}

bool HostInterface::isMetaParameter (int) const
{
    return false;
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

bool HostInterface::isAutomatableParameterNumber (int parameter) noexcept
{
    // Numbers count within a slot, so the answer is the same for every slot. The gaps are
    // deliberate refusals here: 8 and 15 pass, but 14, the gain, does not.
    return (parameter >= 0 && parameter <= 8)
        || (parameter >= 15 && parameter <= 23)
        || parameter == 35 || parameter == 41
        || parameter == 61 || parameter == 62
        || parameter == 66 || parameter == 67
        || parameter == 71 || parameter == 72
        || (parameter >= 76 && parameter <= 83);
}

void HostInterface::setParameterValueNotifyingHost (int hostIndex, double plainValue)
{
    int slot, parameter;

    if (! splitParameterIndex (hostIndex, slot, parameter))
        return;

    // The host works with normalised values, so the plain value is converted once and the same
    // number is both applied and reported.
    const auto normalised = (float) slotParameters[slot]->plainToNormalised (parameter, plainValue);

    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    setParameter (hostIndex, normalised);
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE

    sendParamChangeMessageToListeners (hostIndex, normalised);
}

void HostInterface::setNormalisedValueNotifyingHost (int hostIndex, float normalised)
{
    int slot, parameter;

    // Rejected before the limiting, since a NaN would pass through jlimit unchanged.
    if (! std::isfinite (normalised) || ! splitParameterIndex (hostIndex, slot, parameter))
        return;

    // Out-of-range values are pulled in, so 1.2 is applied and reported as 1.0.
    normalised = juce::jlimit (0.0f, 1.0f, normalised);

    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    setParameter (hostIndex, normalised);
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE

    sendParamChangeMessageToListeners (hostIndex, normalised);
}

// The parameters are the framework's legacy ones, so gestures go through the index forms.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

void HostInterface::beginParameterGesture (int hostIndex)
{
    // The host is told only when the tracker accepts the opening; endParameterGesture asks it in
    // the same way, which keeps begin and end messages paired.
    if (gestures.open (hostIndex))
        beginParameterChangeGesture (hostIndex);
}

void HostInterface::endParameterGesture (int hostIndex)
{
    if (gestures.close (hostIndex))
        endParameterChangeGesture (hostIndex);
}

void HostInterface::endAllParameterGestures()
{
    // Ends whatever gestures the tracker still lists, so the host is not left with a parameter
    // held as touched.
    for (auto hostIndex : gestures.closeAll())
        endParameterChangeGesture (hostIndex);
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

//==============================================================================
SlotParameters* HostInterface::getSlotParameters (int slot)
{
    const int resolved = resolveSlot (slot);
    return resolved >= 0 ? slotParameters[resolved] : nullptr;
}

RouteList* HostInterface::getRouteList (int slot)
{
    // A bad slot resolves to -1, which getSound turns into null, so one check covers both cases.
    auto* sound = getSound (resolveSlot (slot));
    return sound != nullptr ? &sound->routes : nullptr;
}

WeakRefBuffer* HostInterface::getSampleBuffer (int slot)
{
    const int resolved = resolveSlot (slot);
    return resolved >= 0 ? sampleTable.getBuffer (resolved) : nullptr;
}

juce::String HostInterface::getSampleFilePath (int slot)
{
    const int resolved = resolveSlot (slot);
    return resolved >= 0 ? sampleTable.getPath (resolved) : juce::String();
}

BriskoSound* HostInterface::getSound (int slot)
{
    // Unlike the getters above, this does not read -1 as the current slot; it returns null for it.
    if (! juce::isPositiveAndBelow (slot, numSlots))
        return nullptr;

    return dynamic_cast<BriskoSound*> (synth.getSound (slot).get());
}

void HostInterface::setCurrentSlot (int slot)
{
    if (! juce::isPositiveAndBelow (slot, numSlots))
        return;

    // Set before updateEditor, which looks up the current slot to decide which parameters to post.
    currentSlot = slot;
    soundSettingsList.setCurrentSlot (slot);
    updateEditor (true, true);
}

//==============================================================================
void HostInterface::suspendProcessingCounted()
{
    const juce::ScopedLock sl (getCallbackLock());

    // fetch_add returns the old count, so just the outermost call switches processing off. The
    // callback lock holds the count and the switch together; otherwise a resume on another thread
    // could slip in between.
    if (suspensionCount.fetch_add (1) == 0)
        suspendProcessing (true);
}

void HostInterface::resumeProcessingCounted()
{
    const juce::ScopedLock sl (getCallbackLock());

    // Only the last matching call switches processing on: after two suspends the count goes 2, 1,
    // 0 and audio returns at 0. A resume without a suspend is ignored.
    if (suspensionCount.load() > 0 && suspensionCount.fetch_sub (1) == 1)
        suspendProcessing (false);
}

void HostInterface::refreshSlots (int first, int last)
{
    suspendProcessingCounted();

    // Both ends are limited to existing slots and last is raised to at least first, so at least
    // one slot is refreshed.
    first = juce::jlimit (0, numSlots - 1, first);
    last = juce::jlimit (first, numSlots - 1, last);

    for (int slot = first; slot <= last; ++slot)
    {
        // The table may hold another buffer for the slot now; its sound is pointed at that one
        // while no block renders.
        auto* buffer = sampleTable.getBuffer (slot);

        if (auto* sound = getSound (slot))
            sound->setSampleBuffer (buffer);

        if (slot == currentSlot.load())
        {
            // When the current slot is in the range, gains of all slots are posted, not just its
            // own.
            for (auto* parameters : slotParameters)
                parameters->postDisplayRange (gainParameter, gainParameter);

            sendChangeMessage();
        }
    }

    {
        // Grains begun on the earlier buffers are dropped before audio resumes, so they do not
        // carry on over the new ones.
        const juce::ScopedLock sl (synth.getLock());

        for (int i = 0; i < synth.getNumVoices(); ++i)
            if (auto* voice = dynamic_cast<BriskoVoice*> (synth.getVoice (i)))
                voice->clearGrains();
    }

    resumeProcessingCounted();
}

void HostInterface::refreshCurrentSlot()
{
    refreshSlots (currentSlot.load(), currentSlot.load());
}

void HostInterface::refreshAllSlots()
{
    refreshSlots (0, numSlots - 1);
}

void HostInterface::resetSlot (int slot)
{
    // A load that waits or runs writes every slot: a reset now would be half overwritten.
    if (! juce::isPositiveAndBelow (slot, numSlots) || presetManager.isLoading())
        return;

    slotParameters[slot]->reset();

    auto* sound = getSound (slot);

    if (sound != nullptr)
        sound->routes.clear();

    // The buffer may be in use by a voice: drop it only while no block renders.
    suspendProcessingCounted();

    // The sound lets go of the buffer before the table clears the slot and releases what was
    // dropped.
    if (sound != nullptr)
        sound->setSampleBuffer (nullptr);

    sampleTable.clearSlot (slot);
    sampleTable.releaseDroppedBuffers();
    resumeProcessingCounted();

    soundSettingsList.setDefaults (slot);

    // Resetting another slot needs no display update, as the editor's full parameter set is that
    // of the current slot.
    if (slot == currentSlot.load())
        updateEditor (true, true);
}

void HostInterface::clearAllSlots()
{
    // resetSlot makes this check too, but without it here the preset path would be cleared
    // although no slot had been reset.
    if (presetManager.isLoading())
        return;

    for (int slot = 0; slot < numSlots; ++slot)
        resetSlot (slot);

    presetManager.clearPresetPath();
}

void HostInterface::updateEditor (bool postCurrentSlot, bool postGainsAndBroadcast)
{
    if (postGainsAndBroadcast)
    {
        for (auto* parameters : slotParameters)
            parameters->postDisplayRange (gainParameter, gainParameter);

        sendChangeMessage();
    }

    if (postCurrentSlot)
    {
        // Only the current slot's parameters are posted in full; other slots contribute at most
        // their gain, above.
        auto* parameters = slotParameters[currentSlot.load()];
        parameters->postDisplayRange (0, numParametersPerSlot - 1);

        if (displayQueues.editorOpen.load() != 0)
            parameters->postStepsToGui();
    }
}

//==============================================================================
void HostInterface::setNumVoices (int count)
{
    count = juce::jmax (0, count);
    const int difference = count - synth.getNumVoices();

    // Voices go from the end of the list: from 16 to 10 removes indices 15 down to 10. The lock is
    // taken anew for each, so the audio thread can get in between.
    if (difference < 0)
    {
        for (int i = 0; i < -difference; ++i)
        {
            const juce::ScopedLock sl (synth.getLock());
            synth.removeVoice (synth.getNumVoices() - 1);
        }
    }
    else if (difference > 0)
    {
        // Read before the loop, so new voices take the grain limit of the first existing voice.
        const int grains = getMaxGrainsPerVoice();

        for (int i = 0; i < difference; ++i)
        {
            auto* voice = new BriskoVoice (engineEvents, wavetables.get());
            // The voice is built and sized before the lock is taken, which keeps that work from
            // holding up rendering; addVoice then hands ownership to the synthesiser.
            voice->setMaxGrains (grains);

            const juce::ScopedLock sl (synth.getLock());
            synth.addVoice (voice);
        }
    }
}

void HostInterface::setMaxGrainsPerVoice (int count)
{
    // One hold of the lock: the voice list cannot change under the loop.
    const juce::ScopedLock sl (synth.getLock());

    for (int i = 0; i < synth.getNumVoices(); ++i)
        if (auto* voice = dynamic_cast<BriskoVoice*> (synth.getVoice (i)))
            voice->setMaxGrains (count);
}

int HostInterface::getMaxGrainsPerVoice()
{
    const juce::ScopedLock sl (synth.getLock());

    // The first voice speaks for the rest, as setMaxGrainsPerVoice gives them one common limit.
    // The lock is re-entrant, so a caller already holding it may ask too.
    if (auto* voice = dynamic_cast<BriskoVoice*> (synth.getVoice (0)))
        return voice->getMaxGrains();

    return defaultGrainsPerVoice;
}

void HostInterface::setStatusMessage (const juce::String& text, juce::Colour colour)
{
    // Other threads never wait for the message thread: their texts are shown from there.
    if (! juce::MessageManager::existsAndIsCurrentThread())
    {
        presetManager.postStatus (text, colour);
        return;
    }

    // With no editor open, or one without this interface, the text is dropped.
    if (auto* editor = dynamic_cast<EditorConnection*> (getActiveEditor()))
        editor->showStatusMessage (text, colour);
}

void HostInterface::setPreviewPlaying (bool shouldPlay)
{
    // Starting rewinds to the first sample, even when a preview is already running; the negative
    // value is what renderPreview reads as stopped.
    previewPosition = shouldPlay ? 0.0 : -1.0;
}

void HostInterface::setEditorOpen (bool isOpen)
{
    // processBlock copies this flag into the other two; setting them here as well makes the change
    // count even while no blocks are being rendered.
    editorIsOpen = isOpen;
    engineEvents.editorOpen = isOpen ? 1 : 0;
    displayQueues.editorOpen = isOpen ? 1 : 0;
}
