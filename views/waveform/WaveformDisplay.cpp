/*
 * Stacks the waveform picture, crosshair, position locks, grain sprites and load controls in one
 * panel and keeps them on the same audio and zoom window. setAudioFile chooses between the audio
 * layers and the missing-file buttons, and paint reads the state it leaves. Zoom changes go
 * through applyZoomWindow, so the picture and its overlays share one window. A drop of files fills
 * droppedFiles and ends in a change message, at once for one file or after a button click for
 * several. Modulation sources dragged over the panel only highlight the two crosshair handles.
 */
#include "waveform/WaveformDisplay.h"

#include "slots/SampleTable.h"
#include "slots/SlotAudioFormats.h"
#include "slots/WeakRefBuffer.h"

#include <cmath>

namespace
{
    /** The file a stored path names (a relative one against the working folder). */
    juce::File fileOf (const juce::String& path)
    {
        return SampleTable::resolvePath (path);
    }
}

WaveformDisplay::WaveformDisplay()
{
    registerSlotAudioFormats (formatManager);

    locateButton.setButtonText ("Locate file");
    resaveToggle.setName ("Resave");
    resaveToggle.setToggleState (true, juce::dontSendNotification);

    positionLocks.setCrosshairLayer (&crosshair);
    zoomStrip.setDisplay (this);

    // The waveform behind the overlays takes no clicks.
    background.setInterceptsMouseClicks (false, true);

    addChildComponent (locateButton);
    addChildComponent (resaveToggle);
    addChildComponent (crosshair);
    addAndMakeVisible (background);
    addAndMakeVisible (grainSprites);
    addAndMakeVisible (positionLocks);
    addAndMakeVisible (loadControls);
    addAndMakeVisible (zoomStrip);

    // Always-on-top children stay above the crosshair and locks when showAudioLayers calls toFront
    // on those. loadChoice is not a child yet; filesDropped adds it at the first drop of several
    // files.
    loadControls.setAlwaysOnTop (true);
    zoomStrip.setAlwaysOnTop (true);
    loadChoice.setAlwaysOnTop (true);

    loadChoice.getLoadFirstButton().addListener (this);
    loadChoice.getLoadSuccessiveButton().addListener (this);
}

void WaveformDisplay::addListeners (juce::ChangeListener* changeListener, juce::MouseListener* mouseListener,
                                    juce::Button::Listener* buttonListener)
{
    if (changeListener != nullptr)
    {
        addChangeListener (changeListener);
        zoomStrip.addChangeListener (changeListener);
    }

    if (mouseListener != nullptr)
        addMouseListener (mouseListener, false);

    crosshair.addListeners (changeListener, mouseListener);

    if (buttonListener != nullptr)
        for (juce::Button* button : { (juce::Button*) &loadControls.getLoadButton(), (juce::Button*) &loadControls.getPlayButton(),
                                      (juce::Button*) &locateButton, (juce::Button*) &resaveToggle })
            button->addListener (buttonListener);
}

//==============================================================================
void WaveformDisplay::setAudioFile (const juce::String& path, std::shared_ptr<WeakRefBuffer> buffer)
{
    const auto file = fileOf (path);
    const auto fileExists = path.isNotEmpty() && file.existsAsFile();
    // filePath still holds the previous path here, so it must not be updated before this
    // comparison. A file that appears or vanishes under the same path counts as a change, as does
    // a different buffer object.
    const auto alreadyShown = path == filePath && buffer == shownBuffer.lock() && fileExists == shownFileExisted;

    if (! alreadyShown)
    {
        // Loaded audio wins over the file on disk, and with neither the thumbnails get no source.
        // Each pass makes its own FileInputSource, so the two views do not share one.
        for (auto* thumbnail : { &background.getThumbnail(), &zoomStrip.getThumbnail() })
        {
            if (buffer != nullptr)
                thumbnail->setSourceFromInputSource (buffer);
            else if (fileExists)
                thumbnail->setSource (new juce::FileInputSource (file, false));
            else
                thumbnail->setSource (nullptr);
        }

        shownBuffer = buffer;
        shownFileExisted = fileExists;
    }

    const auto hasAudio = fileExists || buffer != nullptr;

    if (hasAudio)
    {
        const auto& thumbnail = background.getThumbnail();
        grainSprites.setSampleRateAndLength (thumbnail.getTotalLength(), (double) thumbnail.getTotalSamples());
    }

    showAudioLayers (hasAudio, path.isNotEmpty() && ! hasAudio);

    filePath = path;
    loadControls.setDefaultText (path.isNotEmpty() ? file.getFileName() : juce::String());
    repaint();
}

void WaveformDisplay::showAudioLayers (bool hasAudio, bool fileIsMissing)
{
    crosshair.setVisible (hasAudio);

    if (hasAudio)
    {
        crosshair.toFront (false);

        // The locks stay in front of the crosshair while they are being edited.
        if (positionLocks.areMarkersEnabled())
            positionLocks.toFront (false);
    }
    else
    {
        crosshair.toBack();
    }

    for (juce::Component* button : { (juce::Component*) &locateButton, (juce::Component*) &resaveToggle })
    {
        button->setVisible (fileIsMissing);

        if (fileIsMissing)
            button->toFront (false);
        else
            button->toBack();
    }
}

void WaveformDisplay::setZoomRange (double start, double end, bool alsoZoomStrip)
{
    const auto window = ZoomableXYComponent::sanitiseWindow (start, end);
    applyZoomWindow (window.getStart(), window.getEnd());

    if (alsoZoomStrip)
        zoomStrip.setWindow (window.getStart(), window.getEnd());

    repaint();
}

void WaveformDisplay::applyZoomWindow (double start, double end)
{
    background.setViewRange (start, end);

    // jmax keeps the end from lying before the start: 0.6 and 0.4 become 0.6 and 0.6.
    for (ZoomableXYComponent* layer : { (ZoomableXYComponent*) &crosshair, (ZoomableXYComponent*) &positionLocks,
                                        (ZoomableXYComponent*) &grainSprites })
        layer->setZoomWindow (start, juce::jmax (start, end));
}

void WaveformDisplay::scrollBy (double delta)
{
    // The strip must move first: the layers take their window from what it reports afterwards, not
    // from delta.
    zoomStrip.scrollBy (delta);
    applyZoomWindow (zoomStrip.getWindowStart(), zoomStrip.getWindowEnd());
    repaint();
}

void WaveformDisplay::setWaveColours (juce::Colour low, juce::Colour mid, juce::Colour high)
{
    if (background.getThumbnail().setBandColours (low, mid, high))
        background.repaint();

    if (zoomStrip.getThumbnail().setBandColours (low, mid, high))
        zoomStrip.repaint();
}

void WaveformDisplay::setLoopMarker (double normalisedAmount)
{
    // jlimit alone would not catch NaN, hence the isfinite test: 1.4 becomes 1, NaN and infinity
    // become 0.
    loopAmount = std::isfinite (normalisedAmount) ? juce::jlimit (0.0, 1.0, normalisedAmount) : 0.0;
    repaint();
}

//==============================================================================
void WaveformDisplay::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    background.setBounds (getLocalBounds());
    crosshair.setBounds (getLocalBounds().reduced (2));
    // Locks and sprites copy the crosshair's bounds, so one position falls on the same x in all
    // three; the crosshair must be placed first.
    positionLocks.setBounds (crosshair.getBounds());
    grainSprites.setBounds (crosshair.getBounds());
    // On a small display the question keeps a size that its buttons' texts fit.
    const auto choice = getLocalBounds().reduced (juce::roundToInt (w * 0.33f), juce::roundToInt (h * 0.33f));
    // Cutting 33 % from each side leaves about the middle third: 900 by 300 gives 306 by 102. At
    // 400 wide only 136 would remain, so the width is raised to 220.
    loadChoice.setBounds (choice.withSizeKeepingCentre (juce::jmax (choice.getWidth(), minimumChoiceWidth),
                                                        juce::jmax (choice.getHeight(), minimumChoiceHeight))
                                .constrainedWithin (getLocalBounds()));

    const auto c = juce::roundToInt (w * 0.2f);
    const auto d = juce::roundToInt (h * 0.2f);
    // The compact layout below reads the positions of this strip and of the load controls, so both
    // are placed before it.
    zoomStrip.setBounds (w - c - 8, h - d - 8, c, d);
    loadControls.setBounds (w - 200, 5, 195, 22);

    // paint tests the same limit to pick how it draws the message, so both must change together.
    // At 156 the message starts at y 28, just under the load controls, which end at 27.
    if (h >= spaciousHeight)
    {
        locateButton.setBounds (juce::Rectangle<int> (86, 30).withCentre (getLocalBounds().getCentre()));
        resaveToggle.setBounds (locateButton.getBounds().getCentreX() - 85, locateButton.getBottom() + 7, 170, 18);
        missingMessageArea = juce::Rectangle<int> (w / 2 - 150, h / 2 - 50, 300, 30);
    }
    else
    {
        // Too low for the message above the buttons: the buttons go side by side at the
        // bottom left, the message between them and the load strip.
        locateButton.setBounds (8, h - 26, 86, 20);
        // The toggle shrinks before it meets the zoom strip: at a width of 300 the strip starts at
        // 232, which leaves 232 - 6 - 100 = 126 instead of 170.
        resaveToggle.setBounds (locateButton.getRight() + 6, locateButton.getY(),
                                juce::jmin (170, zoomStrip.getX() - 6 - (locateButton.getRight() + 6)), 20);
        missingMessageArea = { 8, loadControls.getBottom() + 1, w - 16, locateButton.getY() - loadControls.getBottom() - 2 };
    }

    repaint();
}

void WaveformDisplay::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    juce::Path frame;
    frame.addRectangle (2.0f, 2.0f, (float) w - 4.0f, (float) h - 4.0f);
    g.setColour (juce::Colour (0xff0d0d0d));
    g.fillPath (frame);
    g.setColour (juce::Colour (0xff303030));
    g.strokePath (frame, juce::PathStrokeType (2.0f));

    const auto length = background.getThumbnail().getTotalLength();

    if (loopAmount > 0.001 && length > 0.0)
    {
        const auto p = crosshair.getXValue();
        const auto window = crosshair.getZoomEnd() - crosshair.getZoomStart();
        // The amount is a fraction of the file, so dividing by the window scales it to the view:
        // 0.25 in a window of 0.5 covers half the width. An empty window gives 0 instead of a
        // division by zero.
        const auto width = window > 0.0 ? juce::roundToInt (loopAmount / window * crosshair.getWidth()) : 0;

        g.setColour (juce::Colour (0xff20303d));
        g.fillRect (crosshair.positionToX (p), 3, width, h - 5);

        // The part of the loop that runs past the file's end goes on at its start.
        if (p + loopAmount - 1.0 > 0.0)
            g.fillRect (0, 3, crosshair.positionToX (p + loopAmount - 1.0), h - 5);
    }

    if (length > 0.0)
        return;

    g.setFont (16.0f);

    if (filePath.isEmpty())
    {
        g.setColour (juce::Colour (0x44ffffff));
        g.drawFittedText ("(Drag in an audio file or click the folder)", getLocalBounds(), juce::Justification::centred, 2, 0.0f);
    }
    else if (! fileOf (filePath).existsAsFile())
    {
        g.setColour (juce::Colours::red.darker (0.3f));
        const auto message = "File '" + fileOf (filePath).getFileName() + "' not found.";

        if (h >= spaciousHeight)
        {
            g.drawText (message, missingMessageArea, juce::Justification::centred, false);
        }
        else
        {
            g.setFont (juce::jmin (16.0f, (float) missingMessageArea.getHeight()));
            g.drawFittedText (message, missingMessageArea, juce::Justification::centred, 1, 0.7f);
        }
    }
}

//==============================================================================
bool WaveformDisplay::isLoadableFile (const juce::String& path, juce::AudioFormatManager& formats)
{
    if (path.isEmpty())
        return false;

    const auto file = fileOf (path);
    // The extension decides and the file need not exist, but a folder named like a sound, such as
    // kit.wav, is refused.
    return ! file.isDirectory() && formats.findFormatForFileExtension (file.getFileExtension()) != nullptr;
}

bool WaveformDisplay::isInterestedInFileDrag (const juce::StringArray& files)
{
    // Without this test an empty list would pass the loop and be accepted.
    if (files.isEmpty())
        return false;

    for (auto& path : files)
        if (! isLoadableFile (path, formatManager))
            return false;

    return true;
}

void WaveformDisplay::filesDropped (const juce::StringArray& files, int, int)
{
    droppedFiles.clear();

    // A.wav, a.wav and b.wav leave two entries, so the count tested next is of different files.
    for (auto& path : files)
        if (! droppedFiles.contains (path, true))
            droppedFiles.add (path);

    if (droppedFiles.size() > 1)
    {
        // Added once, at first need. Several files wait here without a change message until a
        // button is clicked.
        if (loadChoice.getParentComponent() != this)
            addChildComponent (loadChoice);

        loadChoice.setVisible (true);
        loadChoice.toFront (true);
        return;
    }

    // JUCE delivers this later on the message thread, so droppedFiles must stay filled until the
    // listener has read it.
    sendChangeMessage();
}

void WaveformDisplay::buttonClicked (juce::Button* button)
{
    const auto name = button->getName();

    if (name.startsWith ("load"))
    {
        loadChoice.toBack();
        loadChoice.setVisible (false);
    }

    // The first file dropped is the one taken.
    if (name == "loadFirst" && droppedFiles.size() > 1)
        droppedFiles.removeRange (1, droppedFiles.size() - 1);

    // Any button other than loadFirst leaves the list whole, so the listener finds each dropped
    // file in it.
    sendChangeMessage();
}

//==============================================================================
bool WaveformDisplay::isInterestedInDragSource (const SourceDetails& details)
{
    return WaveformValueHandle::acceptsSource (details.description);
}

void WaveformDisplay::itemDragEnter (const SourceDetails& details)
{
    for (auto* handle : { &crosshair.getXHandle(), &crosshair.getYHandle() })
        handle->setHighlighted (handle->isInterestedInDragSource (details));
}

void WaveformDisplay::itemDragExit (const SourceDetails&)
{
    // When the drag moves on to a handle, this runs before that handle's own itemDragEnter, which
    // lights it again.
    for (auto* handle : { &crosshair.getXHandle(), &crosshair.getYHandle() })
        handle->setHighlighted (false);
}

void WaveformDisplay::itemDropped (const SourceDetails& details)
{
    // A drop beside the handles makes nothing; the framework sends no drag exit after it.
    itemDragExit (details);
}
