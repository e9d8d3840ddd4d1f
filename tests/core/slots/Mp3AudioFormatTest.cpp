#include <gtest/gtest.h>

#include "slots/Mp3AudioFormat.h"
#include "slots/SampleTable.h"
#include "slots/SlotAudioFormats.h"
#include "state/EmbeddedAudio.h"

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// The fixtures were made here with Debian's sox and lame:
//   sox -n -r 44100 -c 2 -b 16 sine.wav synth 0.5 sine 440 sine 660 vol 0.5
//   lame --quiet -b 128 --resample 44.1 --noreplaygain sine.wav sine-440-660.mp3
//   sox -n -r 22050 -c 1 -b 16 mono.wav synth 0.3 sine 1000 vol 0.5
//   lame --quiet -m m -b 64 --resample 22.05 --noreplaygain mono.wav sine-1000-mono-22k.mp3
// The first is half a second of 440 Hz on the left and 660 Hz on the right in 22 MPEG-1
// frames of 417 or 418 bytes; the second 0.3 s of 1 kHz in MPEG-2 frames of 576 samples.
// Each begins with the encoder's info frame, which records its delay and padding.
namespace
{
    constexpr double fixtureRate = 44100.0;
    constexpr int fixtureLength = 22050;
    constexpr int fixtureFrameBytes = 417;

    juce::MemoryBlock loadFixture (const char* name = "sine-440-660.mp3")
    {
        const auto sourceDir = juce::SystemStats::getEnvironmentVariable ("BRISKO_TEST_SOURCE_DIR", {});
        juce::MemoryBlock bytes;

        if (sourceDir.isNotEmpty())
            juce::File (sourceDir).getChildFile ("tests/core/slots/fixtures").getChildFile (name).loadFileAsData (bytes);

        return bytes;
    }

    std::unique_ptr<juce::AudioFormatReader> readerFor (const juce::MemoryBlock& bytes)
    {
        Mp3AudioFormat format;
        return std::unique_ptr<juce::AudioFormatReader> (
            format.createReaderFor (new juce::MemoryInputStream (bytes, false), true));
    }

    // Positive-going zero crossings per second over the middle of the signal.
    double measureFrequency (const float* samples, int numSamples, double sampleRate)
    {
        const int start = numSamples / 10, end = numSamples - numSamples / 10;
        int first = -1, last = -1, crossings = 0;

        for (int i = start + 1; i < end; ++i)
        {
            if (samples[i - 1] < 0.0f && samples[i] >= 0.0f)
            {
                if (first < 0)
                    first = i;

                last = i;
                ++crossings;
            }
        }

        return crossings > 1 ? (crossings - 1) * sampleRate / (last - first) : 0.0;
    }

    float rms (const float* samples, int numSamples)
    {
        double sum = 0.0;

        for (int i = 0; i < numSamples; ++i)
            sum += (double) samples[i] * samples[i];

        return (float) std::sqrt (sum / juce::jmax (1, numSamples));
    }

    class Mp3AudioFormatTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_GT (fixture.getSize(), 8000u) << "set BRISKO_TEST_SOURCE_DIR to the source tree (ctest does)";
        }

        juce::MemoryBlock fixture = loadFixture();
    };
}

//==============================================================================
struct RealFileCase
{
    const char* file;
    double sampleRate;
    int length;
    std::vector<double> frequencies;    // one per channel
};

void PrintTo (const RealFileCase& c, std::ostream* os)     { *os << c.file; }

class Mp3RealFile : public ::testing::TestWithParam<RealFileCase> {};

TEST_P (Mp3RealFile, DecodesToItsPitchAndLength)
{
    const auto& c = GetParam();
    const auto bytes = loadFixture (c.file);
    ASSERT_GT (bytes.getSize(), 1000u) << "set BRISKO_TEST_SOURCE_DIR to the source tree (ctest does)";

    auto reader = readerFor (bytes);
    ASSERT_NE (reader, nullptr);

    const auto numChannels = (int) c.frequencies.size();
    EXPECT_EQ (reader->getFormatName(), juce::String (Mp3AudioFormat::formatName));
    EXPECT_EQ (reader->sampleRate, c.sampleRate);
    EXPECT_EQ (reader->numChannels, (unsigned int) numChannels);
    EXPECT_EQ (reader->lengthInSamples, c.length);     // the encoder's delay and padding left out
    EXPECT_TRUE (reader->usesFloatingPointData);

    juce::AudioBuffer<float> audio (numChannels, c.length);
    ASSERT_TRUE (reader->read (&audio, 0, c.length, 0, true, true));

    // vol 0.5 (the encoder takes off a few per cent), from the first 10 ms to the last: the
    // encoder's silence before and after the sine is not part of the audio.
    const auto edge = (int) (c.sampleRate / 100.0);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        EXPECT_NEAR (measureFrequency (audio.getReadPointer (channel), c.length, c.sampleRate),
                     c.frequencies[(size_t) channel], 1.0) << channel;

        const auto level = rms (audio.getReadPointer (channel), c.length);
        EXPECT_NEAR (level, 0.5f / std::sqrt (2.0f), 0.03f) << channel;
        EXPECT_NEAR (rms (audio.getReadPointer (channel), edge), level, 0.15f * level) << channel;
        EXPECT_NEAR (rms (audio.getReadPointer (channel, c.length - edge), edge), level, 0.15f * level) << channel;
    }
}

INSTANTIATE_TEST_SUITE_P (Mp3AudioFormat, Mp3RealFile, ::testing::Values (
    RealFileCase { "sine-440-660.mp3", 44100.0, fixtureLength, { 440.0, 660.0 } },
    RealFileCase { "sine-1000-mono-22k.mp3", 22050.0, 6615, { 1000.0 } }));

TEST_F (Mp3AudioFormatTest, ReadsFromAnyPositionAsFromTheStart)
{
    auto reader = readerFor (fixture);
    ASSERT_NE (reader, nullptr);

    juce::AudioBuffer<float> whole (2, fixtureLength);
    ASSERT_TRUE (reader->read (&whole, 0, fixtureLength, 0, true, true));

    // Backwards, forwards across frames, and past the end (which reads as silence).
    for (const int start : { 10000, 3, 1151, 21000, 0 })
    {
        juce::AudioBuffer<float> piece (2, 2000);
        ASSERT_TRUE (reader->read (&piece, 0, 2000, start, true, true)) << start;

        for (int i = 0; i < 2000; ++i)
        {
            const auto expected = start + i < fixtureLength ? whole.getSample (1, start + i) : 0.0f;
            ASSERT_NEAR (piece.getSample (1, i), expected, 1.0e-6f) << start << " + " << i;
        }
    }
}

TEST_F (Mp3AudioFormatTest, SlotsReadMp3FilesAndEmbeddedMp3BytesThroughIt)
{
    const auto folder = juce::File::createTempFile ("mp3");
    ASSERT_TRUE (folder.createDirectory());
    const auto file = folder.getChildFile ("sine.mp3");
    ASSERT_TRUE (file.replaceWithData (fixture.getData(), fixture.getSize()));

    SampleTable table (1);
    EXPECT_EQ (table.getFormatManager().findFormatForFileExtension (".mp3")->getFormatName(),
               juce::String (Mp3AudioFormat::formatName));

    table.setPath (0, file.getFullPathName());
    auto* fromFile = table.getBuffer (0);
    ASSERT_NE (fromFile, nullptr);
    EXPECT_EQ (fromFile->getNumSamples(), fixtureLength);
    EXPECT_EQ (fromFile->getSampleRate(), fixtureRate);

    // A preset carrying the file's bytes decodes them by content, through the same reader.
    auto element = encodeEmbeddedAudio (table, 0, true);
    ASSERT_NE (element, nullptr);
    EXPECT_EQ (element->getStringAttribute ("format"), juce::String (Mp3AudioFormat::formatName));

    auto embedded = decodeEmbeddedAudio (element.get());
    ASSERT_NE (embedded, nullptr);
    ASSERT_EQ (embedded->getNumSamples(), fixtureLength);
    ASSERT_EQ (embedded->getNumChannels(), 2);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < fixtureLength; i += 97)
            ASSERT_EQ (embedded->getReadPointer (channel)[i], fromFile->getReadPointer (channel)[i]) << i;

    // Extraction gives the bytes back under the format's own extension.
    const auto extracted = writeEmbeddedAudioToWav (element.get(), folder.getChildFile ("out"), "bin");
    EXPECT_EQ (extracted.getFileExtension(), ".mp3");
    juce::MemoryBlock extractedBytes;
    extracted.loadFileAsData (extractedBytes);
    EXPECT_EQ (extractedBytes, fixture);

    folder.deleteRecursively();
}

//==============================================================================
// Hostile streams, each made from a seeded generator or from the real file's bytes. Under
// AddressSanitizer a read outside any buffer stops the test program.
struct HostileCase
{
    const char* name;
    std::function<juce::MemoryBlock (const juce::MemoryBlock& real)> make;
    bool refused;       // otherwise: finite samples, no more than the bytes can hold
};

void PrintTo (const HostileCase& c, std::ostream* os)     { *os << c.name; }

namespace
{
    juce::MemoryBlock randomBytes (int numBytes, juce::int64 seed)
    {
        juce::Random random (seed);
        juce::MemoryBlock bytes ((size_t) numBytes);

        for (size_t i = 0; i < bytes.getSize(); ++i)
            bytes[i] = (char) random.nextInt (256);

        return bytes;
    }

    // numFrames frames with the given four header bytes, each followed by random bytes.
    juce::MemoryBlock framesWithHeader (std::array<juce::uint8, 4> header, int numFrames, int frameBytes, juce::int64 seed)
    {
        auto bytes = randomBytes (numFrames * frameBytes, seed);

        for (int frame = 0; frame < numFrames; ++frame)
            for (size_t i = 0; i < header.size(); ++i)
                bytes[(size_t) (frame * frameBytes) + i] = (char) header[i];

        return bytes;
    }

    juce::MemoryBlock firstBytes (const juce::MemoryBlock& real, size_t numBytes)
    {
        return juce::MemoryBlock (real.getData(), juce::jmin (numBytes, real.getSize()));
    }

    // Every byte of the audio frames after the first few header bytes replaced at random.
    juce::MemoryBlock withGarbagePayloads (const juce::MemoryBlock& real, juce::int64 seed)
    {
        auto bytes = real;
        juce::Random random (seed);

        for (size_t i = fixtureFrameBytes; i < bytes.getSize(); ++i)
            if ((i - fixtureFrameBytes) % fixtureFrameBytes >= 4)
                bytes[i] = (char) random.nextInt (256);

        return bytes;
    }

    juce::MemoryBlock withCorruptHeaders (const juce::MemoryBlock& real, juce::uint8 thirdByte)
    {
        auto bytes = real;

        for (size_t i = 0; i + 2 < bytes.getSize(); ++i)
            if ((juce::uint8) bytes[i] == 0xff && ((juce::uint8) bytes[i + 1] & 0xe0) == 0xe0)
                bytes[i + 2] = (char) thirdByte;

        return bytes;
    }

    juce::MemoryBlock id3Header (juce::uint32 size)
    {
        const juce::uint8 header[] = { 'I', 'D', '3', 4, 0, 0,
                                       (juce::uint8) ((size >> 21) & 0x7f), (juce::uint8) ((size >> 14) & 0x7f),
                                       (juce::uint8) ((size >> 7) & 0x7f), (juce::uint8) (size & 0x7f) };
        return juce::MemoryBlock (header, sizeof (header));
    }
}

class Mp3HostileStream : public ::testing::TestWithParam<HostileCase> {};

TEST_P (Mp3HostileStream, IsRefusedOrDecodesToFiniteSamples)
{
    const auto bytes = GetParam().make (loadFixture());

    for (const bool throughTheManager : { false, true })
    {
        std::unique_ptr<juce::AudioFormatReader> reader;

        if (throughTheManager)
        {
            juce::AudioFormatManager formats;
            registerSlotAudioFormats (formats);
            reader.reset (formats.createReaderFor (std::make_unique<juce::MemoryInputStream> (bytes, false)));
        }
        else
        {
            reader = readerFor (bytes);
        }

        if (GetParam().refused)
        {
            EXPECT_EQ (reader, nullptr);
            continue;
        }

        ASSERT_NE (reader, nullptr);
        // The shortest frames hold 48 samples per byte.
        ASSERT_GT (reader->lengthInSamples, 0);
        ASSERT_LE (reader->lengthInSamples, 48 * (juce::int64) bytes.getSize());

        const auto length = (int) reader->lengthInSamples;
        juce::AudioBuffer<float> audio ((int) reader->numChannels, length);
        reader->read (&audio, 0, length, 0, true, true);

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            for (int i = 0; i < length; ++i)
                ASSERT_TRUE (std::isfinite (audio.getSample (channel, i))) << channel << " " << i;
    }
}

INSTANTIATE_TEST_SUITE_P (Mp3AudioFormat, Mp3HostileStream, ::testing::Values (
    HostileCase { "empty", [] (const auto&) { return juce::MemoryBlock(); }, true },
    HostileCase { "randomBytes", [] (const auto&) { return randomBytes (20000, 1); }, true },
    HostileCase { "id3TagClaimingEverything", [] (const auto&) { return id3Header (0x0fffffff); }, true },
    HostileCase { "id3TagThenRandomBytes", [] (const auto&)
    {
        auto bytes = id3Header (16);
        bytes.append (randomBytes (9000, 2).getData(), 9000);
        return bytes;
    }, true },
    // MPEG-1 layer 3 headers with the forbidden bitrate 15, then with the reserved rate 3.
    HostileCase { "badBitrateHeaders", [] (const auto&) { return framesWithHeader ({ 0xff, 0xfb, 0xf0, 0x64 }, 40, 417, 3); }, true },
    HostileCase { "reservedRateHeaders", [] (const auto&) { return framesWithHeader ({ 0xff, 0xfb, 0x9c, 0x64 }, 40, 417, 4); }, true },
    HostileCase { "freeFormatHeaders", [] (const auto&) { return framesWithHeader ({ 0xff, 0xfb, 0x00, 0x64 }, 40, 417, 5); }, false },
    HostileCase { "realFileWithBadHeaders", [] (const auto& real) { return withCorruptHeaders (real, 0xf0); }, true },
    HostileCase { "cutInsideTheInfoFrame", [] (const auto& real) { return firstBytes (real, 200); }, true },
    HostileCase { "cutAfterTheInfoFrame", [] (const auto& real) { return firstBytes (real, fixtureFrameBytes + 10); }, true },
    // Valid headers with random contents: whatever the decoder makes of them must stay finite.
    HostileCase { "garbageFrames", [] (const auto&) { return framesWithHeader ({ 0xff, 0xfb, 0x90, 0x64 }, 40, 417, 6); }, false },
    HostileCase { "realFileWithGarbagePayloads", [] (const auto& real) { return withGarbagePayloads (real, 7); }, false },
    HostileCase { "cutInTheMiddle", [] (const auto& real) { return firstBytes (real, real.getSize() / 2 + 100); }, false },
    HostileCase { "lastByteMissing", [] (const auto& real) { return firstBytes (real, real.getSize() - 1); }, false }),
    [] (const auto& info) { return std::string (info.param.name); });

TEST_F (Mp3AudioFormatTest, DamagedCopiesOfTheRealFileAreRefusedOrDecodeToFiniteSamples)
{
    // Random bytes overwritten, and every other copy cut short at a random point.
    for (int seed = 0; seed < 300; ++seed)
    {
        juce::Random random (seed);
        auto bytes = fixture;

        for (int i = 1 + random.nextInt (200); --i >= 0;)
            bytes[(size_t) random.nextInt ((int) bytes.getSize())] = (char) random.nextInt (256);

        if (seed % 2 == 1)
            bytes.setSize ((size_t) random.nextInt ((int) bytes.getSize()));

        auto reader = readerFor (bytes);

        if (reader == nullptr)
            continue;

        ASSERT_LE (reader->lengthInSamples, 48 * (juce::int64) bytes.getSize()) << seed;
        juce::AudioBuffer<float> audio ((int) reader->numChannels, (int) reader->lengthInSamples);

        if (! reader->read (&audio, 0, audio.getNumSamples(), 0, true, true))
            continue;

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            for (int i = 0; i < audio.getNumSamples(); ++i)
                ASSERT_TRUE (std::isfinite (audio.getSample (channel, i))) << seed << ": " << channel << " " << i;
    }
}

TEST_F (Mp3AudioFormatTest, AReadErrorFailsTheReadAndEveryLaterOne)
{
    // A memory stream whose reads fail once told to, as a file on a removed drive would.
    struct FailingStream : juce::MemoryInputStream
    {
        using juce::MemoryInputStream::MemoryInputStream;

        int read (void* destBuffer, int maxBytesToRead) override
        {
            return failing ? -1 : juce::MemoryInputStream::read (destBuffer, maxBytesToRead);
        }

        bool failing = false;
    };

    auto* stream = new FailingStream (fixture, false);
    Mp3AudioFormat format;
    std::unique_ptr<juce::AudioFormatReader> reader (format.createReaderFor (stream, true));
    ASSERT_NE (reader, nullptr);

    juce::AudioBuffer<float> audio (2, 2000);
    ASSERT_TRUE (reader->read (&audio, 0, 2000, 0, true, true));

    stream->failing = true;
    EXPECT_FALSE (reader->read (&audio, 0, 2000, 10000, true, true));

    stream->failing = false;
    EXPECT_FALSE (reader->read (&audio, 0, 2000, 0, true, true));
}
