#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "waveform/GrainAnimator.h"
#include "waveform/PositionQuantControls.h"
#include "waveform/SoundLoadControls.h"
#include "waveform/WaveformXyControls.h"

class WeakRefBuffer;

/** The large panel that shows the current slot's audio and everything that works on it:
    crosshair, position locks, grain sprites, load controls and zoom strip.
*/
class WaveformDisplay : public juce::Component
{
public:
    WaveformDisplay();

    /** The three faces of the waveform's controller. */
    void addListeners (juce::ChangeListener* changeListener, juce::MouseListener* mouseListener,
                       juce::Button::Listener* buttonListener);

    /** The current slot's file and its loaded audio (either may be missing). */
    void setAudioFile (const juce::String& path, WeakRefBuffer* buffer);
    juce::String getFilePath() const                { return filePath; }

    void setZoomRange (double start, double end, bool alsoZoomStrip);
    void setWaveColours (juce::Colour low, juce::Colour mid, juce::Colour high);

    /** The looper's amount (normalised parameter 83). */
    void setLoopMarker (double normalisedAmount);

    WaveformXyControls& getXyControls() noexcept            { return crosshair; }
    PositionQuantControls& getPositionLocks() noexcept      { return positionLocks; }
    GrainAnimator& getGrainAnimator() noexcept              { return grainSprites; }
    SoundLoadControls& getLoadControls() noexcept           { return loadControls; }

    void paint (juce::Graphics&) override;

private:
    WaveformXyControls crosshair;
    PositionQuantControls positionLocks;
    GrainAnimator grainSprites;
    SoundLoadControls loadControls;
    juce::String filePath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformDisplay)
};
