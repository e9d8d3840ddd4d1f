#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

#include "waveform/ClarifyLoadMessage.h"
#include "waveform/GrainAnimator.h"
#include "waveform/PositionQuantControls.h"
#include "waveform/SoundLoadControls.h"
#include "waveform/WaveformBackground.h"
#include "waveform/WaveformXyControls.h"
#include "waveform/WaveformZoomer.h"

#include <memory>

class WeakRefBuffer;

/** The large panel that shows the current slot's audio and everything that works on it:
    crosshair, position locks, grain sprites, load controls and zoom strip, and the messages
    for an empty slot and a missing file. Audio files dropped from the desktop wait in its
    dropped-file list for the controller, told by the change message.
*/
class WaveformDisplay : public juce::Component,
                        public juce::FileDragAndDropTarget,
                        public juce::DragAndDropTarget,
                        public juce::ChangeBroadcaster,
                        public juce::Button::Listener
{
public:
    static constexpr int maxCachedThumbnails = 8;

    /** Below this height the missing-file message and its buttons are laid out compactly. */
    static constexpr int spaciousHeight = 156;
    static constexpr int minimumChoiceWidth = 220, minimumChoiceHeight = 60;

    WaveformDisplay();

    /** The three faces of the waveform's controller. */
    void addListeners (juce::ChangeListener* changeListener, juce::MouseListener* mouseListener,
                       juce::Button::Listener* buttonListener);

    /** The current slot's file and its loaded audio (either may be missing). The picture is
        read again only when the file or the audio differ from what is shown.
    */
    void setAudioFile (const juce::String& path, std::shared_ptr<WeakRefBuffer> buffer);
    juce::String getFilePath() const                { return filePath; }

    /** The zoom window, sanitised (see ZoomableXYComponent::sanitiseWindow). */
    void setZoomRange (double start, double end, bool alsoZoomStrip);

    /** Moves the zoom window by a fraction of the file (the mouse wheel). */
    void scrollBy (double delta);

    void setWaveColours (juce::Colour low, juce::Colour mid, juce::Colour high);

    /** The looper's amount (normalised parameter 83). */
    void setLoopMarker (double normalisedAmount);
    double getLoopAmount() const noexcept           { return loopAmount; }

    /** The files of the last drop, each once (letter case ignored), in the order dropped. */
    const juce::StringArray& getDroppedFiles() const noexcept   { return droppedFiles; }
    void clearDroppedFiles()                        { droppedFiles.clear(); }

    /** True when a dropped path names a file of a format the slots read (its extension in
        any letter case); folders are refused.
    */
    static bool isLoadableFile (const juce::String& path, juce::AudioFormatManager& formats);

    WaveformXyControls& getXyControls() noexcept            { return crosshair; }
    PositionQuantControls& getPositionLocks() noexcept      { return positionLocks; }
    GrainAnimator& getGrainAnimator() noexcept              { return grainSprites; }
    SoundLoadControls& getLoadControls() noexcept           { return loadControls; }
    WaveformBackground& getBackground() noexcept            { return background; }
    WaveformZoomer& getZoomStrip() noexcept                 { return zoomStrip; }
    ClarifyLoadMessage& getLoadChoice() noexcept            { return loadChoice; }
    juce::TextButton& getLocateButton() noexcept            { return locateButton; }
    juce::ToggleButton& getResaveToggle() noexcept          { return resaveToggle; }
    juce::AudioFormatManager& getFormatManager() noexcept   { return formatManager; }

    void paint (juce::Graphics&) override;
    void resized() override;

    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

    void buttonClicked (juce::Button*) override;

private:
    void showAudioLayers (bool hasAudio, bool fileIsMissing);
    void applyZoomWindow (double start, double end);

    WaveformXyControls crosshair;
    PositionQuantControls positionLocks;
    GrainAnimator grainSprites;
    SoundLoadControls loadControls;
    juce::AudioFormatManager formatManager;
    juce::AudioThumbnailCache thumbnailCache { maxCachedThumbnails };
    WaveformBackground background { formatManager, thumbnailCache };
    double loopAmount = 0.0;
    juce::String filePath;
    juce::StringArray droppedFiles;
    WaveformZoomer zoomStrip { formatManager, thumbnailCache };
    ClarifyLoadMessage loadChoice;
    juce::TextButton locateButton { "Locate file" };
    juce::ToggleButton resaveToggle { "Resave preset when found" };

    // What the picture shows, so that a refresh naming it again does not read it again.
    std::weak_ptr<WeakRefBuffer> shownBuffer;
    bool shownFileExisted = false;
    juce::Rectangle<int> missingMessageArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformDisplay)
};
