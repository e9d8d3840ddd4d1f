/*
 * Samples travel here as plain float buffers. tone and joined build one in memory, then writeAudio
 * puts it on disk for tests that load by path, or bufferOf copies it into a WeakRefBuffer for
 * tests that skip files. copyMp3Fixture copies a ready-made file, since writeAudio has no branch
 * for MP3. HostLog works apart from these and turns a processor's parameter callbacks into short
 * strings that a test can compare in order.
 */
#pragma once

// Helpers of the waveform tests: audio files made here in each format the slots read, and a
// record of what the host hears.

#include "rig/EditorRig.h"
#include "slots/WeakRefBuffer.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <functional>
#include <memory>

namespace waveform_test
{
    /** A tone of one frequency and amplitude, in every channel. */
    inline juce::AudioBuffer<float> tone (double frequency, float amplitude, int numSamples, int numChannels = 1,
                                          double rate = 44100.0)
    {
        // The phase is worked out afresh from i, so it starts at zero and gathers no rounding
        // error over long tones. At 441 Hz and 44100 samples a second, sample 25 is a quarter
        // cycle and holds the full amplitude.
        juce::AudioBuffer<float> audio (numChannels, numSamples);

        for (int i = 0; i < numSamples; ++i)
            for (int c = 0; c < numChannels; ++c)
                audio.setSample (c, i, amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * frequency * i / rate));

        return audio;
    }

    /** Pieces one after another. */
    inline juce::AudioBuffer<float> joined (std::initializer_list<juce::AudioBuffer<float>> pieces)
    {
        // The result is as wide as the widest piece: 100 mono samples followed by 50 stereo ones
        // give two channels of 150 samples.
        int total = 0, channels = 1;

        for (auto& piece : pieces)
        {
            total += piece.getNumSamples();
            channels = juce::jmax (channels, piece.getNumChannels());
        }

        juce::AudioBuffer<float> audio (channels, total);
        audio.clear();
        int at = 0;

        for (auto& piece : pieces)
        {
            // A piece with fewer channels repeats its last one, so a mono piece sounds in every
            // channel instead of leaving silence.
            for (int c = 0; c < channels; ++c)
                audio.copyFrom (c, at, piece, juce::jmin (c, piece.getNumChannels() - 1), 0, piece.getNumSamples());

            at += piece.getNumSamples();
        }

        return audio;
    }

    /** Writes the audio with the format that owns the file's extension (16-bit, or quality 5
        for Ogg); false when it could not.
    */
    inline bool writeAudio (const juce::File& file, const juce::AudioBuffer<float>& audio, double rate = 44100.0)
    {
        std::unique_ptr<juce::AudioFormat> format;
        const auto extension = file.getFileExtension().toLowerCase();

        if (extension == ".wav")                            format = std::make_unique<juce::WavAudioFormat>();
        else if (extension == ".aif" || extension == ".aiff") format = std::make_unique<juce::AiffAudioFormat>();
        else if (extension == ".flac")                      format = std::make_unique<juce::FlacAudioFormat>();
        else if (extension == ".ogg")                       format = std::make_unique<juce::OggVorbisAudioFormat>();
        else                                                return false;

        // FileOutputStream appends to a file that exists, so the old one must go first or the new
        // audio would land behind it.
        file.deleteFile();
        auto stream = std::make_unique<juce::FileOutputStream> (file);

        if (! stream->openedOk())
            return false;

        const auto quality = extension == ".ogg" ? 5 : 0;
        std::unique_ptr<juce::AudioFormatWriter> writer (format->createWriterFor (stream.get(), rate, (unsigned) audio.getNumChannels(),
                                                                                  16, {}, quality));
        if (writer == nullptr)
            return false;

        // The writer owns the stream once it exists, and keeping it here too would delete it
        // twice. When no writer is made, ownership stays here and the early return closes the
        // file.
        stream.release();
        // The writer is destroyed on return, which completes the header and closes the file, so
        // callers can read it straight away.
        return writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }

    /** The MP3 made with Debian's lame for the slot tests (half a second at 44.1 kHz). */
    inline bool copyMp3Fixture (const juce::File& destination)
    {
        const auto sourceDir = juce::SystemStats::getEnvironmentVariable ("BRISKO_TEST_SOURCE_DIR", {});
        const auto fixture = juce::File (sourceDir).getChildFile ("tests/core/slots/fixtures/sine-440-660.mp3");
        // Without the environment variable this is false before any copy is tried.
        return sourceDir.isNotEmpty() && fixture.copyFileTo (destination);
    }

    inline std::shared_ptr<WeakRefBuffer> bufferOf (const juce::AudioBuffer<float>& audio, double rate = 44100.0)
    {
        std::shared_ptr<WeakRefBuffer> buffer (WeakRefBuffer::create (audio.getNumChannels(), audio.getNumSamples(), rate));

        for (int c = 0; c < audio.getNumChannels(); ++c)
            buffer->copyFrom (c, audio.getReadPointer (c));

        return buffer;
    }

    /** What the host hears from the processor, in order: "b<index>", "v<index>=<value>", "e<index>". */
    struct HostLog : juce::AudioProcessorListener
    {
        // Registered for exactly the log's lifetime, so the processor must outlive the log.
        explicit HostLog (juce::AudioProcessor& p) : processor (p)   { processor.addListener (this); }
        ~HostLog() override                                           { processor.removeListener (this); }

        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
        {
            // Two decimals keep expected strings short: parameter 3 set to 0.5 reads "v3=0.50".
            calls.add ("v" + juce::String (index) + "=" + juce::String (value, 2));
        }

        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override  { calls.add ("b" + juce::String (index)); }
        void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override    { calls.add ("e" + juce::String (index)); }

        juce::AudioProcessor& processor;
        juce::StringArray calls;
    };
}
