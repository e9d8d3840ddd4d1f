/*
 * Draws a waveform as three overlaid frequency bands, from levels that are read in the background.
 * A LevelDataSource, run by the cache's thread, filters the audio slice by slice and hands byte
 * levels to setLevels(), which stores them in the LevelArray and announces the change.
 * drawChannels() reduces those levels to one entry per pixel in the PixelWindow and fills a
 * mirrored outline for each band. The thumbnail's lock guards the levels, the window and the
 * counts. It is taken before a source's reader lock, never while that one is held, and a source
 * must be destroyed without holding it.
 */
#include "waveform/BriskoThumbnail.h"

#include "slots/WeakRefBuffer.h"

#include <cmath>

namespace
{
    constexpr int maxThumbSamplesPerSlice = 256;
    constexpr int maxScratchSamples = 4096;
    constexpr juce::uint32 releaseAfterMs = 3000;

    juce::uint8 toLevelByte (float level) noexcept
    {
        // NaN would pass through the limiting and has no defined integer value. Other levels are
        // clipped to 0-1 first: 0.2 becomes 51 and 1.5 becomes 255.
        if (std::isnan (level))
            return 0;

        return (juce::uint8) juce::roundToInt (juce::jlimit (0.0f, 1.0f, level) * 255.0f);
    }

    /** The filters want their frequency below half the rate; a very low rate gets the highest
        frequency it can carry instead.
    */
    double belowNyquist (double frequency, double rate) noexcept
    {
        // At a rate of 8000 the limit is 3600, so a wanted 4750 becomes 3600 while 600 stays as it
        // is.
        return juce::jmin (frequency, rate * 0.45);
    }

    // The largest absolute value over all channels of the sample.
    float magnitudeOf (const WeakRefBuffer& sample) noexcept
    {
        return sample.getAudio().getMagnitude (0, sample.getNumSamples());
    }
}

//==============================================================================
struct BriskoThumbnail::LevelArray
{
    explicit LevelArray (int numEntries) : bytes ((size_t) juce::jmax (0, numEntries) * 3) {}

    int size() const noexcept   { return (int) (bytes.size() / 3); }

    void write (const juce::uint8* entries, int first, int count)
    {
        // -1 marks the peak as unknown, so that getPeak() searches the bytes again after a write.
        peak = -1;

        if (first < 0 || count <= 0)
            return;

        // Grows to fit and never shrinks; entries between the old end and the new block start at
        // zero.
        if (size() < first + count)
            bytes.resize ((size_t) (first + count) * 3);

        std::copy (entries, entries + (size_t) count * 3, bytes.begin() + (std::ptrdiff_t) first * 3);
    }

    // Writes the highest level of each band over the entries first to last, both included. The
    // part past the end is ignored, and a negative first gives zeros.
    void bandMaxima (int first, int last, juce::uint8* out) const noexcept
    {
        out[0] = out[1] = out[2] = 0;

        if (first < 0)
            return;

        for (int i = first; i <= juce::jmin (last, size() - 1); ++i)
            for (int band = 0; band < 3; ++band)
                out[band] = juce::jmax (out[band], bytes[(size_t) i * 3 + (size_t) band]);
    }

    // Searches once and keeps the result until the next write(). The three bands count alike.
    int getPeak()
    {
        if (peak < 0)
        {
            peak = 0;

            for (auto b : bytes)
                peak = juce::jmax (peak, (int) b);
        }

        return peak;
    }

    std::vector<juce::uint8> bytes;
    int peak = -1;
};

// The levels for the view drawn last, three bytes per pixel. They hold for one combination of
// width, start time and time per pixel, until new levels or colours set the invalid flag.
struct BriskoThumbnail::PixelWindow
{
    juce::Array<juce::Colour> colours { juce::Colour (defaultLowColour), juce::Colour (defaultMidColour),
                                        juce::Colour (defaultHighColour) };
    std::vector<juce::uint8> levels;
    double startTime = 0.0, timePerPixel = 0.0;
    int numPixels = 0;
    bool invalid = true;
};

//==============================================================================
/** Reads one source on the cache's thread, a slice at a time. */
class BriskoThumbnail::LevelDataSource : public juce::TimeSliceClient
{
public:
    LevelDataSource (BriskoThumbnail& thumb, juce::InputSource* newSource)
        : hashCode (newSource->hashCode()), owner (thumb), source (newSource)
    {
    }

    LevelDataSource (BriskoThumbnail& thumb, juce::AudioFormatReader* newReader, juce::int64 hash)
        : hashCode (hash), owner (thumb), reader (newReader)
    {
    }

    LevelDataSource (BriskoThumbnail& thumb, const std::shared_ptr<WeakRefBuffer>& newSample)
        : hashCode (hashOf (*newSample)), owner (thumb), sample (newSample)
    {
    }

    ~LevelDataSource() override
    {
        // Waits for a slice that is running now.
        owner.cache.getTimeSliceThread().removeTimeSliceClient (this);
    }

    // Opens the source and takes its format, then joins the thread if there is something to read.
    // attach() calls this with the thumbnail's lock held. If neither a reader nor a live sample is
    // available, length and rate stay 0, which is how setSource() comes to return false.
    void initialise (juce::int64 samplesFinished, int thumbSampleLength)
    {
        const juce::ScopedLock sl (readerLock);
        numSamplesFinished = samplesFinished;
        samplesPerThumbSample = thumbSampleLength;
        createReader();

        const auto live = sample.lock();

        if (reader != nullptr)
        {
            lengthInSamples = reader->lengthInSamples;
            numChannels = (int) reader->numChannels;
            sampleRate = reader->sampleRate;
            levelGain = 1.0f;
        }
        else if (live != nullptr)
        {
            lengthInSamples = live->getNumSamples();
            numChannels = live->getNumChannels();
            sampleRate = live->getSampleRate();

            // A loaded sample fills the height; a silent one draws flat.
            const auto magnitude = magnitudeOf (*live);
            // A peak of 0.25 gives a gain of 4. Audio from a reader keeps a gain of 1, as its peak
            // is not known before it has been read.
            levelGain = magnitude > 0.0f ? 1.0f / magnitude : 1.0f;
        }
        else
        {
            return;
        }

        if (sampleRate > 0.0 && std::isfinite (sampleRate))
        {
            // A low-pass, a broad cut to 0.3 around 1600 Hz and a high-pass. The middle filter
            // lowers its region and does not isolate it, so the three bands overlap.
            filters[0].setCoefficients (juce::IIRCoefficients::makeLowPass (sampleRate, belowNyquist (600.0, sampleRate)));
            filters[1].setCoefficients (juce::IIRCoefficients::makePeakFilter (sampleRate, belowNyquist (1600.0, sampleRate), 0.3, 0.3f));
            filters[2].setCoefficients (juce::IIRCoefficients::makeHighPass (sampleRate, belowNyquist (4750.0, sampleRate)));
        }

        // The filters carry their state from one block to the next, so they are cleared only here
        // and the audio has to be read in order.
        for (auto& filter : filters)
            filter.reset();

        if (lengthInSamples > 0 && numSamplesFinished < lengthInSamples && sampleRate > 0.0)
            owner.cache.getTimeSliceThread().addTimeSliceClient (this);
        else
            releaseResources();
    }

    // For a picture that came complete from the cache: the source takes over the counts and does
    // not join the thread, so nothing is read.
    void copyStateFrom (const BriskoThumbnail& thumb)
    {
        const juce::ScopedLock sl (readerLock);
        lengthInSamples = thumb.totalSamples;
        sampleRate = thumb.sampleRate;
        numChannels = thumb.numChannels;
        numSamplesFinished = thumb.numSamplesFinished;
    }

    // The thread uses the result as the wait in milliseconds before the next call: 0 asks for
    // another slice at once, and a negative value takes the source off the thread.
    int useTimeSlice() override
    {
        bool justFinished = false;

        {
            const juce::ScopedLock sl (readerLock);

            if (numSamplesFinished >= lengthInSamples)
            {
                if (reader == nullptr && sample.expired())
                    return -1;

                // After the last block the source stays open for a while and is checked every 200
                // ms. The unsigned difference stays right when the millisecond counter wraps.
                if (juce::Time::getMillisecondCounter() - lastUseTime < releaseAfterMs)
                    return 200;

                releaseResources();
                return -1;
            }

            // Does nothing while a reader is open or when there is no input source to open one
            // from.
            createReader();

            // Held for the whole slice: the slot table may drop the sample meanwhile.
            const auto live = sample.lock();

            if (reader == nullptr && live == nullptr)
            {
                // The sample is gone: what was read stays.
                releaseResources();
                return -1;
            }

            if (! readNextBlock (live.get()))
                return 0;

            justFinished = true;
        }

        // Done after the reader lock is released: storing calls saveTo(), which takes the
        // thumbnail's lock, and that lock must not be waited for while holding the reader lock.
        if (justFinished)
            owner.cache.storeThumb (owner, hashCode);

        return 200;
    }

    juce::int64 lengthInSamples = 0, numSamplesFinished = 0;
    double sampleRate = 0.0;
    int numChannels = 0;
    const juce::int64 hashCode;

private:
    // The format manager takes over the stream. If no format recognises it, the reader stays null.
    void createReader()
    {
        if (reader == nullptr && source != nullptr)
            if (auto* stream = source->createInputStream())
                reader.reset (owner.formatManager.createReaderFor (std::unique_ptr<juce::InputStream> (stream)));
    }

    void releaseResources()
    {
        reader.reset();
        sample.reset();
    }

    /** Under the reader lock; hands the levels over with it released. */
    bool readNextBlock (const WeakRefBuffer* live)
    {
        const auto s = (juce::int64) samplesPerThumbSample;
        const auto f = numSamplesFinished;

        if (f < lengthInSamples && s > 0)
        {
            // With 512 samples per entry and 200000 in total, the first slice takes 131072 samples
            // and writes entries 0 to 255. The second takes the remaining 68928 and writes 256 to
            // 389; the last 320 samples do not fill an entry and get none.
            const auto count = juce::jmin (lengthInSamples - f, (juce::int64) maxThumbSamplesPerSlice * s);
            const auto first = (int) (f / s);
            const auto number = (int) ((f + count) / s - first);

            block.resize ((size_t) juce::jmax (0, number) * 3);

            for (int i = 0; i < number; ++i)
            {
                float levels[3] = {};
                readBandLevels (live, s * (first + i), (int) s, levels);

                for (int band = 0; band < 3; ++band)
                    block[(size_t) i * 3 + (size_t) band] = toLevelByte (levels[band] * levelGain);
            }

            {
                // attach() takes the thumbnail's lock and then this one. Calling setLevels() with
                // the reader lock held would take them the other way round and could deadlock.
                const juce::ScopedUnlock ul (readerLock);
                owner.setLevels (block, first, number);
            }

            numSamplesFinished = f + count;
            lastUseTime = juce::Time::getMillisecondCounter();
        }

        // True once the last block is done, which makes useTimeSlice() store the picture.
        return numSamplesFinished >= lengthInSamples;
    }

    // Finds the highest value of each filtered band over one entry's samples. Long entries are
    // worked through in chunks of at most 4096 samples, so the buffers stay small whatever the
    // entry length.
    void readBandLevels (const WeakRefBuffer* live, juce::int64 start, int count, float* levels)
    {
        levels[0] = levels[1] = levels[2] = 0.0f;

        if (reader == nullptr && live == nullptr)
            return;

        const int chunk = juce::jmin (count, maxScratchSamples);
        sections.setSize (3, chunk, false, false, true);
        const auto channels = reader != nullptr ? (int) reader->numChannels
                                                : live->getNumChannels();

        for (int done = 0; done < count;)
        {
            const int m = juce::jmin (chunk, count - done);
            const float* left = nullptr;
            const float* right = nullptr;

            if (live != nullptr && reader == nullptr)
            {
                // A raw pointer read has no bounds check, so a chunk that would pass the sample's
                // end stops the loop.
                if (start + done + m > live->getNumSamples())
                    break;

                left = live->getReadPointer (0) + start + done;
                right = channels > 1 ? live->getReadPointer (1) + start + done : nullptr;
            }
            else
            {
                scratch.setSize (2, m, false, false, true);
                reader->read (&scratch, 0, m, start + done, true, true);
                left = scratch.getReadPointer (0);
                right = channels > 1 ? scratch.getReadPointer (1) : nullptr;
            }

            auto* mono = sections.getWritePointer (0);

            for (int i = 0; i < m; ++i)
            {
                const auto value = right != nullptr ? 0.5f * left[i] + 0.5f * right[i] : left[i];
                // One NaN or infinity would stay in the filters' state and spoil all the levels
                // after it. Only the first two channels enter the mix.
                mono[i] = std::isfinite (value) ? value : 0.0f;
            }

            // The filters work in place, so each band needs its own copy, made before the first
            // one runs.
            juce::FloatVectorOperations::copy (sections.getWritePointer (1), mono, m);
            juce::FloatVectorOperations::copy (sections.getWritePointer (2), mono, m);

            for (int band = 0; band < 3; ++band)
            {
                auto* section = sections.getWritePointer (band);
                filters[band].processSamples (section, m);
                // The highest signed value, not the absolute one; as the levels start at 0, a band
                // that stays negative gives 0.
                levels[band] = juce::jmax (levels[band], juce::FloatVectorOperations::findMaximum (section, m));
            }

            done += m;
        }
    }

    BriskoThumbnail& owner;
    std::unique_ptr<juce::InputSource> source;
    std::unique_ptr<juce::AudioFormatReader> reader;
    // Weak, so that a picture does not keep a sample alive; each slice locks it for as long as it
    // reads.
    std::weak_ptr<WeakRefBuffer> sample;
    // Guards the reader, the read position and the filters between initialise() and the thread's
    // slices.
    juce::CriticalSection readerLock;
    juce::AudioBuffer<float> scratch, sections;
    std::vector<juce::uint8> block;
    juce::uint32 lastUseTime = 0;
    int samplesPerThumbSample = 1;
    juce::IIRFilter filters[3];
    float levelGain = 1.0f;

    JUCE_DECLARE_NON_COPYABLE (LevelDataSource)
};

//==============================================================================
BriskoThumbnail::BriskoThumbnail (int spts, juce::AudioFormatManager& formats, juce::AudioThumbnailCache& thumbCache)
    : formatManager (formats),
      cache (thumbCache),
      window (std::make_unique<PixelWindow>()),
      samplesPerThumbSample (juce::jmax (1, spts))
{
}

BriskoThumbnail::~BriskoThumbnail()
{
    // Must come before the lock is taken. The source's destructor waits for a running slice, and
    // that slice may itself be waiting for this lock in setLevels().
    source.reset();

    const juce::ScopedLock sl (lock);
    levelData.reset();
    window.reset();
}

// Makes the cache key from the content: every tenth value among the first 100001 of channel 0, the
// length, the overall peak and the RMS of the first quarter. Equal audio gives an equal key, so
// reloading a sample can find its stored picture. Changing the formula makes stored pictures miss.
juce::int64 BriskoThumbnail::hashOf (const WeakRefBuffer& sample)
{
    const auto n = sample.getNumSamples();
    const auto* channel0 = sample.getReadPointer (0);
    juce::int64 h = 0;

    for (int i = 0; i <= juce::jmin (n - 1, 100000); i += 10)
        h += juce::roundToInt (channel0[i] * 10000.0f);

    h += n;
    h = (juce::int64) (magnitudeOf (sample) * 20000.0f + (float) h);

    const auto rmsLength = n / 4;
    // Below four samples the quarter is empty, so the RMS counts as 0.
    const auto rms = rmsLength >= 1 ? sample.getAudio().getRMSLevel (0, 0, rmsLength) : 0.0f;
    return (juce::int64) (rms * 20000.0f + (float) h);
}

//==============================================================================
void BriskoThumbnail::clear()
{
    // The source leaves the cache's thread first, outside the lock its slice may want.
    source.reset();

    const juce::ScopedLock sl (lock);
    window->invalid = true;
    levelData.reset();
    numSamplesFinished = totalSamples = 0;
    numChannels = 0;
    sampleRate = 0.0;
    sendChangeMessage();
}

void BriskoThumbnail::reset (int channels, double rate, juce::int64 total)
{
    clear();

    const juce::ScopedLock sl (lock);
    numChannels = channels;
    sampleRate = rate;
    totalSamples = total;
    // One entry more than the whole division, for a partial end: 1000 samples at 512 per entry
    // give 2 entries.
    levelData = std::make_unique<LevelArray> ((int) (total / samplesPerThumbSample) + 1);
}

// Takes ownership of the source. True means that rate and length are known, not that the levels
// have been read; they arrive later through setLevels().
bool BriskoThumbnail::setSource (juce::InputSource* newSource)
{
    clear();

    if (newSource != nullptr)
        attach (std::make_unique<LevelDataSource> (*this, newSource));

    return getSampleRate() > 0.0 && getTotalSamples() > 0;
}

bool BriskoThumbnail::setSourceFromInputSource (const std::shared_ptr<WeakRefBuffer>& sample)
{
    clear();

    if (sample != nullptr)
        attach (std::make_unique<LevelDataSource> (*this, sample));

    return getSampleRate() > 0.0 && getTotalSamples() > 0;
}

// The caller supplies the cache key, as a reader has none of its own.
void BriskoThumbnail::setReader (juce::AudioFormatReader* newReader, juce::int64 hashCode)
{
    clear();

    if (newReader != nullptr)
        attach (std::make_unique<LevelDataSource> (*this, newReader, hashCode));
}

void BriskoThumbnail::attach (std::unique_ptr<LevelDataSource> newSource)
{
    {
        const juce::ScopedLock sl (lock);
        numSamplesFinished = 0;
    }

    // A finished picture of the same source needs no reading.
    if (cache.loadThumb (*this, newSource->hashCode) && getTotalSamples() > 0 && isFullyLoaded())
    {
        source = std::move (newSource);
        const juce::ScopedLock sl (lock);
        source->copyStateFrom (*this);
        return;
    }

    source = std::move (newSource);

    // Held until the array below exists. initialise() may already have put the source on the
    // thread, and a slice that finishes early then waits in setLevels() instead of finding no
    // array and losing its levels.
    const juce::ScopedLock sl (lock);
    source->initialise (numSamplesFinished, samplesPerThumbSample);
    totalSamples = source->lengthInSamples;
    sampleRate = source->sampleRate;
    numChannels = source->numChannels;
    levelData = std::make_unique<LevelArray> ((int) juce::jmax ((juce::int64) 0, totalSamples / samplesPerThumbSample) + 1);
    window->invalid = true;
}

void BriskoThumbnail::setLevels (const std::vector<juce::uint8>& levels, int first, int number)
{
    const juce::ScopedLock sl (lock);

    if (levelData == nullptr)
        return;

    levelData->write (levels.data(), first, number);

    const auto start = (juce::int64) first * samplesPerThumbSample;
    const auto end = (juce::int64) (first + number) * samplesPerThumbSample;

    // The mark moves only when the block covers it, so it never jumps over a gap. A block of no
    // entries has start equal to end and leaves it alone.
    if (numSamplesFinished >= start && numSamplesFinished < end)
        numSamplesFinished = end;

    totalSamples = juce::jmax (totalSamples, numSamplesFinished);
    window->invalid = true;
    sendChangeMessage();
}

//==============================================================================
int BriskoThumbnail::getNumChannels() const noexcept
{
    const juce::ScopedLock sl (lock);
    return numChannels;
}

double BriskoThumbnail::getTotalLength() const noexcept
{
    const juce::ScopedLock sl (lock);
    return sampleRate > 0.0 ? (double) totalSamples / sampleRate : 0.0;
}

bool BriskoThumbnail::isFullyLoaded() const noexcept
{
    const juce::ScopedLock sl (lock);
    // One entry of slack, because a partial end is never delivered. With 200000 samples at 512 per
    // entry the mark stops at 199680, which is above the 199488 needed here.
    return numSamplesFinished >= totalSamples - samplesPerThumbSample;
}

juce::int64 BriskoThumbnail::getNumSamplesFinished() const noexcept
{
    const juce::ScopedLock sl (lock);
    return numSamplesFinished;
}

float BriskoThumbnail::getApproximatePeak() const
{
    const juce::ScopedLock sl (lock);
    // The peak of the stored bytes as 0-1, so a live sample's gain is already in it. Without
    // levels it is 0.
    return levelData != nullptr ? (float) juce::jlimit (0, 255, levelData->getPeak()) / 255.0f : 0.0f;
}

juce::int64 BriskoThumbnail::getHashCode() const
{
    return source != nullptr ? source->hashCode : 0;
}

int BriskoThumbnail::getSamplesPerThumbSample() const noexcept
{
    const juce::ScopedLock sl (lock);
    return samplesPerThumbSample;
}

juce::int64 BriskoThumbnail::getTotalSamples() const noexcept
{
    const juce::ScopedLock sl (lock);
    return totalSamples;
}

double BriskoThumbnail::getSampleRate() const noexcept
{
    const juce::ScopedLock sl (lock);
    return sampleRate;
}

int BriskoThumbnail::getNumThumbSamples() const
{
    const juce::ScopedLock sl (lock);
    return levelData != nullptr ? levelData->size() : 0;
}

std::array<juce::uint8, 3> BriskoThumbnail::getBandLevels (int thumbSample) const
{
    std::array<juce::uint8, 3> levels {};
    const juce::ScopedLock sl (lock);

    // An index outside the array leaves all three levels at 0.
    if (levelData != nullptr && juce::isPositiveAndBelow (thumbSample, levelData->size()))
        levelData->bandMaxima (thumbSample, thumbSample, levels.data());

    return levels;
}

bool BriskoThumbnail::setBandColours (juce::Colour low, juce::Colour mid, juce::Colour high)
{
    const juce::ScopedLock sl (lock);
    auto& colours = window->colours;
    const bool changed = colours[0] != low || colours[1] != mid || colours[2] != high;

    colours.set (0, low);
    colours.set (1, mid);
    colours.set (2, high);

    if (changed)
        window->invalid = true;

    return changed;
}

//==============================================================================
void BriskoThumbnail::saveTo (juce::OutputStream& output) const
{
    const juce::ScopedLock sl (lock);
    const auto numThumbSamples = levelData != nullptr ? levelData->size() : 0;

    // A header of 52 bytes, then three bytes per entry. The rate is cut to a whole number, and the
    // two zero values are the 16 bytes that loadFrom() skips; both methods have to keep the same
    // layout.
    output.write ("jatm", 4);
    output.writeInt (samplesPerThumbSample);
    output.writeInt64 (totalSamples);
    output.writeInt64 (numSamplesFinished);
    output.writeInt (numThumbSamples);
    output.writeInt (numChannels);
    output.writeInt ((int) sampleRate);
    output.writeInt64 (0);
    output.writeInt64 (0);

    if (numThumbSamples > 0)
        output.write (levelData->bytes.data(), (size_t) numThumbSamples * 3);
}

bool BriskoThumbnail::loadFrom (juce::InputStream& rawInput)
{
    juce::BufferedInputStream input (rawInput, 4096);

    if (input.readByte() != 'j' || input.readByte() != 'a' || input.readByte() != 't' || input.readByte() != 'm')
        return false;

    const auto storedSamplesPerThumbSample = input.readInt();
    const auto storedTotal = input.readInt64();
    const auto storedFinished = input.readInt64();
    const auto storedNumThumbSamples = input.readInt();
    const auto storedChannels = input.readInt();
    const auto storedRate = input.readInt();
    input.skipNextBytes (16);

    // A picture whose counts cannot describe audio is refused, and nothing changes.
    if (storedSamplesPerThumbSample <= 0 || storedTotal <= 0 || storedFinished < 0 || storedFinished > storedTotal
         || storedNumThumbSamples <= 0 || storedNumThumbSamples > storedTotal / storedSamplesPerThumbSample + 1
         || storedChannels <= 0 || storedRate <= 0)
        return false;

    auto levels = std::make_unique<LevelArray> (storedNumThumbSamples);
    // Read before taking the lock, so that drawing does not wait for the stream. If the stream
    // ends early, the remaining entries stay zero.
    input.read (levels->bytes.data(), (int) levels->bytes.size());

    const juce::ScopedLock sl (lock);
    window->invalid = true;
    levelData = std::move (levels);
    samplesPerThumbSample = storedSamplesPerThumbSample;
    totalSamples = storedTotal;
    numSamplesFinished = storedFinished;
    numChannels = storedChannels;
    sampleRate = storedRate;
    sendChangeMessage();
    return true;
}

//==============================================================================
bool BriskoThumbnail::refillWindow (int width, double startTime, double timePerPixel)
{
    auto& w = *window;

    if (width <= 0 || timePerPixel <= 0.0 || sampleRate <= 0.0 || ! std::isfinite (startTime) || ! std::isfinite (timePerPixel))
    {
        w.invalid = true;
        return false;
    }

    if (! w.invalid && w.numPixels == width && w.startTime == startTime && w.timePerPixel == timePerPixel)
        return true;

    w.numPixels = width;
    w.startTime = startTime;
    w.timePerPixel = timePerPixel;
    w.invalid = false;
    w.levels.assign ((size_t) width * 3, 0);

    if (levelData == nullptr)
        return true;

    // Entries per second. At a rate of 48000 and 512 per entry this is 93.75, so with 0.1 s per
    // pixel the first pixel covers entries 0 to 9 and the second 9 to 19. Neighbours share their
    // border entry, so none is skipped. Pixels whose first index is negative stay at zero.
    const auto k = sampleRate / samplesPerThumbSample;
    auto index = juce::roundToInt (startTime * k);
    auto t = startTime;

    for (int pixel = 0; pixel < width; ++pixel)
    {
        t += timePerPixel;
        const auto next = juce::roundToInt (t * k);
        levelData->bandMaxima (index, next, w.levels.data() + (size_t) pixel * 3);
        index = next;
    }

    return true;
}

void BriskoThumbnail::drawChannels (juce::Graphics& g, const juce::Rectangle<int>& area, double startTime,
                                    double endTime, float verticalZoomFactor)
{
    const juce::ScopedLock sl (lock);

    if (area.getWidth() <= 0 || ! refillWindow (area.getWidth(), startTime, (endTime - startTime) / area.getWidth()))
        return;

    const auto region = area.withWidth (window->numPixels).getIntersection (g.getClipBounds());

    if (region.isEmpty())
        return;

    const auto top = (float) area.getY();
    const auto bottom = (float) area.getBottom();
    const auto centre = (float) juce::roundToInt ((top + bottom) * 0.5f);
    // Level 255 reaches just under half the height at zoom 1: 49.8 pixels in an area 100 high. A
    // larger zoom is cut off at the top edge.
    const auto scale = (bottom - top) * verticalZoomFactor / 512.0f;
    const auto& colours = window->colours;

    for (int band = 0; band < 3; ++band)
    {
        juce::Path outline;
        outline.preallocateSpace (region.getWidth() * 3 + 12);
        outline.startNewSubPath ((float) region.getX(), centre);

        auto last = centre;
        int run = 0;

        for (int x = region.getX(); x < region.getRight(); ++x)
        {
            // The window starts at the area's left edge while x starts at the clipped region,
            // hence the subtraction.
            const auto level = window->levels[(size_t) (x - area.getX()) * 3 + (size_t) band];
            const auto y = juce::jmax (top, centre - (float) level * scale);

            // Changes of up to one pixel add no point, which keeps the path short.
            if (std::abs (y - last) > 1.0f)
            {
                // A jump of more than 5 pixels, or a change after more than 8 level ones, first
                // gets a point at the old height. Without it the line would slope across the whole
                // level stretch.
                if (std::abs (y - last) > 5.0f || run > 8)
                    outline.lineTo ((float) x, last);

                outline.lineTo ((float) x, y);
                run = 0;
                last = y;
            }
            else
            {
                ++run;
            }
        }

        // The last run of small changes ends level, not sloping down to the centre.
        outline.lineTo ((float) region.getRight(), last);
        outline.lineTo ((float) region.getRight(), centre);
        outline.closeSubPath();

        g.setColour (band < colours.size() ? colours[band] : juce::Colours::transparentBlack);
        g.fillPath (outline);
        // The flip maps y to 2 * centre - y, so with the centre at 50 a point at 20 is mirrored to
        // 80 and the two halves meet.
        g.fillPath (outline, juce::AffineTransform::verticalFlip (2.0f * centre));
    }

    // One pixel along the centre, so that silence still shows as a line.
    g.setColour (colours.getLast());
    g.fillRect ((float) region.getX(), centre, (float) region.getWidth(), 1.0f);
}
