// brisko-render: loads the plug-in as a VST host does, plays notes through it and writes a WAV.

#include "NoteSequence.h"
#include "PluginHost.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <iostream>

namespace
{
    const char* const usage =
        "usage: brisko-render [options]\n"
        "  --plugin FILE      the plug-in library (default: the one this build made)\n"
        "  --state FILE       restore a host state or .bsk preset file before playing\n"
        "  --save-state FILE  write the plug-in's state after playing\n"
        "  --set INDEX=VALUE  set a host parameter to a normalised value 0-1 (repeatable)\n"
        "  --notes LIST       notes as note:start:length[:velocity],... (seconds; C3 = 60)\n"
        "  --midi FILE        play a standard MIDI file\n"
        "  --seconds N        length of the render (default: the notes plus 2 s)\n"
        "  --rate HZ          sample rate (default 44100)\n"
        "  --block N          block size (default 512)\n"
        "  --channels 1|2     output channels (default 2)\n"
        "  --out FILE         the WAV file to write (default brisko-render.wav)\n"
        "  --sample FILE      an audio file for slot 1, played by every key with C3 at its own\n"
        "                     pitch (default: a sample this program makes)\n"
        "  --no-sample        leave the slots as the plug-in or the state has them\n"
        "  --info             print the identity and parameters, then stop\n";

    struct Options
    {
        juce::File plugin { juce::String (BRISKO_DEFAULT_PLUGIN) };
        juce::File state, saveState, midiFile, sample;
        bool useSample = true;
        juce::File output { juce::File::getCurrentWorkingDirectory().getChildFile ("brisko-render.wav") };
        juce::String notes;
        juce::Array<std::pair<int, float>> parameterValues;
        double seconds = -1.0;
        double sampleRate = 44100.0;
        int blockSize = 512;
        int channels = 2;
        bool infoOnly = false;
    };

    int fail (const juce::String& message)
    {
        std::cerr << "brisko-render: " << message << "\n";
        return 1;
    }

    juce::File fileArgument (const juce::String& text)
    {
        return juce::File::getCurrentWorkingDirectory().getChildFile (text);
    }

    bool isNumber (const juce::String& text)
    {
        return text.isNotEmpty() && text.containsOnly ("0123456789.-") && text.getDoubleValue() == text.getDoubleValue();
    }

    // Returns an empty text on success, else what is wrong.
    juce::String parseArguments (const juce::StringArray& args, Options& options)
    {
        for (int i = 0; i < args.size(); ++i)
        {
            const auto& flag = args[i];

            if (flag == "--info" || flag == "--no-sample")
            {
                options.infoOnly = options.infoOnly || flag == "--info";
                options.useSample = options.useSample && flag != "--no-sample";
                continue;
            }

            if (i + 1 >= args.size())
                return "unknown option or missing value: " + flag;

            const auto value = args[++i];

            if (flag == "--plugin")            options.plugin = fileArgument (value);
            else if (flag == "--state")        options.state = fileArgument (value);
            else if (flag == "--save-state")   options.saveState = fileArgument (value);
            else if (flag == "--midi")         options.midiFile = fileArgument (value);
            else if (flag == "--sample")       options.sample = fileArgument (value);
            else if (flag == "--out")          options.output = fileArgument (value);
            else if (flag == "--notes")        options.notes = value;
            else if (flag == "--seconds" && isNumber (value) && value.getDoubleValue() > 0.0)
                options.seconds = value.getDoubleValue();
            else if (flag == "--rate" && isNumber (value) && value.getDoubleValue() >= 8000.0 && value.getDoubleValue() <= 384000.0)
                options.sampleRate = value.getDoubleValue();
            else if (flag == "--block" && value.containsOnly ("0123456789") && value.getIntValue() >= 1 && value.getIntValue() <= 65536)
                options.blockSize = value.getIntValue();
            else if (flag == "--channels" && (value == "1" || value == "2"))
                options.channels = value.getIntValue();
            else if (flag == "--set" && value.containsChar ('=')
                     && value.upToFirstOccurrenceOf ("=", false, false).containsOnly ("0123456789")
                     && isNumber (value.fromFirstOccurrenceOf ("=", false, false)))
                options.parameterValues.add ({ value.upToFirstOccurrenceOf ("=", false, false).getIntValue(),
                                               (float) value.fromFirstOccurrenceOf ("=", false, false).getDoubleValue() });
            else
                return "bad option or value: " + flag + " " + value;
        }

        return {};
    }

    void printIdentity (juce::AudioPluginInstance& instance)
    {
        const auto identity = PluginHost::readIdentity (instance);
        const auto uid = (juce::uint32) identity.uniqueId;
        const char code[] = { (char) (uid >> 24), (char) (uid >> 16), (char) (uid >> 8), (char) uid, 0 };

        std::cout << "name: " << identity.effectName << "\n"
                  << "product: " << identity.product << "\n"
                  << "vendor: " << identity.vendor << "\n"
                  << "unique id: " << code << " (0x" << juce::String::toHexString ((int) uid) << ")\n"
                  << "version: " << identity.version << "\n"
                  << "category: " << identity.category << "\n"
                  << "inputs: " << identity.numInputs << "\n"
                  << "outputs: " << identity.numOutputs << "\n"
                  << "parameters: " << identity.numParameters << "\n"
                  << "tail samples: " << identity.tailSamples << "\n";
    }

    void printParameters (juce::AudioPluginInstance& instance)
    {
        const auto& parameters = instance.getParameters();

        for (int i = 0; i < parameters.size(); ++i)
            std::cout << i << "\t" << parameters[i]->getName (64) << "\t" << parameters[i]->getCurrentValueAsText()
                      << (parameters[i]->isAutomatable() ? "\tautomatable" : "") << "\n";
    }

    bool restoreState (juce::AudioPluginInstance& instance, const juce::File& file, juce::String& error)
    {
        juce::MemoryBlock data;

        if (! file.loadFileAsData (data) || data.isEmpty())
        {
            error = "cannot read the state file " + file.getFullPathName();
            return false;
        }

        if (! PluginHost::setChunk (instance, data))
        {
            error = "the plug-in took no state";
            return false;
        }

        return true;
    }

    // The plug-in applies a restored state on a thread of its own: give it time to finish.
    void waitForStateToApply()
    {
        juce::Thread::sleep (1000);
    }

    // Two seconds of a bright, slowly changing chord: plenty for grains to pick from.
    juce::AudioBuffer<float> makeDefaultSample (double sampleRate)
    {
        const int length = (int) (2.0 * sampleRate);
        juce::AudioBuffer<float> sample (2, length);
        const double partials[] = { 110.0, 164.81, 220.0, 277.18, 329.63, 440.0 };
        juce::Random noise (1234);

        for (int i = 0; i < length; ++i)
        {
            const double t = i / sampleRate;
            double left = 0.0, right = 0.0;

            for (int p = 0; p < 6; ++p)
            {
                const double wobble = 1.0 + 0.003 * std::sin (juce::MathConstants<double>::twoPi * (0.3 + 0.1 * p) * t);
                const double tone = std::sin (juce::MathConstants<double>::twoPi * partials[p] * wobble * t) / (1.0 + p);
                left += tone * (p % 2 == 0 ? 1.0 : 0.6);
                right += tone * (p % 2 == 0 ? 0.6 : 1.0);
            }

            const double breath = 0.05 * (noise.nextFloat() * 2.0f - 1.0f);
            sample.setSample (0, i, (float) (0.3 * left + breath));
            sample.setSample (1, i, (float) (0.3 * right + breath));
        }

        return sample;
    }

    // Points slot 1 at an audio file through the plug-in's own state document.
    bool loadSampleIntoFirstSlot (juce::AudioPluginInstance& instance, const juce::File& file, juce::String& error)
    {
        auto document = PluginHost::stateWithSampleInFirstSlot (instance, file);

        if (document == nullptr)
        {
            error = "the plug-in's state has no first slot";
            return false;
        }

        juce::MemoryBlock state;
        juce::AudioProcessor::copyXmlToBinary (*document, state);
        return PluginHost::setChunk (instance, state);
    }
}

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juceInitialiser;

    Options options;
    juce::StringArray args;

    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    if (args.contains ("--help") || args.contains ("-h"))
    {
        std::cout << usage;
        return 0;
    }

    if (auto problem = parseArguments (args, options); problem.isNotEmpty())
        return fail (problem + "\n" + usage);

    juce::String error;
    auto instance = PluginHost::load (options.plugin, options.sampleRate, options.blockSize, error);

    if (instance == nullptr)
        return fail ("cannot load the plug-in: " + error);

    printIdentity (*instance);

    if (options.infoOnly)
    {
        printParameters (*instance);
        return 0;
    }

    if (options.state != juce::File())
    {
        if (! restoreState (*instance, options.state, error))
            return fail (error);

        waitForStateToApply();
    }

    const bool wantsSample = options.useSample && (options.sample != juce::File() || options.state == juce::File());
    const juce::TemporaryFile madeSample (".wav");

    if (wantsSample)
    {
        auto sampleFile = options.sample;

        if (sampleFile == juce::File())
        {
            sampleFile = madeSample.getFile();

            if (! PluginHost::writeWav (makeDefaultSample (options.sampleRate), sampleFile, options.sampleRate, error))
                return fail (error);
        }
        else if (! sampleFile.existsAsFile())
        {
            return fail ("no audio file at " + sampleFile.getFullPathName());
        }

        if (! loadSampleIntoFirstSlot (*instance, sampleFile, error))
            return fail (error);

        waitForStateToApply();
    }

    for (auto& [index, value] : options.parameterValues)
    {
        if (! juce::isPositiveAndBelow (index, instance->getParameters().size()))
            return fail ("no parameter " + juce::String (index));

        instance->getParameters()[index]->setValue (juce::jlimit (0.0f, 1.0f, value));
    }

    juce::MidiMessageSequence notes = NoteSequence::makeDefault();

    if (options.midiFile != juce::File() && ! NoteSequence::readMidiFile (options.midiFile, notes, error))
        return fail (error);

    if (options.notes.isNotEmpty() && ! NoteSequence::parse (options.notes, notes, error))
        return fail (error);

    const double seconds = options.seconds > 0.0 ? options.seconds : NoteSequence::getEndTime (notes) + 2.0;
    const bool showProgress = seconds > 30.0;
    int lastPercent = -1;

    auto audio = PluginHost::render (*instance, notes, seconds, options.sampleRate, options.blockSize, options.channels,
                                     [&] (double fraction)
                                     {
                                         const int percent = (int) (fraction * 100.0);

                                         if (showProgress && percent != lastPercent)
                                         {
                                             lastPercent = percent;
                                             std::cerr << "\rrendering " << percent << "%" << std::flush;
                                         }
                                     });
    if (showProgress)
        std::cerr << "\n";

    if (! PluginHost::writeWav (audio, options.output, options.sampleRate, error))
        return fail (error);

    if (options.saveState != juce::File())
    {
        const auto state = PluginHost::getChunk (*instance);

        if (state.isEmpty() || ! options.saveState.replaceWithData (state.getData(), state.getSize()))
            return fail ("cannot write " + options.saveState.getFullPathName());
    }

    const auto peak = audio.getMagnitude (0, audio.getNumSamples());
    std::cout << "wrote " << options.output.getFullPathName() << ": " << seconds << " s, peak "
              << juce::Decibels::gainToDecibels (peak, -120.0f) << " dBFS\n";
    return 0;
}
