/*
 * Checks that the audio of a slot survives being stored inside a state document. Most tests write
 * a small file or fill a buffer, give it to a SampleTable slot, turn the slot into an XML element
 * with encodeEmbeddedAudio, and compare what decodeEmbeddedAudio makes of it with the audio the
 * table holds. An element takes one of two forms: the bytes of the source file in a single block,
 * or raw floats with one block per channel. The last test goes through a whole preset file and
 * extracts its audio into a folder.
 */
#include <gtest/gtest.h>

#include "host/HostInterface.h"
#include "slots/SampleTable.h"
#include "state/StateDocument.h"

#include <cmath>
#include <limits>

// Embedded audio made from files and buffers written at test time.

namespace
{
    // Owns a directory with a unique name, so runs at the same time don't meet, and deletes it
    // with all its contents at the end. Tests declare it first: locals are destroyed in reverse
    // order, so tables and readers declared later are gone before their files are.
    struct Folder
    {
        Folder()
            : folder (juce::File::getSpecialLocation (juce::File::userHomeDirectory)
                          .getChildFile ("embedded-" + juce::Uuid().toString()))
        {
            folder.createDirectory();
        }

        ~Folder()     { folder.deleteRecursively(); }

        // Only forms the path; nothing is created, and the file need not exist yet.
        juce::File operator/ (const juce::String& name) const    { return folder.getChildFile (name); }

        juce::File folder;
    };

    // Two channels of a ramp and a slower sine, so channels and order both show.
    juce::AudioBuffer<float> testSignal (int numSamples)
    {
        juce::AudioBuffer<float> audio (2, numSamples);

        for (int i = 0; i < numSamples; ++i)
        {
            // The ramp repeats every 256 samples in steps of 1/256: sample 0 is -0.5, sample 128
            // is 0, sample 255 is about 0.496. The sine peaks at 0.7 and repeats about every 628
            // samples. Both stay inside -1 to 1, so integer formats don't clip them.
            audio.setSample (0, i, (float) (i % 256) / 256.0f - 0.5f);
            audio.setSample (1, i, 0.7f * std::sin ((float) i * 0.01f));
        }

        return audio;
    }

    // Writes at a fixed 48000 Hz. Gives false if the file can't be opened, if the format refuses
    // these settings, or if writing fails, so callers assert on the result before they use the
    // file.
    bool writeAudioFile (juce::AudioFormat& format, const juce::File& file, const juce::AudioBuffer<float>& audio,
                         int bitsPerSample)
    {
        auto stream = file.createOutputStream();

        if (stream == nullptr)
            return false;

        std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (stream.get(), 48000.0,
                                                                                 (unsigned int) audio.getNumChannels(),
                                                                                 bitsPerSample, {}, 0));
        if (writer == nullptr)
            return false;

        // The writer owns the stream only once it has been created. Releasing earlier would leak
        // the stream when createWriterFor returns null; not releasing would delete it twice.
        stream.release();
        // The writer is destroyed on return, which completes the file and closes the stream, so
        // callers can read it straight away.
        return writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }

    void expectSameAudio (const WeakRefBuffer& a, const WeakRefBuffer& b)
    {
        // These checks must stop the function, because the loop below reads as many channels and
        // samples from b as a has. A failed ASSERT leaves only this function; the calling test
        // carries on.
        ASSERT_EQ (a.getNumChannels(), b.getNumChannels());
        ASSERT_EQ (a.getNumSamples(), b.getNumSamples());
        EXPECT_EQ (a.getSampleRate(), b.getSampleRate());

        for (int c = 0; c < a.getNumChannels(); ++c)
            EXPECT_EQ (memcmp (a.getReadPointer (c), b.getReadPointer (c), sizeof (float) * (size_t) a.getNumSamples()), 0)
                << "channel " << c;
    }

    // Through XML text and back, as a document on disk would carry it.
    std::unique_ptr<juce::XmlElement> throughText (const juce::XmlElement& element)
    {
        // Going through text turns every attribute into characters, so a value that XML can't
        // carry would show up here.
        return BinaryXml::parseXml (element.toString (juce::XmlElement::TextFormat().singleLine()));
    }
}

TEST (EmbeddedAudio, FilesAndBuffersComeBackAsTheyWereDeflatedOrNot)
{
    Folder folder;
    const auto signal = testSignal (20000);

    juce::WavAudioFormat wav;
    juce::FlacAudioFormat flac;
    const auto wavFile = folder / "kick.wav";
    const auto flacFile = folder / "snare.flac";
    ASSERT_TRUE (writeAudioFile (wav, wavFile, signal, 24));
    ASSERT_TRUE (writeAudioFile (flac, flacFile, signal, 16));

    struct Case
    {
        const char* name;
        juce::File file;               // none: a buffer without a file
        const char* expectedFormat;
    };

    // A slot with a source file stores the name of that file's format, while a buffer without one
    // is stored as "rawFloat". The default-constructed juce::File marks the buffer case throughout
    // the loop.
    const std::vector<Case> sources {
        { "WAV file", wavFile, "WAV file" },
        { "FLAC file", flacFile, "FLAC file" },
        { "raw buffer", {}, "rawFloat" },
    };

    for (const auto& source : sources)
    {
        for (const bool compress : { false, true })
        {
            SCOPED_TRACE (juce::String (source.name) + (compress ? ", deflated" : ""));
            SampleTable table (8);

            if (source.file == juce::File())
            {
                auto buffer = WeakRefBuffer::create (2, 5000, 32000.0);
                // The peak of about 1.23 lies beyond full scale, so the raw form must keep floats
                // that an integer format would clip. The second channel runs at twice the
                // frequency of the first, so swapped channels would be noticed.
                for (int c = 0; c < 2; ++c)
                    for (int i = 0; i < 5000; ++i)
                        buffer->getWritePointer (c)[i] = (float) std::sin (i * (c + 1) * 0.37) * 1.2345678f;

                // An empty path with a buffer gives the slot audio that has no file behind it. The
                // buffer is moved into the table and must not be used through this variable again.
                table.setPath (3, {}, std::move (buffer));
            }
            else
            {
                table.setPath (3, source.file.getFullPathName());
            }

            // What the table loaded is the reference, not the signal written, since 16 and 24 bit
            // files round the samples. The table owns this buffer.
            const auto* original = table.getBuffer (3);
            ASSERT_NE (original, nullptr);

            const auto encoded = encodeEmbeddedAudio (table, 3, compress);
            ASSERT_NE (encoded, nullptr);
            EXPECT_EQ (encoded->getTagName(), "embeddedAudio");
            EXPECT_EQ (encoded->getStringAttribute ("format"), source.expectedFormat);
            EXPECT_EQ (encoded->getIntAttribute ("numSamples"), original->getNumSamples());
            EXPECT_EQ (encoded->getIntAttribute ("numChans"), original->getNumChannels());
            EXPECT_EQ (encoded->getDoubleAttribute ("sampleRate"), original->getSampleRate());
            EXPECT_EQ (encoded->getStringAttribute ("compressed"), compress ? "1" : "0");

            const auto stored = throughText (*encoded);
            ASSERT_NE (stored, nullptr);

            std::vector<juce::MemoryBlock> blocks;
            // The blocks come back inflated whether or not they were deflated, so the same checks
            // serve both values of compress.
            ASSERT_TRUE (inflateEmbeddedBlock (*stored, blocks));
            ASSERT_EQ ((int) blocks.size(), source.file == juce::File() ? 2 : 1);

            // The source-file form carries the file's bytes unchanged.
            if (source.file != juce::File())
            {
                juce::MemoryBlock fileBytes;
                ASSERT_TRUE (source.file.loadFileAsData (fileBytes));
                EXPECT_TRUE (blocks[0] == fileBytes);
            }

            // Decodes the copy that went through text, so the whole way to a document and back is
            // covered.
            const auto decoded = decodeEmbeddedAudio (stored.get());
            ASSERT_NE (decoded, nullptr);
            expectSameAudio (*decoded, *original);
        }
    }
}

TEST (EmbeddedAudio, TheSourceFormTrustsTheReaderNotTheStoredCounts)
{
    Folder folder;
    juce::WavAudioFormat wav;
    const auto file = folder / "tone.wav";
    ASSERT_TRUE (writeAudioFile (wav, file, testSignal (300), 16));

    SampleTable table (8);
    table.setPath (0, file.getFullPathName());
    auto element = encodeEmbeddedAudio (table, 0, false);
    ASSERT_NE (element, nullptr);

    // All four attributes now contradict the file inside the block. The result must still have 2
    // channels of 300 samples at 48000 Hz, as the file's own header says; believing numSamples
    // would leave a single sample.
    element->setAttribute ("numChans", 64);
    element->setAttribute ("numSamples", 1);
    element->setAttribute ("sampleRate", "nan");
    element->setAttribute ("format", "Nothing at all");

    const auto decoded = decodeEmbeddedAudio (element.get());
    ASSERT_NE (decoded, nullptr);
    expectSameAudio (*decoded, *table.getBuffer (0));
}

TEST (EmbeddedAudio, SamplesAreReadAsNumbersTheEngineCanMix)
{
    // No numbers read as 0, huge ones as the largest the engine mixes; all else unchanged.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float largest = std::numeric_limits<float>::max();
    constexpr float denormal = std::numeric_limits<float>::denorm_min() * 1000.0f;
    constexpr float limit = WeakRefBuffer::maxSampleMagnitude;
    // The smallest float above the limit. It must come back as the limit, while the limit itself
    // stays as it is, which pins the boundary exactly.
    const float beyondLimit = std::nextafter (limit, inf);
    const float samples[] { 0.25f, nan, -inf, 0.5f, inf, -0.75f, 3.0e38f, -3.0e38f, largest, -largest,
                            beyondLimit, limit, -limit, 1.0e20f, -1.0e25f, denormal, -denormal };
    // Infinities count as no numbers and become 0, while finite values that are too large, such as
    // 3.0e38, keep their sign and become the limit. Denormals must not be flushed to 0.
    const float expected[] { 0.25f, 0.0f, 0.0f, 0.5f, 0.0f, -0.75f, limit, -limit, limit, -limit,
                             limit, limit, -limit, 1.0e20f, -1.0e25f, denormal, -denormal };
    constexpr int numSamples = (int) std::size (samples);

    Folder folder;
    const auto floatWav = folder / "float.wav";
    juce::AudioBuffer<float> audio (1, numSamples);
    audio.copyFrom (0, 0, samples, numSamples);
    juce::WavAudioFormat wav;
    ASSERT_TRUE (writeAudioFile (wav, floatWav, audio, 32));

    // Builds the element by hand, so its block holds exactly the 17 floats above, 68 bytes, before
    // any deflating. It has no sampleRate attribute, and decoding must still give a buffer.
    auto rawElement = [&] (bool compressed)
    {
        auto element = std::make_unique<juce::XmlElement> ("embeddedAudio");
        element->setAttribute ("format", "rawFloat");
        element->setAttribute ("numSamples", numSamples);
        element->setAttribute ("numChans", 1);
        element->setAttribute ("compressed", compressed ? 1 : 0);

        juce::MemoryBlock block (samples, sizeof (samples));

        if (compressed)
        {
            juce::MemoryBlock deflated;
            {
                // The scope matters: the zip stream is destroyed first and writes out its
                // remaining data, then the memory stream trims the block to the size written. Only
                // after that is deflated complete.
                juce::MemoryOutputStream out (deflated, false);
                juce::GZIPCompressorOutputStream zip (out, 8);
                zip.write (block.getData(), block.getSize());
            }
            block = deflated;
        }

        element->setAttribute ("data0", block.toBase64Encoding());
        return element;
    };

    SampleTable table (8);
    table.setPath (0, floatWav.getFullPathName());
    // The file form carries the file's own bytes, so the unlimited samples are still in this
    // element and have to be limited when it is decoded.
    const auto fileElement = encodeEmbeddedAudio (table, 0, false);
    ASSERT_NE (fileElement, nullptr);

    struct Case { const char* name; std::unique_ptr<WeakRefBuffer> buffer; };
    std::vector<Case> cases;
    // The element is a temporary that is gone after this statement, so the decoded buffer must
    // hold its own samples.
    cases.push_back ({ "raw floats", decodeEmbeddedAudio (rawElement (false).get()) });
    cases.push_back ({ "deflated raw floats", decodeEmbeddedAudio (rawElement (true).get()) });
    cases.push_back ({ "the bytes of a float WAV file", decodeEmbeddedAudio (fileElement.get()) });

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ASSERT_NE (c.buffer, nullptr);
        ASSERT_EQ (c.buffer->getNumSamples(), numSamples);

        for (int i = 0; i < numSamples; ++i)
            EXPECT_EQ (c.buffer->getReadPointer (0)[i], expected[i]) << i;
    }

    // A float WAV file given to a slot.
    const auto* loaded = table.getBuffer (0);
    ASSERT_NE (loaded, nullptr);

    for (int i = 0; i < numSamples; ++i)
        EXPECT_EQ (loaded->getReadPointer (0)[i], expected[i]) << i;
}

TEST (EmbeddedAudio, AGivenUpDecodeOrEncodeGivesNothing)
{
    SampleTable table (8);
    table.setPath (0, {}, WeakRefBuffer::create (2, 1000, 44100.0));
    // Asks to stop from the first call on, so neither function may hand back a partial result.
    const ExitCheck stop = [] { return true; };

    EXPECT_EQ (encodeEmbeddedAudio (table, 0, true, stop), nullptr);

    const auto element = encodeEmbeddedAudio (table, 0, true);
    ASSERT_NE (element, nullptr);
    EXPECT_EQ (decodeEmbeddedAudio (element.get(), stop), nullptr);
    // The same element decodes without the check, so the null above came from stopping and not
    // from the data.
    EXPECT_NE (decodeEmbeddedAudio (element.get()), nullptr);
}

//==============================================================================
TEST (EmbeddedAudio, ExtractionWritesEachSlotBesideWhatIsThereWithoutTouchingIt)
{
    Folder folder;
    juce::WavAudioFormat wav;
    const auto source = folder / "my.kick.wav";
    const auto signal = testSignal (4000);
    ASSERT_TRUE (writeAudioFile (wav, source, signal, 24));

    // Slot 0 embeds its file; slot 1 has audio but no file (raw floats); slot 2 a source
    // whose format names no known extension; slot 3 nothing.
    HostInterface processor;
    PresetDocumentCache cache;
    StateDocument document (processor, cache);
    processor.sampleTable.setPath (0, source.getFullPathName());
    processor.sampleTable.setPath (1, {}, WeakRefBuffer::create (1, 4000, 22050.0));
    // A mark to look for in the extracted WAV below.
    processor.sampleTable.getBuffer (1)->getWritePointer (0)[10] = 0.5f;

    const auto preset = folder / "set.bsk";
    auto root = document.createStateXml (true, preset.getFullPathName());

    auto* sound2 = root->getChildByName ("sound2");
    // The file name for slot 2 has to come from this path, since its format gives no extension.
    // The part after the last backslash is used, giving "2pad.ogg" with the slot number in front.
    sound2->setAttribute ("file", "C:\\samples\\pad.ogg");
    auto* odd = sound2->createNewChildElement ("embeddedAudio");
    odd->setAttribute ("format", "Ogg-Vorbis file");
    // The 14 bytes leave out the terminating zero. They are no valid audio, so extraction has to
    // copy them out without decoding them.
    odd->setAttribute ("data0", juce::MemoryBlock ("not really ogg", 14).toBase64Encoding());

    juce::MemoryBlock bytes;
    BinaryXml::copyXmlToBinary (*root, bytes);
    ASSERT_TRUE (preset.replaceWithData (bytes.getData(), bytes.getSize()));

    const auto out = folder / "out";
    ASSERT_TRUE (out.createDirectory());
    // Counts the files written: one each for slots 0, 1 and 2.
    EXPECT_EQ (extractEmbeddedAudio (preset, out), 3);

    juce::MemoryBlock sourceBytes, extractedBytes;
    ASSERT_TRUE (source.loadFileAsData (sourceBytes));
    ASSERT_TRUE (out.getChildFile ("0my.kick.wav").loadFileAsData (extractedBytes));
    EXPECT_TRUE (extractedBytes == sourceBytes);

    // The raw slot becomes a 16-bit WAV of its samples.
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (out.getChildFile ("Brisko extracted 1.wav")));
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->bitsPerSample, 16u);
    EXPECT_EQ (reader->numChannels, 1u);
    EXPECT_EQ (reader->lengthInSamples, 4000);
    EXPECT_EQ (reader->sampleRate, 22050.0);
    juce::AudioBuffer<float> read (1, 4000);
    reader->read (&read, 0, 4000, 0, true, false);
    // One step of 16-bit audio is 1/32768, about 0.00003, so rounding stays well within the
    // tolerance.
    EXPECT_NEAR (read.getSample (0, 10), 0.5f, 1.0e-4f);
    // Closes the extracted file before the next extraction works in the same folder.
    reader.reset();

    juce::MemoryBlock oddBytes;
    ASSERT_TRUE (out.getChildFile ("2pad.ogg").loadFileAsData (oddBytes));
    EXPECT_EQ (oddBytes.toString(), "not really ogg");

    // Again into the same folder: the first files stay as they are, new names are used.
    const auto firstModified = out.getChildFile ("0my.kick.wav").getLastModificationTime();
    EXPECT_EQ (extractEmbeddedAudio (preset, out), 3);
    EXPECT_EQ (out.getChildFile ("0my.kick.wav").getSize(), source.getSize());
    EXPECT_EQ (out.getChildFile ("0my.kick.wav").getLastModificationTime(), firstModified);
    // The number goes before the last dot only, so the dot inside "my.kick" remains part of the
    // name.
    EXPECT_EQ (out.getChildFile ("0my.kick(2).wav").getSize(), source.getSize());
    EXPECT_TRUE (out.getChildFile ("Brisko extracted 1(2).wav").existsAsFile());
    EXPECT_EQ (out.getChildFile ("2pad.ogg").getSize(), 14);
    // Three files from each of the two runs, with nothing replaced and nothing left over.
    EXPECT_EQ (out.getNumberOfChildFiles (juce::File::findFiles), 6);

    // Nothing for a file that holds no state document.
    EXPECT_EQ (extractEmbeddedAudio (source, out), 0);
    // A null element gives a default-constructed File, the sign that nothing was written.
    EXPECT_EQ (writeEmbeddedAudioToWav (nullptr, out.getChildFile ("x"), "wav"), juce::File());
}
