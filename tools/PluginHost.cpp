/*
 * Loads a VST 2 library through JUCE and works on it at two levels. Loading and playing go through
 * the AudioPluginInstance, while the identity and the state chunk go straight to the effect
 * record, which findEffect fetches anew for each call. The state document is decoded from the
 * chunk, and an edited document is only returned, not put back into the plug-in. Rendering lends
 * the plug-in a play head that lives no longer than the call.
 */
#include "PluginHost.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace Vst2
{
#include <pluginterfaces/vst2.x/aeffect.h>
#include <pluginterfaces/vst2.x/aeffectx.h>
}

std::unique_ptr<juce::AudioPluginInstance> PluginHost::load (const juce::File& library, double sampleRate,
                                                             int blockSize, juce::String& error)
{
    if (! library.existsAsFile())
    {
        error = "No plug-in library at " + library.getFullPathName();
        return {};
    }

    juce::VSTPluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, library.getFullPathName());

    if (descriptions.isEmpty())
    {
        error = "Not a VST plug-in: " + library.getFullPathName();
        return {};
    }

    // A library can hold several plug-ins; the first one described is created.
    auto instance = format.createInstanceFromDescription (*descriptions[0], sampleRate, blockSize, error);

    if (instance == nullptr && error.isEmpty())
        error = "The plug-in could not be created";

    return instance;
}

namespace
{
    // JUCE calls visitVSTClient during getExtensions when the instance is a VST one; otherwise the
    // pointer stays null and the callers return an empty result or false. The record belongs to
    // the instance, so the pointer must not outlive it.
    Vst2::AEffect* findEffect (juce::AudioPluginInstance& instance)
    {
        struct EffectFinder : public juce::ExtensionsVisitor
        {
            void visitVSTClient (const VSTClient& client) override
            {
                // The SDK header is included inside the Vst2 namespace, so to the compiler its
                // AEffect is another type than the one JUCE declares.
                effect = reinterpret_cast<Vst2::AEffect*> (client.getAEffectPtr());
            }

            Vst2::AEffect* effect = nullptr;
        };

        EffectFinder finder;
        instance.getExtensions (finder);
        return finder.effect;
    }
}

juce::MemoryBlock PluginHost::getChunk (juce::AudioPluginInstance& instance)
{
    auto* effect = findEffect (instance);

    if (effect == nullptr)
        return {};

    void* data = nullptr;
    // Index 0 asks for the whole bank's chunk, not one program's. The plug-in returns the size and
    // points data at memory of its own, so the bytes are copied into the block returned.
    const auto size = effect->dispatcher (effect, Vst2::effGetChunk, 0, 0, &data, 0.0f);
    return data != nullptr && size > 0 ? juce::MemoryBlock (data, (size_t) size) : juce::MemoryBlock();
}

bool PluginHost::setChunk (juce::AudioPluginInstance& instance, const juce::MemoryBlock& chunk)
{
    auto* effect = findEffect (instance);

    if (effect == nullptr || chunk.isEmpty())
        return false;

    // The dispatcher takes a writable pointer, so it gets a copy and the caller's const block
    // stays unchanged.
    juce::MemoryBlock copy (chunk);
    effect->dispatcher (effect, Vst2::effSetChunk, 0, (juce::pointer_sized_int) copy.getSize(), copy.getData(), 0.0f);
    return true;
}

std::unique_ptr<juce::XmlElement> PluginHost::getStateDocument (juce::AudioPluginInstance& instance)
{
    const auto chunk = getChunk (instance);
    // An empty chunk, or one without JUCE's binary XML header, gives a null document here.
    return juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
}

std::unique_ptr<juce::XmlElement> PluginHost::stateWithSampleInFirstSlot (juce::AudioPluginInstance& instance,
                                                                          const juce::File& sample,
                                                                          const SampleKeys& keys)
{
    auto document = getStateDocument (instance);
    auto* slot = document != nullptr ? document->getChildByName ("sound0") : nullptr;

    if (slot == nullptr)
        return {};

    slot->setAttribute ("file", sample.getFullPathName());

    if (auto* settings = slot->getChildByName ("soundSettings"))
    {
        // Only keys that hold a value are written; with an empty SampleKeys the slot keeps the
        // range and centre note of the state.
        if (keys.centreNote.has_value())   settings->setAttribute ("centreNote", *keys.centreNote);
        if (keys.lowestNote.has_value())   settings->setAttribute ("noteRangeMin", *keys.lowestNote);
        if (keys.highestNote.has_value())  settings->setAttribute ("noteRangeMax", *keys.highestNote);
    }

    return document;
}

// Integer formats are written from a cleaned copy, float from the caller's buffer itself. An
// existing file is deleted first, so a later failure does not bring its old content back.
bool PluginHost::writeWav (const juce::AudioBuffer<float>& audio, const juce::File& file, double sampleRate,
                           juce::String& error, WavFormat format)
{
    const int bits = format == WavFormat::int16 ? 16 : (format == WavFormat::int24 ? 24 : 32);
    juce::AudioBuffer<float> integerCopy;
    const auto* source = &audio;

    // Converting a NaN or an infinity to an integer sample is undefined.
    if (format != WavFormat::float32)
    {
        integerCopy.makeCopyOf (audio);

        for (int channel = 0; channel < integerCopy.getNumChannels(); ++channel)
        {
            auto* samples = integerCopy.getWritePointer (channel);

            for (int i = 0; i < integerCopy.getNumSamples(); ++i)
                if (! std::isfinite (samples[i]))
                    samples[i] = 0.0f;
        }

        source = &integerCopy;
    }

    // JUCE opens an existing file for appending, so without this the new header would land after
    // the old data.
    file.deleteFile();
    std::unique_ptr<juce::OutputStream> stream (file.createOutputStream());

    if (stream == nullptr)
    {
        error = "cannot write " + file.getFullPathName();
        return false;
    }

    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream.get(), sampleRate,
                                                                          (unsigned int) source->getNumChannels(),
                                                                          bits, {}, 0));
    if (writer == nullptr)
    {
        error = "cannot write a WAV file with these settings";
        return false;
    }

    // The writer owns the stream once it has been created, so the unique_ptr must let go or the
    // stream would be deleted twice. With a null writer, above, the unique_ptr still closes it.
    stream.release();

    // Flushed here, while a failure can still be reported; the writer's destructor cannot return
    // one.
    if (! writer->writeFromAudioSampleBuffer (*source, 0, source->getNumSamples()) || ! writer->flush())
    {
        error = "cannot write " + file.getFullPathName();
        return false;
    }

    return true;
}

VstIdentity PluginHost::readIdentity (juce::AudioPluginInstance& instance)
{
    VstIdentity identity;
    auto* effect = findEffect (instance);

    if (effect == nullptr)
        return identity;

    auto dispatch = [effect] (int opcode, int index, juce::pointer_sized_int value, void* ptr)
    {
        return (int) effect->dispatcher (effect, opcode, index, value, ptr, 0.0f);
    };

    auto readString = [&] (int opcode)
    {
        // Zeroed, so a plug-in that does not answer leaves an empty string.
        char text[256] = {};
        dispatch (opcode, 0, 0, text);
        return juce::String::fromUTF8 (text);
    };

    identity.effectName = readString (Vst2::effGetEffectName);
    identity.vendor = readString (Vst2::effGetVendorString);
    identity.product = readString (Vst2::effGetProductString);
    identity.uniqueId = effect->uniqueID;
    identity.version = effect->version;
    identity.vendorVersion = dispatch (Vst2::effGetVendorVersion, 0, 0, nullptr);
    identity.category = dispatch (Vst2::effGetPlugCategory, 0, 0, nullptr);
    identity.flags = (int) effect->flags;
    identity.numInputs = effect->numInputs;
    identity.numOutputs = effect->numOutputs;
    identity.numParameters = effect->numParams;
    identity.numPrograms = effect->numPrograms;
    identity.tailSamples = dispatch (Vst2::effGetTailSize, 0, 0, nullptr);
    identity.midiInputChannels = dispatch (Vst2::effGetNumMidiInputChannels, 0, 0, nullptr);
    identity.midiOutputChannels = dispatch (Vst2::effGetNumMidiOutputChannels, 0, 0, nullptr);
    return identity;
}

namespace
{
    // The song position a block starts at, as the plug-in asks for it during the block.
    class TransportPlayHead : public juce::AudioPlayHead
    {
    public:
        TransportPlayHead (const Transport& transportToUse, double rate)
            : transport (transportToUse), sampleRate (rate)
        {
        }

        void setSamplesPlayed (juce::int64 samples)      { samplesPlayed = samples; }

        // Gives the position of the block's first sample, so setSamplesPlayed must come before
        // each processBlock. At 120 BPM from beat 5, 44100 samples at 44100 Hz add 2 beats: beat
        // is 7, seconds 3.5, samples 154350, the last bar start 4 and the bar count 1.
        juce::Optional<PositionInfo> getPosition() const override
        {
            constexpr int beatsPerBar = 4;
            const double beat = transport.startBeat + (double) samplesPlayed / sampleRate * transport.bpm / 60.0;
            // Derived from the beat, as if the tempo had held since bar 1, so time and beats
            // agree.
            const double seconds = beat * 60.0 / transport.bpm;

            PositionInfo position;
            position.setBpm (transport.bpm);
            position.setTimeSignature (TimeSignature { beatsPerBar, 4 });
            position.setTimeInSeconds (seconds);
            position.setTimeInSamples ((juce::int64) std::llround (seconds * sampleRate));
            position.setPpqPosition (beat);
            position.setPpqPositionOfLastBarStart (std::floor (beat / beatsPerBar) * beatsPerBar);
            position.setBarCount ((juce::int64) std::floor (beat / beatsPerBar));
            position.setIsPlaying (true);
            return position;
        }

    private:
        const Transport transport;
        const double sampleRate;
        juce::int64 samplesPlayed = 0;
    };
}

// Needs a blockSize of at least 1, or the loop would not advance, and notes sorted by time, as the
// scan for a block stops at the first later event. With blocks of 512, 1100 samples play as 512,
// 512 and 76. Events at or after the end are not sent.
juce::AudioBuffer<float> PluginHost::render (juce::AudioPluginInstance& instance,
                                             const juce::MidiMessageSequence& notes,
                                             double seconds, double sampleRate, int blockSize,
                                             int numChannels, const Transport& transport,
                                             const std::function<void (double)>& progress)
{
    const int totalSamples = juce::jmax (0, (int) std::ceil (seconds * sampleRate));
    juce::AudioBuffer<float> output (numChannels, totalSamples);
    output.clear();

    TransportPlayHead playHead (transport, sampleRate);
    instance.setPlayHead (&playHead);
    instance.setPlayConfigDetails (numChannels, numChannels, sampleRate, blockSize);
    instance.prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> block (numChannels, blockSize);
    juce::MidiBuffer midi;
    int nextEvent = 0;

    for (int start = 0; start < totalSamples; start += blockSize)
    {
        const int numSamples = juce::jmin (blockSize, totalSamples - start);
        block.setSize (numChannels, numSamples, false, false, true);
        // The plug-in works in place, so the last block's audio would otherwise become its input.
        block.clear();
        midi.clear();

        while (nextEvent < notes.getNumEvents())
        {
            const auto& message = notes.getEventPointer (nextEvent)->message;
            // At 44100 Hz an event at 0.5 s is sample 22050; in the block from 22016 its offset is
            // 34. Negative times move to the first sample.
            const int position = juce::roundToInt (message.getTimeStamp() * sampleRate);

            if (position >= start + numSamples)
                break;

            midi.addEvent (message, juce::jmax (0, position - start));
            ++nextEvent;
        }

        playHead.setSamplesPlayed (start);
        instance.processBlock (block, midi);

        for (int channel = 0; channel < numChannels; ++channel)
            output.copyFrom (channel, start, block, channel, 0, numSamples);

        if (progress != nullptr)
            progress ((double) (start + numSamples) / (double) totalSamples);
    }

    instance.releaseResources();
    // The play head is a local object; the instance must not keep a pointer to it.
    instance.setPlayHead (nullptr);
    return output;
}
