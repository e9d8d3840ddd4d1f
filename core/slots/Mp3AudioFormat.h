#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/** Reads MPEG audio (MP3, and layers 1 and 2) through libmpg123; it writes nothing.

    A reader reports 32-bit float samples and the exact decoded length: the stream is scanned
    once when it is opened, and the encoder's delay and padding are left out where the file
    records them. A stream is refused (createReaderFor returns nullptr) when no frame of it
    decodes or its length cannot be found; a read fails when the decoder reports a broken
    stream or the stream changes its rate or channel count on the way. Nothing is printed.

    The stream must be able to seek (files and memory blocks can). Readers may be used on
    any thread, one thread at a time each.
*/
class Mp3AudioFormat : public juce::AudioFormat
{
public:
    /** The name stored with embedded source bytes; the first word is the extension. */
    static constexpr const char* formatName = "MP3 file";

    Mp3AudioFormat();

    juce::Array<int> getPossibleSampleRates() override;
    juce::Array<int> getPossibleBitDepths() override;
    bool canDoStereo() override                     { return true; }
    bool canDoMono() override                       { return true; }
    bool isCompressed() override                    { return true; }

    juce::AudioFormatReader* createReaderFor (juce::InputStream* sourceStream, bool deleteStreamIfOpeningFails) override;

    /** Always nullptr: MP3 is read only. */
    juce::AudioFormatWriter* createWriterFor (juce::OutputStream*, double, unsigned int, int,
                                              const juce::StringPairArray&, int) override;
    using juce::AudioFormat::createWriterFor;
};
