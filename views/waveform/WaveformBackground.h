#pragma once

#include "waveform/BriskoThumbnail.h"

/** The part of the shown file inside the zoom window, drawn behind the waveform's overlays.
    It takes no clicks itself (the display sets that).
*/
class WaveformBackground : public juce::Component,
                           private juce::ChangeListener
{
public:
    static constexpr int samplesPerThumbSample = 44;

    WaveformBackground (juce::AudioFormatManager& formatManager, juce::AudioThumbnailCache& cache);
    ~WaveformBackground() override;

    BriskoThumbnail& getThumbnail() noexcept            { return thumbnail; }

    /** The window shown, fractions 0..1 of the file. */
    void setViewRange (double start, double end);
    double getViewStart() const noexcept                { return viewStart; }
    double getViewEnd() const noexcept                  { return viewEnd; }

    void paint (juce::Graphics&) override;

    /** The vertical zoom that lets the loudest part of the file fill the height. */
    static float verticalZoomFor (const BriskoThumbnail& thumbnail);

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    BriskoThumbnail thumbnail;
    double viewStart = 0.0, viewEnd = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformBackground)
};
