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

    auto instance = format.createInstanceFromDescription (*descriptions[0], sampleRate, blockSize, error);

    if (instance == nullptr && error.isEmpty())
        error = "The plug-in could not be created";

    return instance;
}

namespace
{
    Vst2::AEffect* findEffect (juce::AudioPluginInstance& instance)
    {
        struct EffectFinder : public juce::ExtensionsVisitor
        {
            void visitVSTClient (const VSTClient& client) override
            {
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
    const auto size = effect->dispatcher (effect, Vst2::effGetChunk, 0, 0, &data, 0.0f);
    return data != nullptr && size > 0 ? juce::MemoryBlock (data, (size_t) size) : juce::MemoryBlock();
}

bool PluginHost::setChunk (juce::AudioPluginInstance& instance, const juce::MemoryBlock& chunk)
{
    auto* effect = findEffect (instance);

    if (effect == nullptr || chunk.isEmpty())
        return false;

    juce::MemoryBlock copy (chunk);
    effect->dispatcher (effect, Vst2::effSetChunk, 0, (juce::pointer_sized_int) copy.getSize(), copy.getData(), 0.0f);
    return true;
}

std::unique_ptr<juce::XmlElement> PluginHost::stateWithSampleInFirstSlot (juce::AudioPluginInstance& instance,
                                                                          const juce::File& sample)
{
    const auto chunk = getChunk (instance);
    auto document = juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
    auto* slot = document != nullptr ? document->getChildByName ("sound0") : nullptr;

    if (slot == nullptr)
        return {};

    slot->setAttribute ("file", sample.getFullPathName());

    if (auto* settings = slot->getChildByName ("soundSettings"))
    {
        settings->setAttribute ("centreNote", 60);
        settings->setAttribute ("noteRangeMin", 0);
        settings->setAttribute ("noteRangeMax", 127);
    }

    return document;
}

bool PluginHost::writeWav (const juce::AudioBuffer<float>& audio, const juce::File& file, double sampleRate,
                           juce::String& error)
{
    file.deleteFile();
    std::unique_ptr<juce::OutputStream> stream (file.createOutputStream());

    if (stream == nullptr)
    {
        error = "cannot write " + file.getFullPathName();
        return false;
    }

    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream.get(), sampleRate,
                                                                          (unsigned int) audio.getNumChannels(),
                                                                          24, {}, 0));
    if (writer == nullptr)
    {
        error = "cannot write a WAV file with these settings";
        return false;
    }

    stream.release();
    return writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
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

juce::AudioBuffer<float> PluginHost::render (juce::AudioPluginInstance& instance,
                                             const juce::MidiMessageSequence& notes,
                                             double seconds, double sampleRate, int blockSize,
                                             int numChannels,
                                             const std::function<void (double)>& progress)
{
    const int totalSamples = juce::jmax (0, (int) std::ceil (seconds * sampleRate));
    juce::AudioBuffer<float> output (numChannels, totalSamples);
    output.clear();

    instance.setPlayConfigDetails (numChannels, numChannels, sampleRate, blockSize);
    instance.prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> block (numChannels, blockSize);
    juce::MidiBuffer midi;
    int nextEvent = 0;

    for (int start = 0; start < totalSamples; start += blockSize)
    {
        const int numSamples = juce::jmin (blockSize, totalSamples - start);
        block.setSize (numChannels, numSamples, false, false, true);
        block.clear();
        midi.clear();

        while (nextEvent < notes.getNumEvents())
        {
            const auto& message = notes.getEventPointer (nextEvent)->message;
            const int position = juce::roundToInt (message.getTimeStamp() * sampleRate);

            if (position >= start + numSamples)
                break;

            midi.addEvent (message, juce::jmax (0, position - start));
            ++nextEvent;
        }

        instance.processBlock (block, midi);

        for (int channel = 0; channel < numChannels; ++channel)
            output.copyFrom (channel, start, block, channel, 0, numSamples);

        if (progress != nullptr)
            progress ((double) (start + numSamples) / (double) totalSamples);
    }

    instance.releaseResources();
    return output;
}
