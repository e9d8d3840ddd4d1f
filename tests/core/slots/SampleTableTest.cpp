/*
 * Checks how a table of eight slots turns file paths into audio buffers, shares them between slots
 * and gives them up. A fixture makes a temporary folder and a table for a test, which writes
 * files, sets paths and asks for audio. getBuffer loads on demand, while getLoadedBuffer finds
 * audio already held, by this slot or by another with the same file. A buffer that a slot gives up
 * stays readable until releaseDroppedBuffers deletes it, so the tests hold weak references, which
 * turn null at that moment. A reader that claims chosen shapes covers the rest without files.
 */
#include <gtest/gtest.h>

#include "slots/SampleTable.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace
{
    // Test audio is written byte by byte here, not by the library that reads it back.
    struct WavFixture
    {
        int channels;
        int sampleRate;
        // Frame after frame, one value per channel, so the size is frames times channels:
        // stereo48k's six values are three frames.
        std::vector<std::int16_t> interleaved;
    };

    // Lowest byte first: 22050 is 0x5622, so four bytes come out as 22 56 00 00. numBytes may be
    // at most 4, since a 32-bit value cannot be shifted by 32.
    void putLittleEndian (juce::MemoryOutputStream& out, std::uint32_t value, int numBytes)
    {
        for (int i = 0; i < numBytes; ++i)
            out.writeByte ((char) ((value >> (8 * i)) & 0xff));
    }

    // Builds a 44-byte header and then the samples. UnusableFilesGiveNoBufferAndAreTriedAgain
    // overwrites the channel count at byte 22 and the rate at byte 24, so the order and widths of
    // these fields must stay.
    juce::MemoryBlock makeWav (const WavFixture& fixture)
    {
        const auto dataBytes = (std::uint32_t) (fixture.interleaved.size() * 2);
        const auto blockAlign = (std::uint32_t) (fixture.channels * 2);

        juce::MemoryOutputStream out;
        out.write ("RIFF", 4);
        // The RIFF size counts what follows it: 4 for WAVE, 24 for the format chunk, 8 for the
        // data chunk's head, then the data. mono22k has 8 data bytes, which gives 44 in a file of
        // 52.
        putLittleEndian (out, 36 + dataBytes, 4);
        out.write ("WAVEfmt ", 8);
        putLittleEndian (out, 16, 4);
        putLittleEndian (out, 1, 2);                                   // PCM
        putLittleEndian (out, (std::uint32_t) fixture.channels, 2);
        putLittleEndian (out, (std::uint32_t) fixture.sampleRate, 4);
        putLittleEndian (out, (std::uint32_t) fixture.sampleRate * blockAlign, 4);
        putLittleEndian (out, blockAlign, 2);
        putLittleEndian (out, 16, 2);
        out.write ("data", 4);
        putLittleEndian (out, dataBytes, 4);

        for (auto sample : fixture.interleaved)
            putLittleEndian (out, (std::uint16_t) sample, 2);

        return out.getMemoryBlock();
    }

    // Dividing by a power of two is exact in a float, which lets the FLAC test ask for an error of
    // zero. 16384 gives 0.5 and -32768 gives -1.
    float asFloat (std::int16_t sample)    { return (float) sample / 32768.0f; }

    // Runs sox with the arguments; false when it is not installed or fails.
    bool runSox (const juce::StringArray& arguments)
    {
        const juce::File sox ("/usr/bin/sox");

        if (! sox.existsAsFile())
            return false;

        juce::StringArray command (sox.getFullPathName());
        command.addArray (arguments);

        juce::ChildProcess process;
        // The chain stops at the first failure, so the exit code is read after the process has
        // ended. Running longer than 20 seconds counts as failing.
        return process.start (command, juce::ChildProcess::wantStdErr)
            && process.waitForProcessToFinish (20000)
            && process.getExitCode() == 0;
    }

    // Stands in for a decoder whose header claims a shape, and whose reading may fail.
    class ClaimingReader : public juce::AudioFormatReader
    {
    public:
        ClaimingReader (juce::int64 channels, juce::int64 length, double rate, bool readWorks)
            : juce::AudioFormatReader (nullptr, "claiming"), readSucceeds (readWorks)
        {
            numChannels = (unsigned int) channels;
            lengthInSamples = length;
            sampleRate = rate;
            bitsPerSample = 32;
            // Tells JUCE that the int buffers hold floats, which readSamples relies on when it
            // casts them; without it read would convert the bits as integers.
            usesFloatingPointData = true;
        }

        bool readSamples (int* const* destChannels, int numDestChannels, int startOffsetInDestBuffer,
                          juce::int64 startSampleInFile, int numSamples) override
        {
            // A sample is a quarter of frame plus channel, so its value tells where it came from:
            // frame 3 of channel 7 gives 2.5. Channels without a destination are null and skipped.
            for (int channel = 0; channel < numDestChannels; ++channel)
                if (auto* dest = reinterpret_cast<float*> (destChannels[channel]))
                    for (int i = 0; i < numSamples; ++i)
                        dest[startOffsetInDestBuffer + i] = 0.25f * (float) (startSampleInFile + i + channel);

            // The buffers are filled even when this is false, so the refusal has to come from the
            // return value.
            return readSucceeds;
        }

    private:
        bool readSucceeds;
    };

    class SampleTableTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            folder = juce::File::createTempFile ("brisko-samples");   // a random name: test programs run side by side
            ASSERT_TRUE (folder.createDirectory().wasOk());
        }

        void TearDown() override     { folder.deleteRecursively(); }

        // Uses EXPECT because ASSERT needs a function returning void. An empty block makes a file
        // of zero length.
        juce::File write (const juce::String& name, const juce::MemoryBlock& bytes)
        {
            auto file = folder.getChildFile (name);

            if (bytes.isEmpty())
                EXPECT_TRUE (file.create().wasOk());   // replaceWithData would delete it
            else
                EXPECT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));

            return file;
        }

        juce::File writeWav (const juce::String& name, const WavFixture& fixture)   { return write (name, makeWav (fixture)); }

        juce::String path (const juce::String& name) const   { return folder.getChildFile (name).getFullPathName(); }

        juce::File folder;
        SampleTable table { 8 };
    };

    // The two differ in channels, rate and length, 4 frames against 3, so a test can tell which
    // file a buffer came from. The second sample here, 0.5 as a float, is the one read back later.
    const WavFixture mono22k { 1, 22050, { 0, 16384, -16384, 32767 } };
    const WavFixture stereo48k { 2, 48000, { 100, -200, 300, -400, 500, -600 } };
}

//==============================================================================
TEST_F (SampleTableTest, ReadsWavFilesWholeWithTheirRate)
{
    struct Case { const char* name; WavFixture fixture; };

    for (const auto& c : { Case { "mono22k.wav", mono22k }, Case { "stereo48k.wav", stereo48k } })
    {
        SCOPED_TRACE (c.name);
        table.setPath (0, writeWav (c.name, c.fixture).getFullPathName());

        auto* buffer = table.getBuffer (0);
        ASSERT_NE (buffer, nullptr);
        EXPECT_EQ (buffer->getNumChannels(), c.fixture.channels);
        EXPECT_EQ (buffer->getSampleRate(), (double) c.fixture.sampleRate);
        ASSERT_EQ (buffer->getNumSamples(), (int) c.fixture.interleaved.size() / c.fixture.channels);

        for (size_t i = 0; i < c.fixture.interleaved.size(); ++i)
        {
            // Undoes the interleaving: in stereo, index 3 is channel 1 of frame 1, which is -400.
            const int channel = (int) i % c.fixture.channels;
            const int frame = (int) i / c.fixture.channels;
            EXPECT_FLOAT_EQ (buffer->getReadPointer (channel)[frame], asFloat (c.fixture.interleaved[i])) << i;
        }
    }
}

TEST_F (SampleTableTest, ReadsFlacAndOggWrittenBySox)
{
    // A second of a 440 Hz sine at half scale, stereo 48 kHz, converted by an outside encoder.
    WavFixture sine { 2, 48000, {} };

    for (int i = 0; i < 48000; ++i)
    {
        const auto value = (std::int16_t) std::lround (16384.0 * std::sin (2.0 * juce::MathConstants<double>::pi * 440.0 * i / 48000.0));
        sine.interleaved.push_back (value);
        // The right channel is the left negated, so the pair adds up to zero, and swapped channels
        // differ from the source in sign.
        sine.interleaved.push_back ((std::int16_t) -value);
    }

    const auto source = writeWav ("sine.wav", sine);

    for (const char* name : { "sine.flac", "sine.ogg" })
    {
        SCOPED_TRACE (name);
        const auto encoded = folder.getChildFile (name);

        // sox picks the encoder by the file's extension. The skip ends the whole test, with the
        // names still to come.
        if (! runSox ({ source.getFullPathName(), encoded.getFullPathName() }))
            GTEST_SKIP() << "sox (/usr/bin/sox) is needed to write FLAC and Ogg files";

        table.setPath (1, encoded.getFullPathName());
        auto* buffer = table.getBuffer (1);
        ASSERT_NE (buffer, nullptr);
        EXPECT_EQ (buffer->getNumChannels(), 2);
        EXPECT_EQ (buffer->getSampleRate(), 48000.0);
        ASSERT_EQ (buffer->getNumSamples(), 48000);

        const bool lossless = encoded.hasFileExtension ("flac");
        double error = 0.0, power = 0.0;

        for (int i = 0; i < 48000; ++i)
        {
            const float left = buffer->getReadPointer (0)[i];
            error = std::max (error, (double) std::abs (left - asFloat (sine.interleaved[(size_t) (2 * i)])));
            error = std::max (error, (double) std::abs (buffer->getReadPointer (1)[i] + left));
            power += left * left;
        }

        // 440 whole cycles fit in the second, so the RMS is the peak divided by the square root of
        // two, about 0.354.
        EXPECT_NEAR (std::sqrt (power / 48000.0), 0.5 / std::sqrt (2.0), 0.01);

        if (lossless)
            EXPECT_EQ (error, 0.0);
        else
            EXPECT_LT (error, 0.05);
    }
}

TEST_F (SampleTableTest, UnusableFilesGiveNoBufferAndAreTriedAgain)
{
    auto rateZero = makeWav (mono22k);
    rateZero.setBitRange (24 * 8, 32, 0);                      // sample-rate field

    auto noChannels = makeWav (mono22k);
    noChannels.setBitRange (22 * 8, 16, 0);                    // channel-count field

    struct Case { const char* name; juce::MemoryBlock bytes; };
    // The cases fail at different stages: no bytes at all, a header with one bad field, a good
    // header with no data, and bytes that are not a WAV file.
    const Case cases[] = {
        { "zero-length.wav", {} },
        { "rate-zero.wav",   rateZero },
        { "no-channels.wav", noChannels },
        { "no-frames.wav",   makeWav ({ 1, 44100, {} }) },
        { "text.wav",        juce::MemoryBlock ("not audio", 9) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        table.setPath (3, write (c.name, c.bytes).getFullPathName());
        // fileExists answers for the path alone, whether or not the file holds audio.
        EXPECT_TRUE (table.fileExists (3));
        EXPECT_EQ (table.getBuffer (3), nullptr);
        EXPECT_EQ (table.getLoadedBuffer (3), nullptr);
    }

    // A missing file: nothing, until the file appears.
    table.setPath (3, path ("later.wav"));
    EXPECT_FALSE (table.fileExists (3));
    EXPECT_EQ (table.getBuffer (3), nullptr);

    // setPath is not called again: getBuffer tries the same path afresh, so a failure must not be
    // remembered.
    writeWav ("later.wav", mono22k);
    EXPECT_TRUE (table.fileExists (3));
    EXPECT_NE (table.getBuffer (3), nullptr);

    // A folder exists but holds no audio.
    table.setPath (4, folder.getFullPathName());
    EXPECT_TRUE (table.fileExists (4));
    EXPECT_EQ (table.getBuffer (4), nullptr);
}

TEST (WeakRefBuffer, RefusesShapesAndReadsThatCannotBeHeldWhole)
{
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    const auto infinity = std::numeric_limits<double>::infinity();
    const juce::int64 tooLongForInt = juce::int64 (std::numeric_limits<int>::max()) + 1;

    struct Case { const char* name; juce::int64 channels, length; double rate; bool readWorks, usable; };
    // The limit counts samples over all channels, so with two channels half of it plus one frame
    // is just too much. NaN needs a case of its own because it compares false with zero, and a
    // plain test for rates up to zero would let it through.
    const Case cases[] = {
        { "mono, 4 samples",         1, 4, 22050.0, true, true },
        { "eight channels",          8, 16, 96000.0, true, true },
        { "no channels",             0, 4, 44100.0, true, false },
        { "no samples",              2, 0, 44100.0, true, false },
        { "length beyond int",       1, tooLongForInt, 44100.0, true, false },
        { "beyond the memory limit", 2, WeakRefBuffer::maxTotalSamples / 2 + 1, 44100.0, true, false },
        { "rate zero",               1, 4, 0.0, true, false },
        { "negative rate",           1, 4, -44100.0, true, false },
        { "rate not a number",       1, 4, nan, true, false },
        { "infinite rate",           1, 4, infinity, true, false },
        { "read fails",              2, 4, 44100.0, false, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ClaimingReader reader (c.channels, c.length, c.rate, c.readWorks);
        const auto buffer = WeakRefBuffer::readFrom (reader);
        ASSERT_EQ (buffer != nullptr, c.usable);

        if (buffer != nullptr)
        {
            EXPECT_EQ (buffer->getNumChannels(), (int) c.channels);
            EXPECT_EQ (buffer->getNumSamples(), (int) c.length);
            // Reads the last channel at frame 3, so usable cases need at least 4 samples. With
            // eight channels the value is 0.25 * (3 + 7) = 2.5.
            EXPECT_FLOAT_EQ (buffer->getReadPointer ((int) c.channels - 1)[3], 0.25f * (float) (3 + c.channels - 1));
        }

        // The same shapes are refused when a buffer is made for decoded audio.
        EXPECT_EQ (WeakRefBuffer::create (c.channels, c.length, c.rate) != nullptr, c.usable || ! c.readWorks);
    }
}

TEST_F (SampleTableTest, KnowsTheBasicFormatsAndMp3)
{
    auto& formats = table.getFormatManager();

    for (const char* extension : { ".wav", ".aiff", ".aif", ".flac", ".ogg", ".mp3" })
        EXPECT_NE (formats.findFormatForFileExtension (extension), nullptr) << extension;

    EXPECT_EQ (formats.getDefaultFormat()->getFormatName(), formats.findFormatForFileExtension (".wav")->getFormatName());
}

//==============================================================================
TEST_F (SampleTableTest, SlotsShareABufferOnlyWhenTheirPathsNameTheSameFile)
{
    writeWav ("Loop.wav", mono22k);
    // Needs a file system that tells case apart; elsewhere this would overwrite Loop.wav.
    writeWav ("loop.wav", stereo48k);
    folder.getChildFile ("sub").createDirectory();

    struct Case { const char* name; juce::String second; bool shared; };
    const Case cases[] = {
        { "same path",                   path ("Loop.wav"), true },
        { "same file through ..",        folder.getFullPathName() + "/sub/../Loop.wav", true },
        { "case-only difference",        path ("loop.wav"), false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        table.clear();
        table.setPath (2, path ("Loop.wav"));
        table.setPath (5, c.second);

        auto* first = table.getBuffer (2);
        ASSERT_NE (first, nullptr);
        // Asked before getBuffer (5), so a match comes from slot 2's audio and not from a load by
        // slot 5.
        EXPECT_EQ (table.getLoadedBuffer (5) == first, c.shared);

        auto* second = table.getBuffer (5);
        ASSERT_NE (second, nullptr);
        EXPECT_EQ (second == first, c.shared);
        EXPECT_EQ (second->getNumChannels(), c.shared ? 1 : 2);
    }

    // Sharing reads no file: slot 6 gets slot 2's audio after the file is gone.
    table.clear();
    table.setPath (2, path ("Loop.wav"));
    table.setPath (6, path ("Loop.wav"));
    auto* owned = table.getBuffer (2);
    ASSERT_TRUE (folder.getChildFile ("Loop.wav").deleteFile());
    EXPECT_EQ (table.getBuffer (6), owned);
}

TEST_F (SampleTableTest, ClearingTheOwnerKeepsAudioReadableUntilReleasedThenRefreshLoadsAgain)
{
    const auto loop = writeWav ("loop.wav", mono22k).getFullPathName();
    table.setPath (2, loop);
    table.setPath (5, loop);

    // The first slot to ask becomes the owner, here 5. The weak reference does not keep the buffer
    // alive, so null later means deleted.
    juce::WeakReference<WeakRefBuffer> heldBySound5 (table.getBuffer (5));
    ASSERT_NE (heldBySound5.get(), nullptr);
    EXPECT_EQ (table.getBuffer (2), heldBySound5.get());   // slot 5 loaded it, slot 2 shares

    table.clearSlot (5);
    EXPECT_EQ (table.getPath (5), juce::String());
    // Slot 2 had borrowed the audio, so it loses it with the owner but keeps its path.
    EXPECT_EQ (table.getLoadedBuffer (2), nullptr);
    EXPECT_TRUE (table.hasDroppedBuffers());
    ASSERT_NE (heldBySound5.get(), nullptr);                // a voice may still read it
    EXPECT_FLOAT_EQ (heldBySound5->getReadPointer (0)[1], 0.5f);

    table.releaseDroppedBuffers();
    EXPECT_EQ (heldBySound5.get(), nullptr);
    EXPECT_FALSE (table.hasDroppedBuffers());

    auto* reloaded = table.getBuffer (2);
    ASSERT_NE (reloaded, nullptr);
    EXPECT_EQ (table.getLoadedBuffer (2), reloaded);
    EXPECT_EQ (reloaded->getNumSamples(), 4);
}

TEST_F (SampleTableTest, ASharedBufferOutlivesItsSlotAndIsDeletedOnlyByARelease)
{
    const auto loop = writeWav ("loop.wav", mono22k).getFullPathName();
    table.setPath (2, loop);
    table.setPath (5, loop);

    auto shared = table.shareBuffer (5);
    ASSERT_NE (shared, nullptr);
    EXPECT_EQ (shared.get(), table.getBuffer (2));          // the same audio the slots play
    EXPECT_EQ (table.shareBuffer (0), nullptr);             // no file, nothing to share

    juce::WeakReference<WeakRefBuffer> heldBySound (shared.get());
    table.clearSlot (5);
    // While someone holds a reference the buffer does not count as dropped, and the release below
    // must leave it alone.
    EXPECT_FALSE (table.hasDroppedBuffers()) << "still shared";
    table.releaseDroppedBuffers();
    ASSERT_NE (heldBySound.get(), nullptr);
    EXPECT_FLOAT_EQ (shared->getReadPointer (0)[1], 0.5f);

    // The last reference hands it back; only the next release deletes it.
    shared.reset();
    EXPECT_TRUE (table.hasDroppedBuffers());
    EXPECT_NE (heldBySound.get(), nullptr);
    table.releaseDroppedBuffers();
    EXPECT_EQ (heldBySound.get(), nullptr);
    EXPECT_FALSE (table.hasDroppedBuffers());
}

TEST_F (SampleTableTest, SetPathWithABufferKeepsItUnlessTheFileIsAlreadyHeld)
{
    const auto loop = writeWav ("loop.wav", mono22k).getFullPathName();

    // Audio without a file (embedded raw samples) stays with its slot.
    table.setPath (0, {}, WeakRefBuffer::create (1, 10, 44100.0));
    // The lengths 10, 20, 7, 9 and 4 used in this test all differ, so getNumSamples tells which
    // audio a slot has.
    ASSERT_NE (table.getBuffer (0), nullptr);
    EXPECT_EQ (table.getBuffer (0)->getNumSamples(), 10);

    table.setPath (1, {}, WeakRefBuffer::create (1, 20, 44100.0));
    EXPECT_EQ (table.getBuffer (1)->getNumSamples(), 20);   // empty paths are not one file

    // Embedded audio for a path nobody holds is kept instead of the file's.
    table.setPath (3, loop, WeakRefBuffer::create (2, 7, 48000.0));
    EXPECT_EQ (table.getBuffer (3)->getNumSamples(), 7);

    // A second copy of a held file is not kept: the slot shares the first.
    table.setPath (4, loop, WeakRefBuffer::create (2, 9, 48000.0));
    EXPECT_EQ (table.getBuffer (4), table.getBuffer (3));

    // Replacing drops what the slot held, readable until released.
    juce::WeakReference<WeakRefBuffer> previous (table.getBuffer (3));
    // Setting the same path again still drops the old audio. Slot 4 shared it without owning it,
    // so the file has to be read for slot 3.
    table.setPath (3, loop);
    EXPECT_NE (previous.get(), nullptr);
    table.releaseDroppedBuffers();
    EXPECT_EQ (previous.get(), nullptr);
    EXPECT_EQ (table.getBuffer (3)->getNumSamples(), 4);     // now read from the file
}

TEST_F (SampleTableTest, PathListsFillSuccessiveSlots)
{
    const auto loop = writeWav ("loop.wav", mono22k).getFullPathName();
    table.setPath (6, loop);
    juce::WeakReference<WeakRefBuffer> slot6 (table.getBuffer (6));

    // With eight slots there is room for two paths from slot 6 on; the third is left out.
    table.setPathsFrom ({ "a.wav", "dir\\b.wav", "c.wav" }, 6);
    EXPECT_EQ (table.getPath (5), juce::String());
    EXPECT_EQ (table.getPath (6), "a.wav");                  // kept as given
    EXPECT_EQ (table.getPath (7), "dir\\b.wav");
    EXPECT_EQ (table.getLoadedBuffer (6), nullptr);
    table.releaseDroppedBuffers();
    EXPECT_EQ (slot6.get(), nullptr);

    // An empty list changes nothing; it does not clear the slots.
    table.setPathsFrom ({}, 0);
    EXPECT_EQ (table.getPath (6), "a.wav");

    const auto cwd = juce::File::getCurrentWorkingDirectory();
    // Unlike setPathsFrom, this makes full paths: relative ones start at the working directory, ..
    // is folded and ~ becomes the home folder.
    table.setPathsFromList ({ "samples/x.wav", folder.getFullPathName() + "/sub/../y.wav", "~/z.wav" }, 0);
    EXPECT_EQ (table.getPath (0), cwd.getChildFile ("samples").getChildFile ("x.wav").getFullPathName());
    EXPECT_EQ (table.getPath (1), path ("y.wav"));
    EXPECT_EQ (table.getPath (2), juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("z.wav").getFullPathName());

    // Stops at slot 2, because slot 7 still holds the backslash it was given above.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_FALSE (table.getPath (slot).containsChar ('\\')) << slot;
}

TEST_F (SampleTableTest, SlotsOutOfRangeAreIgnored)
{
    const auto loop = writeWav ("loop.wav", mono22k).getFullPathName();

    for (int slot : { -1, 8, 1000 })
    {
        table.setPath (slot, loop, WeakRefBuffer::create (1, 4, 44100.0));
        table.clearSlot (slot);
        EXPECT_EQ (table.getPath (slot), juce::String()) << slot;
        EXPECT_FALSE (table.fileExists (slot));
        EXPECT_EQ (table.getBuffer (slot), nullptr);
        EXPECT_EQ (table.getLoadedBuffer (slot), nullptr);
    }

    // The path would belong to slot -1; it must not slide into slot 0.
    table.setPathsFrom ({ loop }, -1);

    for (int slot = 0; slot < table.getNumSlots(); ++slot)
        EXPECT_EQ (table.getPath (slot), juce::String()) << slot;
}
