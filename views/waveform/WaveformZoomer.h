#pragma once

#include "waveform/BriskoThumbnail.h"

class WaveformDisplay;

/** The overview strip in the waveform's corner: the whole file, with the zoom window as a
    frame. Dragged sideways the frame moves, dragged up or down it widens or narrows; a click
    centres it, a double click (or an Alt- or Ctrl-click) shows the whole file. Every change
    goes to the display at once and to the controller as this strip's change message.
*/
class WaveformZoomer : public juce::Component,
                       public juce::ChangeBroadcaster,
                       public juce::SettableTooltipClient,
                       private juce::ChangeListener
{
public:
    static constexpr int samplesPerThumbSample = 512;

    WaveformZoomer (juce::AudioFormatManager& formatManager, juce::AudioThumbnailCache& cache);
    ~WaveformZoomer() override;

    void setDisplay (WaveformDisplay* owningDisplay) noexcept   { display = owningDisplay; }

    BriskoThumbnail& getThumbnail() noexcept                    { return thumbnail; }

    /** The window, fractions 0..1 of the file; set as given (the display sanitises). */
    void setWindow (double start, double end);
    double getWindowStart() const noexcept                      { return windowStart; }
    double getWindowEnd() const noexcept                        { return windowEnd; }

    /** Moves the window by a fraction of the file, keeping its width and keeping it inside
        the file; nothing while no file is shown.
    */
    void scrollBy (double delta);

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void windowChanged();
    juce::Rectangle<int> getWindowRectangle() const;

    WaveformDisplay* display = nullptr;
    BriskoThumbnail thumbnail;
    std::unique_ptr<juce::Drawable> magnifier;
    double windowStart = 0.0, windowEnd = 1.0;
    double pressStart = 0.0, pressEnd = 1.0;
    bool dragging = false;
    bool panMode = true;
    juce::uint32 nextRepaintTime = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformZoomer)
};
