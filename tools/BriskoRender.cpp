// brisko-render: loads the plug-in as a VST host does, plays notes through it and writes a WAV.

#include "AudioCheck.h"
#include "ParameterValues.h"
#include "PluginHost.h"
#include "RenderOptions.h"

#include <iostream>
#include <unistd.h>

namespace
{
    // Returns the exit code 1, so main can report a problem and leave in one statement.
    int fail (const juce::String& message)
    {
        std::cerr << "brisko-render: " << message << "\n";
        return 1;
    }

    // The framework's own messages (which library it loads, and so on), shown only on request.
    class FrameworkMessages : public juce::Logger
    {
    public:
        // The framework holds only a plain pointer to the logger and does not own it, hence the
        // reset in the destructor.
        explicit FrameworkMessages (bool shouldShow) : shown (shouldShow)   { juce::Logger::setCurrentLogger (this); }
        ~FrameworkMessages() override                                       { juce::Logger::setCurrentLogger (nullptr); }

        void logMessage (const juce::String& message) override
        {
            // The logger is installed even to keep quiet: with none set, the framework sends its
            // messages to the debug output, which is stderr on Linux.
            if (shown)
                std::cerr << message << "\n";
        }

    private:
        const bool shown;
    };

    void printIdentity (juce::AudioPluginInstance& instance)
    {
        const auto identity = PluginHost::readIdentity (instance);
        const auto uid = (juce::uint32) identity.uniqueId;
        // The id's four bytes read as characters, highest first, with a 0 to end the string:
        // 0x41424344 prints as ABCD.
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

    // index, name, value; with the details, also the range and whether a host can automate it.
    void printParameters (juce::AudioPluginInstance& instance, ParameterValues& parameters, bool withDetails)
    {
        for (int i = 0; i < parameters.getNumParameters(); ++i)
        {
            // The current text is printed before describeRange turns the knob to both ends and
            // back.
            std::cout << i << "\t" << parameters.getName (i) << "\t" << parameters.getText (i);

            if (withDetails)
                std::cout << "\t" << parameters.describeRange (i)
                          << (instance.getParameters()[i]->isAutomatable() ? "\tautomatable" : "");

            std::cout << "\n";
        }
    }

    bool restoreState (juce::AudioPluginInstance& instance, const juce::File& file, juce::String& error)
    {
        juce::MemoryBlock data;

        // An unreadable file and a state the plug-in refuses end in the same error.
        if (! file.loadFileAsData (data) || ! PluginHost::setChunk (instance, data))
        {
            error = "the plug-in took no state from " + file.getFullPathName();
            return false;
        }

        return true;
    }

    bool loadSampleIntoFirstSlot (juce::AudioPluginInstance& instance, const juce::File& file,
                                  const SampleKeys& keys, juce::String& error)
    {
        auto document = PluginHost::stateWithSampleInFirstSlot (instance, file, keys);
        juce::MemoryBlock state;

        // The plug-in takes its state as a binary chunk, so the edited XML is packed into the
        // framework's binary form first. A null document skips this and is reported below.
        if (document != nullptr)
            juce::AudioProcessor::copyXmlToBinary (*document, state);

        if (document == nullptr || ! PluginHost::setChunk (instance, state))
        {
            error = "the plug-in's state has no slot 1 to load " + file.getFullPathName() + " into";
            return false;
        }

        return true;
    }

    // Two seconds of a bright, slowly changing chord: plenty for grains to pick from.
    juce::AudioBuffer<float> makeDefaultSample (double sampleRate)
    {
        const int length = (int) (2.0 * sampleRate);
        juce::AudioBuffer<float> sample (2, length);
        const double partials[] = { 110.0, 164.81, 220.0, 277.18, 329.63, 440.0 };
        // The fixed seed gives the same noise on every run, so renders of this sample can be
        // compared.
        juce::Random noise (1234);

        for (int i = 0; i < length; ++i)
        {
            const double t = i / sampleRate;
            double left = 0.0, right = 0.0;

            for (int p = 0; p < 6; ++p)
            {
                // Each partial's phase is stretched by up to 0.3% either way at a rate of its own,
                // from 0.3 Hz (p = 0) to 0.8 Hz (p = 5), so the partials drift against each other.
                const double wobble = 1.0 + 0.003 * std::sin (juce::MathConstants<double>::twoPi * (0.3 + 0.1 * p) * t);
                const double tone = std::sin (juce::MathConstants<double>::twoPi * partials[p] * wobble * t) / (1.0 + p);
                // Even partials lean left and odd ones right, at 1.0 against 0.6.
                left += tone * (p % 2 == 0 ? 1.0 : 0.6);
                right += tone * (p % 2 == 0 ? 0.6 : 1.0);
            }

            // The same noise goes to both channels, at up to 0.05. With the partials falling off
            // as 1, 1/2 ... 1/6, the left channel adds up to at most 0.3 * 2.09 + 0.05, about
            // 0.68, so the sample stays below full scale.
            const double breath = 0.05 * (noise.nextFloat() * 2.0f - 1.0f);
            sample.setSample (0, i, (float) (0.3 * left + breath));
            sample.setSample (1, i, (float) (0.3 * right + breath));
        }

        return sample;
    }

    SampleKeys keysFor (const RenderOptions& options)
    {
        // A state's slot keeps its keys; a fresh one plays the sample on every key.
        auto keys = options.state == juce::File() ? SampleKeys::wholeKeyboard() : SampleKeys();

        // What the options give overrides either starting point; a note they leave out stays as it
        // was set above.
        if (options.centreNote.has_value())
            keys.centreNote = options.centreNote;

        // The range is taken as a pair: lowestNote alone decides whether both ends are copied.
        if (options.lowestNote.has_value())
        {
            keys.lowestNote = options.lowestNote;
            keys.highestNote = options.highestNote;
        }

        return keys;
    }

    // Settings are applied in the order given, so a later one for the same parameter wins. The
    // first that fails ends the loop, with those before it already applied.
    bool applySettings (const RenderOptions& options, ParameterValues& parameters, juce::String& error)
    {
        for (auto& setting : options.settings)
        {
            const int index = parameters.find (setting.name, error);

            // The index is tested first, so neither setter is reached with the -1 that find
            // returns for an unknown name.
            if (index < 0 || ! (setting.isNormalised ? parameters.setNormalised (index, setting.value, error)
                                                     : parameters.setFromText (index, setting.value, error)))
            {
                error = (setting.isNormalised ? "--set-normalised: " : "--set: ") + error;
                return false;
            }

            // Shows the text the plug-in now gives for the value, which may be rounded differently
            // from what was typed.
            if (options.verbose)
                std::cout << parameters.getName (index) << ": " << parameters.getText (index) << "\n";
        }

        return true;
    }

    /** Writes the plug-in's state as a host saves it. The sample this program made is deleted
        when it ends, so a state that names it would play nothing: the file goes before the
        plug-in writes its state, and its path is taken out of slot 1.
    */
    bool saveState (juce::AudioPluginInstance& instance, const juce::File& file, const juce::File& madeSample,
                    juce::String& error)
    {
        if (madeSample != juce::File())
        {
            madeSample.deleteFile();

            auto document = PluginHost::getStateDocument (instance);
            auto* slot = document != nullptr ? document->getChildByName ("sound0") : nullptr;

            // The path is removed only if slot 1 still names the made sample; any other file stays
            // in the state.
            if (slot != nullptr && slot->getStringAttribute ("file") == madeSample.getFullPathName())
            {
                slot->removeAttribute ("file");
                juce::MemoryBlock withoutPath;
                juce::AudioProcessor::copyXmlToBinary (*document, withoutPath);
                PluginHost::setChunk (instance, withoutPath);
            }
        }

        // Read afresh from the plug-in, after the path was taken out, so the file holds what the
        // plug-in itself writes.
        const auto state = PluginHost::getChunk (instance);

        // The test for an empty state must come first: replaceWithData deletes the file when given
        // no bytes, and would report that as success.
        if (state.isEmpty() || ! file.replaceWithData (state.getData(), state.getSize()))
        {
            error = "cannot write the state to " + file.getFullPathName();
            return false;
        }

        return true;
    }

    void printStateDocument (juce::AudioPluginInstance& instance)
    {
        if (auto document = PluginHost::getStateDocument (instance))
            std::cout << document->toString (juce::XmlElement::TextFormat().withoutHeader()) << "\n";
    }

    juce::String describeFormat (WavFormat format)
    {
        return format == WavFormat::int16 ? "16-bit" : (format == WavFormat::int24 ? "24-bit" : "32-bit float");
    }

    void printReport (const RenderOptions& options, const AudioCheck& check, double seconds)
    {
        std::cout << "wrote " << options.output.getFullPathName() << ": " << juce::String (seconds, 2) << " s, "
                  << options.sampleRate << " Hz, " << (options.numChannels == 1 ? "mono" : "stereo") << ", "
                  << describeFormat (options.format);

        if (check.peak == 0.0f)
        {
            std::cout << "; silent\n";
            return;
        }

        // A peak of 0.5 prints as -6.0 dBFS and one of 2.0 as +6.0 dBFS; anything quieter than
        // -200 dB prints as -200.0.
        const auto decibels = juce::Decibels::gainToDecibels (check.peak, -200.0f);
        std::cout << "; peak " << (decibels > 0.0f ? "+" : "") << juce::String (decibels, 1) << " dBFS";

        if (check.samplesOverFullScale == 0)
            std::cout << ", no samples over 0 dBFS\n";
        else
            std::cout << ", " << check.samplesOverFullScale << " samples over 0 dBFS"
                      << (options.format == WavFormat::float32 ? " (kept in the float file)\n"
                                                               : " (clipped in the file; --format float keeps them)\n");
    }
}

int main (int argc, char** argv)
{
    // Declared first so that it is destroyed last: the plug-in instance needs the framework's
    // message thread set up for as long as it lives.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;

    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    RenderOptions options;

    // The parser answers with the problem as text, empty when all went well. The built-in path is
    // the plug-in to load unless the options name another.
    if (auto problem = options.parse (arguments, juce::File (juce::String (BRISKO_DEFAULT_PLUGIN))); problem.isNotEmpty())
        return fail (problem + "\n(brisko-render --help lists the options)");

    if (options.showHelp)
    {
        std::cout << RenderOptions::usage;
        return 0;
    }

    // Set up before the plug-in is loaded, to catch the messages of the loading, and destroyed
    // after the instance, to catch those of its unloading.
    FrameworkMessages frameworkMessages (options.verbose || options.showInfo);

    juce::String error;
    auto instance = PluginHost::load (options.plugin, options.sampleRate, options.blockSize, error);

    if (instance == nullptr)
        return fail ("cannot load the plug-in: " + error);

    if (options.verbose || options.showInfo)
        printIdentity (*instance);

    // The order matters from here on: the state first, then the sample put into that state's slot
    // 1, then the single settings. A state restored later would overwrite the other two.
    if (options.state != juce::File() && ! restoreState (*instance, options.state, error))
        return fail (error);

    // This only picks an unused name in the temporary folder; the file appears when writeWav fills
    // it. The destructor deletes it on whichever way main returns.
    const juce::TemporaryFile madeSampleFile (".wav");
    // An empty File stands for "no made sample", here and in saveState.
    const auto madeSample = options.usesMadeSample() ? madeSampleFile.getFile() : juce::File();

    if (madeSample != juce::File()
        && ! PluginHost::writeWav (makeDefaultSample (options.sampleRate), madeSample, options.sampleRate, error))
        return fail (error);

    // With neither a made sample nor one from the options this is empty, and slot 1 stays as the
    // plug-in or the restored state has it.
    const auto sample = madeSample != juce::File() ? madeSample : options.sample;

    if (sample != juce::File() && ! loadSampleIntoFirstSlot (*instance, sample, keysFor (options), error))
        return fail (error);

    ParameterValues parameters (*instance);

    // Has to follow the restored state and the sample, since both replace the plug-in's whole
    // state, knobs included.
    if (! applySettings (options, parameters, error))
        return fail (error);

    if (options.isInspecting())
    {
        if (options.printState)
            printStateDocument (*instance);

        // With an empty File for the made sample, saveState deletes nothing and writes the state
        // as it stands.
        if (options.saveState != juce::File() && ! saveState (*instance, options.saveState, {}, error))
            return fail (error);

        // Last: reading the ranges turns every knob, which puts each back only to float precision.
        if (options.showInfo || options.printParameters)
            printParameters (*instance, parameters, options.showInfo);

        return 0;
    }

    const double seconds = options.getLength();
    // Progress is drawn only for renders of more than 30 seconds, and only when stderr is a
    // terminal, so that logs and pipes get no carriage returns.
    const bool showProgress = seconds > 30.0 && isatty (STDERR_FILENO);
    int lastPercent = -1;

    auto audio = PluginHost::render (*instance, options.getEventsToPlay(), seconds, options.sampleRate,
                                     options.blockSize, options.numChannels, options.transport,
                                     [&] (double fraction)
                                     {
                                         const int percent = (int) (fraction * 100.0);

                                         // Prints only when the whole percentage changes, however
                                         // often the renderer calls back. The carriage return
                                         // writes each figure over the last.
                                         if (showProgress && percent != lastPercent)
                                         {
                                             lastPercent = percent;
                                             std::cerr << "\rrendering " << percent << "%" << std::flush;
                                         }
                                     });
    if (showProgress)
        std::cerr << "\n";

    // Measured on the rendered floats, not on the file: a 16 or 24-bit file has its overs clipped
    // and could no longer show them.
    const auto check = AudioCheck::of (audio);

    if (! PluginHost::writeWav (audio, options.output, options.sampleRate, error, options.format))
        return fail (error);

    // Only after the render, because saveState deletes the made sample and takes it out of slot 1.
    if (options.saveState != juce::File() && ! saveState (*instance, options.saveState, madeSample, error))
        return fail (error);

    printReport (options, check, seconds);

    // The WAV, the state and the report are already out by now; the exit code still tells a
    // calling script that the render is bad.
    if (check.nonFiniteSamples > 0)
        return fail ("the output holds " + juce::String (check.nonFiniteSamples)
                     + " samples that are no number (NaN or infinite)"
                     + (options.format == WavFormat::float32 ? juce::String() : juce::String (", written as 0")));

    return 0;
}
