#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

#include <array>
#include <memory>
#include <vector>

class WeakRefBuffer;

/** The waveform picture of one audio source: per thumbnail sample, three band levels (0..255)
    of the mono mix behind a low-pass, a peak and a high-pass filter, read on the background
    thread of a shared juce::AudioThumbnailCache and drawn as three filled outlines mirrored
    about the centre line, in the user's colours.

    A source is a file (an input source), a reader, or a sample already in memory. A sample in
    memory belongs to the slot table: the thumbnail holds it weakly and takes a strong
    reference only while a slice reads it, so the table may drop it at any time; reading then
    stops where it is.

    Finished thumbnails are kept in the cache under a hash of their source, as the "jatm"
    stream that saveTo writes and loadFrom reads. A change message follows every block of
    levels, every clear and every load.
*/
class BriskoThumbnail : public juce::AudioThumbnailBase
{
public:
    BriskoThumbnail (int samplesPerThumbSample, juce::AudioFormatManager& formatManager,
                     juce::AudioThumbnailCache& cache);
    ~BriskoThumbnail() override;

    static constexpr juce::uint32 defaultLowColour = 0xff404040, defaultMidColour = 0xff6d6d6d,
                                  defaultHighColour = 0xffcccccc;

    //==============================================================================
    void clear() override;

    /** A file or stream; the thumbnail owns it. True when it has a length and a rate now. */
    bool setSource (juce::InputSource* newSource) override;

    /** A sample in memory (may be null), held weakly. */
    bool setSourceFromInputSource (const std::shared_ptr<WeakRefBuffer>& sample);

    void setReader (juce::AudioFormatReader* newReader, juce::int64 hashCode) override;

    bool loadFrom (juce::InputStream& input) override;
    void saveTo (juce::OutputStream& output) const override;

    int getNumChannels() const noexcept override;
    double getTotalLength() const noexcept override;
    bool isFullyLoaded() const noexcept override;
    juce::int64 getNumSamplesFinished() const noexcept override;
    float getApproximatePeak() const override;
    juce::int64 getHashCode() const override;

    void drawChannel (juce::Graphics&, const juce::Rectangle<int>&, double, double, int, float) override {}
    void drawChannels (juce::Graphics& g, const juce::Rectangle<int>& area, double startTimeSeconds,
                       double endTimeSeconds, float verticalZoomFactor) override;
    void getApproximateMinMax (double, double, int, float&, float&) const noexcept override {}

    void reset (int numChannels, double sampleRate, juce::int64 totalSamplesInSource) override;
    void addBlock (juce::int64, const juce::AudioBuffer<float>&, int, int) override {}

    //==============================================================================
    /** True when any of the three differs from the colours held before. */
    bool setBandColours (juce::Colour low, juce::Colour mid, juce::Colour high);

    int getSamplesPerThumbSample() const noexcept;
    juce::int64 getTotalSamples() const noexcept;
    double getSampleRate() const noexcept;

    /** The number of thumbnail samples held, and one of them (low, mid, high; zeros outside). */
    int getNumThumbSamples() const;
    std::array<juce::uint8, 3> getBandLevels (int thumbSample) const;

    /** The cache key of a sample in memory. */
    static juce::int64 hashOf (const WeakRefBuffer& sample);

private:
    class LevelDataSource;
    struct LevelArray;
    struct PixelWindow;

    void attach (std::unique_ptr<LevelDataSource> newSource);
    void setLevels (const std::vector<juce::uint8>& levels, int firstThumbSample, int numThumbSamples);
    bool refillWindow (int width, double startTime, double timePerPixel);

    juce::AudioFormatManager& formatManager;
    juce::AudioThumbnailCache& cache;
    std::unique_ptr<LevelDataSource> source;
    std::unique_ptr<PixelWindow> window;
    std::unique_ptr<LevelArray> levelData;
    int samplesPerThumbSample;
    juce::int64 totalSamples = 0, numSamplesFinished = 0;
    int numChannels = 0;
    double sampleRate = 0.0;
    juce::CriticalSection lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BriskoThumbnail)
};
