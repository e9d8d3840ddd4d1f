// The three-band thumbnail: levels of known audio, sources in memory, the cache and its
// "jatm" stream, and what it draws.

#include "WaveformTestSupport.h"

#include "slots/SlotAudioFormats.h"
#include "waveform/BriskoThumbnail.h"

#include <gtest/gtest.h>

using namespace waveform_test;

namespace
{
    constexpr int spts = 44;

    struct ThumbnailFixture : ::testing::Test
    {
        ThumbnailFixture()  { registerSlotAudioFormats (formats); }

        juce::File writeFile (const juce::String& name, const juce::AudioBuffer<float>& audio, double rate = 44100.0)
        {
            const auto file = folder.getFile().getChildFile (name);
            folder.getFile().createDirectory();
            EXPECT_TRUE (writeAudio (file, audio, rate)) << name;
            return file;
        }

        /** The largest level of each band over thumbnail samples [first, last). */
        static std::array<int, 3> maxima (const BriskoThumbnail& thumb, int first, int last)
        {
            std::array<int, 3> result {};

            for (int i = first; i < last; ++i)
                for (int band = 0; band < 3; ++band)
                    result[(size_t) band] = juce::jmax (result[(size_t) band], (int) thumb.getBandLevels (i)[(size_t) band]);

            return result;
        }

        static bool readWhole (BriskoThumbnail& thumb)
        {
            return waitUntil ([&] { return thumb.isFullyLoaded(); });
        }

        juce::AudioFormatManager formats;
        juce::AudioThumbnailCache cache { 8 };
        juce::TemporaryFile folder;
    };

    juce::MemoryBlock streamOf (const BriskoThumbnail& thumb)
    {
        juce::MemoryOutputStream out;
        thumb.saveTo (out);
        return out.getMemoryBlock();
    }
}

TEST_F (ThumbnailFixture, AKnownFileGivesEachBandItsLevels)
{
    // 0.2 s each: a low tone, silence, a mid tone, a high tone, all at 0.8.
    const int piece = 8820;
    const auto file = writeFile ("bands.wav", joined ({ tone (100.0, 0.8f, piece), tone (0.0, 0.0f, piece),
                                                        tone (1600.0, 0.8f, piece), tone (8000.0, 0.8f, piece) }));
    BriskoThumbnail thumb (spts, formats, cache);
    ASSERT_TRUE (thumb.setSource (new juce::FileInputSource (file, false)));
    EXPECT_NEAR (thumb.getTotalLength(), 0.8, 1.0e-6);
    ASSERT_TRUE (readWhole (thumb));
    ASSERT_EQ (thumb.getNumThumbSamples(), 4 * piece / spts + 1);

    // Away from each piece's edges, where the filters settle.
    const auto region = [&] (int index) { return maxima (thumb, index * piece / spts + 40, (index + 1) * piece / spts - 5); };
    const auto full = juce::roundToInt (0.8f * 255.0f);

    const auto low = region (0);
    EXPECT_NEAR (low[0], full, 8);
    EXPECT_LT (low[2], 6) << "the high band hears nothing of 100 Hz";

    const auto silence = region (1);
    EXPECT_LT (silence[0] + silence[1] + silence[2], 4);

    // The mid filter cuts 1600 Hz to 0.3; the other two pass only a little of it.
    const auto mid = region (2);
    EXPECT_NEAR (mid[1], juce::roundToInt (0.3f * full), 10);
    EXPECT_LT (mid[0], mid[1]);
    EXPECT_LT (mid[2], mid[1]);

    const auto high = region (3);
    EXPECT_NEAR (high[2], full, 12);
    EXPECT_LT (high[0], 6) << "the low band hears nothing of 8 kHz";

    // Every thumbnail sample of the mid piece holds a period: its level is the same at each point.
    for (int i = 2 * piece / spts + 40; i < 3 * piece / spts - 5; i += 37)
        EXPECT_NEAR (thumb.getBandLevels (i)[1], mid[1], 3) << i;
}

TEST_F (ThumbnailFixture, ASampleInMemoryFillsTheHeightAndASilentOneIsFlat)
{
    const auto shape = joined ({ tone (220.0, 1.0f, 4410), tone (3000.0, 0.5f, 4410) });
    const auto file = writeFile ("full.wav", shape);

    auto quiet = shape;
    quiet.applyGain (0.25f);

    BriskoThumbnail fromFile (spts, formats, cache), fromMemory (spts, formats, cache);
    fromFile.setSource (new juce::FileInputSource (file, false));
    const auto quietSample = bufferOf (quiet);        // the slot table's part: the thumbnail holds it weakly
    ASSERT_TRUE (fromMemory.setSourceFromInputSource (quietSample));
    ASSERT_TRUE (readWhole (fromFile) && readWhole (fromMemory));

    ASSERT_EQ (fromMemory.getNumThumbSamples(), fromFile.getNumThumbSamples());

    for (int i = 0; i < fromFile.getNumThumbSamples(); i += 7)
        for (int band = 0; band < 3; ++band)
            EXPECT_NEAR (fromMemory.getBandLevels (i)[(size_t) band], fromFile.getBandLevels (i)[(size_t) band], 2) << i;

    juce::AudioBuffer<float> silence (2, 4410);
    silence.clear();
    BriskoThumbnail silent (spts, formats, cache);
    const auto silentSample = bufferOf (silence);
    ASSERT_TRUE (silent.setSourceFromInputSource (silentSample));
    ASSERT_TRUE (readWhole (silent));
    EXPECT_EQ (silent.getApproximatePeak(), 0.0f);
    EXPECT_EQ (maxima (silent, 0, silent.getNumThumbSamples()), (std::array<int, 3> {}));

    // Channels in opposite phase mix to silence: flat too.
    auto opposite = tone (440.0, 0.7f, 4410, 2);
    opposite.applyGain (1, 0, 4410, -1.0f);
    BriskoThumbnail cancelled (spts, formats, cache);
    cancelled.setSource (new juce::FileInputSource (writeFile ("opposite.wav", opposite), false));
    ASSERT_TRUE (readWhole (cancelled));
    EXPECT_EQ (maxima (cancelled, 0, cancelled.getNumThumbSamples()), (std::array<int, 3> {}));
}

TEST_F (ThumbnailFixture, AShortFileHasOneEntryThatIsNeverFilled)
{
    BriskoThumbnail thumb (spts, formats, cache);
    thumb.setSource (new juce::FileInputSource (writeFile ("ten.wav", tone (1000.0, 0.9f, 10)), false));

    EXPECT_EQ (thumb.getTotalSamples(), 10);
    EXPECT_EQ (thumb.getNumThumbSamples(), 1);
    ASSERT_TRUE (readWhole (thumb));
    EXPECT_EQ (thumb.getBandLevels (0), (std::array<juce::uint8, 3> {}));
}

TEST_F (ThumbnailFixture, AFinishedThumbnailIsRestoredFromTheCacheWithoutReading)
{
    const auto file = writeFile ("cached.wav", tone (500.0, 0.5f, 22050, 2));
    const auto hash = juce::FileInputSource (file, false).hashCode();
    EXPECT_NE (hash, 0) << "a file source without its time still hashes";

    BriskoThumbnail first (spts, formats, cache);
    first.setSource (new juce::FileInputSource (file, false));
    ASSERT_TRUE (readWhole (first));
    EXPECT_EQ (first.getHashCode(), hash);

    // Storing happens on the cache's thread once the last block is in.
    ASSERT_TRUE (waitUntil ([&]
    {
        BriskoThumbnail probe (512, formats, cache);
        return cache.loadThumb (probe, hash);
    }));

    BriskoThumbnail second (512, formats, cache);
    second.setSource (new juce::FileInputSource (file, false));
    EXPECT_TRUE (second.isFullyLoaded()) << "nothing left to read";
    EXPECT_EQ (second.getSamplesPerThumbSample(), spts) << "the stored picture's resolution";
    EXPECT_EQ (second.getTotalSamples(), 22050);
    EXPECT_EQ (streamOf (second), streamOf (first));

    // In memory, the hash is of the audio: the same samples find the same picture.
    const auto audio = tone (700.0, 0.6f, 9000);
    EXPECT_EQ (BriskoThumbnail::hashOf (*bufferOf (audio)), BriskoThumbnail::hashOf (*bufferOf (audio)));
    EXPECT_NE (BriskoThumbnail::hashOf (*bufferOf (audio)), BriskoThumbnail::hashOf (*bufferOf (tone (701.0, 0.6f, 9000))));
}

TEST_F (ThumbnailFixture, TheStreamHoldsItsFieldsAndRefusesWhatCannotBeAPicture)
{
    BriskoThumbnail thumb (spts, formats, cache);
    const auto sample = bufferOf (tone (300.0, 0.5f, 4400, 2), 44100.5);
    ASSERT_TRUE (thumb.setSourceFromInputSource (sample));
    ASSERT_TRUE (readWhole (thumb));

    const auto stream = streamOf (thumb);
    juce::MemoryInputStream in (stream, false);
    char magic[4];
    in.read (magic, 4);
    EXPECT_EQ (juce::String (magic, 4), "jatm");
    EXPECT_EQ (in.readInt(), spts);
    EXPECT_EQ (in.readInt64(), 4400);
    EXPECT_EQ (in.readInt64(), thumb.getNumSamplesFinished());
    EXPECT_EQ (in.readInt(), 101);
    EXPECT_EQ (in.readInt(), 2);
    EXPECT_EQ (in.readInt(), 44100) << "the rate is stored truncated";
    EXPECT_EQ (in.readInt64(), 0);
    EXPECT_EQ (in.readInt64(), 0);
    EXPECT_EQ (stream.getSize(), (size_t) (52 + 3 * 101));

    // Each field changed alone: what cannot describe audio is refused and changes nothing.
    struct Patch { const char* what; int offset; int size; juce::int64 value; };

    for (auto patch : { Patch { "not jatm", 3, 1, 'x' }, Patch { "no samples per entry", 4, 4, 0 },
                        Patch { "negative samples per entry", 4, 4, -44 }, Patch { "no samples", 8, 8, 0 },
                        Patch { "negative samples", 8, 8, -4400 }, Patch { "negative finished", 16, 8, -1 },
                        Patch { "no entries", 24, 4, 0 }, Patch { "negative entries", 24, 4, -3 },
                        Patch { "more entries than samples", 24, 4, 0x7fffffff }, Patch { "no channels", 28, 4, 0 },
                        Patch { "no rate", 32, 4, 0 } })
    {
        SCOPED_TRACE (patch.what);
        auto hostile = stream;

        for (int i = 0; i < patch.size; ++i)
            static_cast<char*> (hostile.getData())[patch.offset + i] = (char) ((patch.value >> (8 * i)) & 0xff);

        BriskoThumbnail other (512, formats, cache);
        const auto otherSample = bufferOf (tone (50.0, 0.5f, 1024));
        ASSERT_TRUE (other.setSourceFromInputSource (otherSample));
        ASSERT_TRUE (readWhole (other));
        const auto before = streamOf (other);

        juce::MemoryInputStream hostileIn (hostile, false);
        EXPECT_FALSE (other.loadFrom (hostileIn));
        EXPECT_EQ (streamOf (other), before);
    }

    // A stream that ends early leaves zeros where its fields would be: refused as well.
    juce::MemoryInputStream shortIn (stream.getData(), 20, false);
    BriskoThumbnail other (512, formats, cache);
    EXPECT_FALSE (other.loadFrom (shortIn));

    // The stream read back is the picture.
    juce::MemoryInputStream whole (stream, false);
    EXPECT_TRUE (other.loadFrom (whole));
    EXPECT_EQ (other.getSamplesPerThumbSample(), spts);
    EXPECT_EQ (other.getNumThumbSamples(), 101);
    EXPECT_EQ (other.getBandLevels (50), thumb.getBandLevels (50));
    EXPECT_EQ (streamOf (other), stream);
}

TEST_F (ThumbnailFixture, DrawsMirroredBandsInItsColours)
{
    const auto colours = std::array<juce::Colour, 3> { juce::Colour (0xffff0000), juce::Colour (0xff00ff00), juce::Colour (0xff0000ff) };
    BriskoThumbnail thumb (spts, formats, cache);
    EXPECT_TRUE (thumb.setBandColours (colours[0], colours[1], colours[2]));
    EXPECT_FALSE (thumb.setBandColours (colours[0], colours[1], colours[2])) << "the same colours again";

    // At 1600 Hz the mid band is the tallest (0.3 of full), the high band the lowest; each
    // band lies over the one before it, so from the centre out: high, then mid.
    const auto sample = bufferOf (tone (1600.0, 1.0f, 44100));
    thumb.setSourceFromInputSource (sample);
    ASSERT_TRUE (readWhole (thumb));
    const auto levels = thumb.getBandLevels (500);
    ASSERT_GT (levels[1], levels[0]);
    ASSERT_GT (levels[0], levels[2]);

    for (auto zoom : { 1.0f, 2.0f })
    {
        SCOPED_TRACE (zoom);
        juce::Image image (juce::Image::ARGB, 200, 101, true);
        {
            juce::Graphics g (image);
            thumb.drawChannels (g, image.getBounds(), 0.0, thumb.getTotalLength(), zoom);
        }

        // scale: 101 px x zoom / 512 per level step
        const auto reach = [zoom] (int level) { return (int) ((float) level * 101.0f * zoom / 512.0f); };
        const auto centre = 50;

        // A steady tone draws level bands all the way across.
        for (int x = 10; x < 195; x += 21)
        {
            for (int sign : { -1, 1 })
            {
                // Inside each band's edge, clear of the smoothing at the edge and of the
                // small differences between entries.
                EXPECT_EQ (image.getPixelAt (x, centre + sign * (reach (levels[2]) - 3)), colours[2]) << x;
                EXPECT_EQ (image.getPixelAt (x, centre + sign * (reach (levels[1]) - 3)), colours[1]) << x;
                EXPECT_EQ (image.getPixelAt (x, centre + sign * (reach (levels[1]) + 3)).getAlpha(), 0) << x;
            }

            EXPECT_EQ (image.getPixelAt (x, centre), colours[2]) << "the centre line in the last colour";
        }
    }
}
