/*
 * Decodes MP3 streams to 32-bit float with libmpg123, behind JUCE's audio format interface.
 * createReaderFor wraps the caller's stream in a reader and hands it out only if open() has fixed
 * the output format and scanned the stream for its length. readSamples then decodes forward from a
 * tracked position, seeking only when a request starts elsewhere. A failed seek or decode marks
 * the reader broken for good, since its position can no longer be relied on.
 */
#include "slots/Mp3AudioFormat.h"

#include <sys/types.h>
#include <mpg123.h>

#include <cstdio>
#include <limits>
#include <vector>

namespace
{
    // libmpg123 reads and seeks through these, on the reader's own stream.
    mpg123_ssize_t readFromStream (void* handle, void* buffer, size_t numBytes)
    {
        auto& stream = *static_cast<juce::InputStream*> (handle);
        // The stream's read takes an int, so a larger request is cut down and comes back as a
        // short read.
        const auto wanted = (int) juce::jmin (numBytes, (size_t) std::numeric_limits<int>::max());
        const auto numRead = stream.read (buffer, wanted);
        return numRead < 0 ? -1 : (mpg123_ssize_t) numRead;
    }

    off_t seekInStream (void* handle, off_t offset, int whence)
    {
        auto& stream = *static_cast<juce::InputStream*> (handle);
        // Summed in 64 bits, so the range check below happens before the value is narrowed to
        // off_t.
        juce::int64 target = offset;

        if (whence == SEEK_CUR)
        {
            target += stream.getPosition();
        }
        else if (whence == SEEK_END)
        {
            // A negative length means the stream doesn't know its size, so there is no end to seek
            // from.
            const auto total = stream.getTotalLength();

            if (total < 0)
                return -1;

            target += total;
        }
        else if (whence != SEEK_SET)
        {
            return -1;
        }

        // The range tests come before setPosition, so a refused target leaves the stream where it
        // was.
        if (target < 0 || target > (juce::int64) std::numeric_limits<off_t>::max() || ! stream.setPosition (target))
            return -1;

        return (off_t) stream.getPosition();
    }

    class Mp3Reader : public juce::AudioFormatReader
    {
    public:
        // Only stores the stream; the steps that can fail are in open(), which must succeed before
        // samples are read.
        explicit Mp3Reader (juce::InputStream* source)
            : juce::AudioFormatReader (source, Mp3AudioFormat::formatName)
        {
        }

        ~Mp3Reader() override
        {
            // Before the base class deletes the stream that the decoder reads.
            if (decoder != nullptr)
                mpg123_delete (decoder);
        }

        /** False when the stream is refused. */
        bool open()
        {
            decoder = mpg123_new (nullptr, nullptr);

            if (decoder == nullptr)
                return false;

            // Gapless decoding trims the encoder's delay and padding, so length and positions
            // count only the real audio.
            const long flags = MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2 | MPG123_NO_FRANKENSTEIN;

            // The callbacks and permitted formats must be in place before the handle is opened, as
            // the first frame is decoded to one of those formats. The null cleanup callback leaves
            // the stream to its owner, the base class.
            if (mpg123_param (decoder, MPG123_ADD_FLAGS, flags, 0.0) != MPG123_OK
                 || mpg123_replace_reader_handle (decoder, readFromStream, seekInStream, nullptr) != MPG123_OK
                 || ! allowFloatOutput (0, MPG123_MONO | MPG123_STEREO)
                 || mpg123_open_handle (decoder, input) != MPG123_OK)
                return false;

            long rate = 0;
            int channels = 0, encoding = 0;

            // The first frame sets the format; it may not change later.
            if (mpg123_getformat (decoder, &rate, &channels, &encoding) != MPG123_OK
                 || encoding != MPG123_ENC_FLOAT_32 || (channels != 1 && channels != 2) || rate <= 0
                 || ! allowFloatOutput (rate, channels))
                return false;

            // Walks the whole stream so that mpg123_length gives a counted length instead of an
            // estimate; readSamples treats an earlier end as a failure.
            if (mpg123_scan (decoder) != MPG123_OK)
                return false;

            const auto length = (juce::int64) mpg123_length (decoder);

            // The decoder must be back at sample 0 after the scan, because position starts at 0
            // and the first read may skip the seek.
            if (length <= 0 || mpg123_tell (decoder) != 0)
                return false;

            sampleRate = (double) rate;
            numChannels = (unsigned int) channels;
            bitsPerSample = 32;
            usesFloatingPointData = true;
            lengthInSamples = length;

            // Room for one full decode step: 4096 stereo frames take 8192 floats.
            interleaved.resize ((size_t) (bufferFrames * channels));
            return true;
        }

        bool readSamples (int* const* destChannels, int numDestChannels, int startOffsetInDestBuffer,
                          juce::int64 startSampleInFile, int numSamples) override
        {
            // Zeroes what lies past the end and reduces numSamples to match: with a length of
            // 1000, a request for 300 from 900 clears 200 and leaves 100 to decode.
            clearSamplesBeyondAvailableLength (destChannels, numDestChannels, startOffsetInDestBuffer,
                                               startSampleInFile, numSamples, lengthInSamples);

            if (broken)
                return false;

            // A request wholly past the end is already silence, and counts as success.
            if (numSamples <= 0)
                return true;

            // Consecutive reads carry on where the decoder stands; only a jump costs a seek.
            if (startSampleInFile != position && ! seekTo (startSampleInFile))
                return false;

            const int channels = (int) numChannels;
            int emptyReads = 0;

            while (numSamples > 0)
            {
                // Limited to the scratch buffer: 10000 frames are decoded as 4096, 4096 and 1808,
                // if each read is filled.
                const auto wanted = juce::jmin (numSamples, bufferFrames);
                size_t numBytes = 0;
                const auto result = mpg123_read (decoder, interleaved.data(),
                                                 (size_t) (wanted * channels) * sizeof (float), &numBytes);
                // Bytes to whole frames: a stereo frame is 8 bytes, so 32768 bytes make 4096.
                const auto numFrames = juce::jmin (wanted, (int) (numBytes / (sizeof (float) * (size_t) channels)));

                // Copied before the result is examined, because a read that reports the end or a
                // new format can still deliver samples.
                copyOut (destChannels, numDestChannels, startOffsetInDestBuffer, numFrames);
                startOffsetInDestBuffer += numFrames;
                numSamples -= numFrames;
                position += numFrames;

                // The scan counted these samples: a stream that ends before them failed to read.
                if (result == MPG123_DONE)
                    return numSamples > 0 ? fail() : true;

                if (result == MPG123_NEW_FORMAT && ! formatIsUnchanged())
                    return fail();

                if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
                    return fail();

                // A decoder that keeps giving nothing would hold this thread for ever.
                emptyReads = numFrames > 0 ? 0 : emptyReads + 1;

                // Only consecutive empty reads count; the 65th in a row gives up.
                if (emptyReads > maxEmptyReads)
                    return fail();
            }

            return true;
        }

    private:
        static constexpr int bufferFrames = 4096;
        static constexpr int maxEmptyReads = 64;

        // Permits float output only. Rate 0 opens it for each rate the library lists, before the
        // stream's format is known; open() then calls again with the actual rate and channels,
        // narrowing the choice to that one.
        bool allowFloatOutput (long rate, int channels)
        {
            // Formats add up, so the earlier set has to be cleared first.
            if (mpg123_format_none (decoder) != MPG123_OK)
                return false;

            if (rate > 0)
                return mpg123_format (decoder, rate, channels, MPG123_ENC_FLOAT_32) == MPG123_OK;

            const long* rates = nullptr;
            size_t numRates = 0;
            mpg123_rates (&rates, &numRates);

            for (size_t i = 0; i < numRates; ++i)
                if (mpg123_format (decoder, rates[i], channels, MPG123_ENC_FLOAT_32) != MPG123_OK)
                    return false;

            return numRates > 0;
        }

        // A new-format result is only a notice; decoding may go on if rate, channel count and
        // encoding still equal those the reader announced.
        bool formatIsUnchanged()
        {
            long rate = 0;
            int channels = 0, encoding = 0;

            return mpg123_getformat (decoder, &rate, &channels, &encoding) == MPG123_OK
                    && (double) rate == sampleRate && channels == (int) numChannels
                    && encoding == MPG123_ENC_FLOAT_32;
        }

        bool seekTo (juce::int64 sample)
        {
            if (sample > (juce::int64) std::numeric_limits<off_t>::max())
                return fail();

            // Returns the sample reached or a negative error. Anything but the exact sample fails,
            // since the output would be shifted against the requested position.
            const auto reached = (juce::int64) mpg123_seek (decoder, (off_t) sample, SEEK_SET);

            if (reached != sample)
                return fail();

            position = reached;
            return true;
        }

        void copyOut (int* const* destChannels, int numDestChannels, int offset, int numFrames) noexcept
        {
            const int channels = (int) numChannels;

            // Destination channels beyond the file's own are left untouched here.
            for (int c = 0; c < juce::jmin (numDestChannels, channels); ++c)
            {
                if (destChannels[c] == nullptr)
                    continue;

                // With usesFloatingPointData set, JUCE's int pointers really address float
                // samples.
                auto* dest = reinterpret_cast<float*> (destChannels[c]) + offset;
                const auto* source = interleaved.data() + c;

                for (int i = 0; i < numFrames; ++i)
                    dest[i] = source[i * channels];
            }
        }

        // Once broken, the position is no longer known: every later read fails too.
        bool fail() noexcept
        {
            broken = true;
            position = -1;
            return false;
        }

        mpg123_handle* decoder = nullptr;
        // Scratch for one decode step, with channels alternating: left, right, left, right.
        std::vector<float> interleaved;
        juce::int64 position = 0;       // the next sample the decoder gives
        bool broken = false;

        JUCE_DECLARE_NON_COPYABLE (Mp3Reader)
    };
}

//==============================================================================
Mp3AudioFormat::Mp3AudioFormat()
    : juce::AudioFormat (formatName, ".mp3")
{
}

juce::Array<int> Mp3AudioFormat::getPossibleSampleRates()
{
    return { 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000 };
}

juce::Array<int> Mp3AudioFormat::getPossibleBitDepths()
{
    return {};
}

juce::AudioFormatReader* Mp3AudioFormat::createReaderFor (juce::InputStream* sourceStream, bool deleteStreamIfOpeningFails)
{
    if (sourceStream == nullptr)
        return nullptr;

    // From here the reader owns the stream and would delete it on destruction, hence the detaching
    // below when opening fails.
    auto reader = std::make_unique<Mp3Reader> (sourceStream);

    if (reader->open())
        return reader.release();

    // The stream goes back to the caller (or away) as the framework's formats leave it.
    if (! deleteStreamIfOpeningFails)
        reader->input = nullptr;

    return nullptr;
}

juce::AudioFormatWriter* Mp3AudioFormat::createWriterFor (juce::OutputStream*, double, unsigned int, int,
                                                          const juce::StringPairArray&, int)
{
    // Null reports that writing is unsupported; the output stream is neither used nor deleted.
    return nullptr;
}
