/*
 * Carries the waveform display's events to the processor. Mouse events on the XY pad or its
 * handles become gestures and values of host parameters 0 and 1, with a note that lasts as long as
 * the press. Drops and dialog answers meet in loadFiles, which reads the files first and suspends
 * processing only to swap the buffers. The gestures, the held note and the dialogs outlast single
 * events, so editorClosed ends all three.
 */
#include "controllers/WaveformDisplayController.h"

#include "host/HostInterface.h"
#include "host/ProcessingSuspension.h"
#include "modulation/RouteList.h"
#include "window/MainPlugWindow.h"

#include <utility>
#include <vector>

namespace
{
    const juce::Colour problemColour (0xffff0000);

    // A file already decoded for its slot, so that no disk is read while processing is suspended.
    struct ReadFile
    {
        int slot;
        juce::String path;
        std::unique_ptr<WeakRefBuffer> audio;
    };

    /** The whole audio of a file, or nullptr with the reason in problem (a short text whose
        end says why, since the label cuts long texts at their start).
    */
    std::unique_ptr<WeakRefBuffer> readAudio (const juce::File& file, juce::AudioFormatManager& formats,
                                              juce::String& problem)
    {
        const auto name = "'" + file.getFileName() + "'";

        if (file.isDirectory())
        {
            problem = name + " is a folder";
            return {};
        }

        if (! file.existsAsFile())
        {
            problem = name + " not found";
            return {};
        }

        // createReaderFor hands over ownership and gives nullptr when no format knows the file; an
        // unknown format and a failed read thus share one message.
        std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));
        auto audio = reader != nullptr ? WeakRefBuffer::readFrom (*reader) : nullptr;

        if (audio == nullptr)
            problem = name + " cannot be read";

        return audio;
    }

    /** The centre note, or the end of the key range it lies beyond. */
    int noteForClick (const SoundSettings& settings) noexcept
    {
        // A centre note of 60 with a range of 72 to 84 gives 72, so the note stays inside the
        // range.
        const auto note = settings.getCentreNote();

        if (note < settings.getNoteRangeMin())
            return settings.getNoteRangeMin();

        if (note > settings.getNoteRangeMax())
            return settings.getNoteRangeMax();

        return note;
    }

    bool pressIsIgnored (const juce::MouseEvent& e, const MainPlugWindow* window)
    {
        // A right press is kept for the matrix popup that its release opens. While the popup is
        // visible a press sets no value and plays no note; the release of a left one closes the
        // popup.
        return e.mods.isRightButtonDown() || e.mods.isShiftDown() || e.mods.isCtrlDown() || e.mods.isAltDown()
            || (window != nullptr && window->isMatrixPopupVisible());
    }
}

// The home folder stands for "nothing chosen yet" in openLocateDialog.
WaveformDisplayController::WaveformDisplayController (HostInterface& owner)
    : EditorController (owner),
      lastFolder (juce::File::getSpecialLocation (juce::File::userHomeDirectory)),
      dialogs (std::make_unique<NativeFileDialogs>())
{
}

void WaveformDisplayController::setDialogs (std::unique_ptr<FileDialogs> newDialogs)
{
    dialogs = std::move (newDialogs);
}

void WaveformDisplayController::editorClosed()
{
    // A press the closing editor cut short still ends its gestures and its note; a dialog it
    // opened goes with it, unanswered.
    gestures.endAll();
    stopNote();
    dialogs->closeAll();
}

juce::String WaveformDisplayController::getFilePattern (juce::AudioFormatManager& formats)
{
    // Wildcards match letter case exactly on Linux: every spelling of each extension.
    juce::StringArray patterns;

    // ".wav" grows character by character from "*": "*.", then "*.w" and "*.W", up to eight
    // spellings. The point is the same in both cases, so addIfNotAlreadyThere keeps it once.
    for (auto* format : formats)
    {
        for (auto extension : format->getFileExtensions())
        {
            juce::StringArray spellings { "*" };

            for (auto character : extension.toLowerCase())
            {
                juce::StringArray longer;

                for (auto& spelling : spellings)
                    for (auto form : { character, juce::CharacterFunctions::toUpperCase (character) })
                        longer.addIfNotAlreadyThere (spelling + juce::String::charToString (form));

                spellings = longer;
            }

            for (auto& spelling : spellings)
                patterns.addIfNotAlreadyThere (spelling);
        }
    }

    return patterns.joinIntoString (";");
}

//==============================================================================
void WaveformDisplayController::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The source's type tells the event: files dropped on the display, a moved zoom window or a
    // modulation source dropped on a handle.
    if (auto* display = dynamic_cast<WaveformDisplay*> (source))
    {
        const auto dropped = display->getDroppedFiles();

        if (dropped.isEmpty())
            return;

        // The list was copied above, so it can be emptied before the load; a later change message
        // of the display then finds nothing to load twice.
        display->clearDroppedFiles();

        juce::StringArray paths;

        for (auto& path : dropped)
            paths.add (SampleTable::resolvePath (path).getFullPathName());

        loadFiles (paths, processor.getCurrentSlot());
        return;
    }

    if (auto* strip = dynamic_cast<WaveformZoomer*> (source))
    {
        processor.soundSettingsList.setCurrentRange (strip->getWindowStart(), strip->getWindowEnd());
        return;
    }

    if (auto* handle = dynamic_cast<WaveformValueHandle*> (source))
    {
        ModRoute route;
        route.IntensityHi = 0.2f;
        route.bipolar = false;
        route.modulator = handle->getDroppedSource();
        route.via = ModSourceId::none;
        route.target = handle->getParameterIndex();
        route.IntensityLo = 0.0f;
        route.zoom = 1.0f;
        route.quantised = true;
        route.bypassed = false;

        if (auto* routes = processor.getRouteList (-1))
            routes->addRoute (route);

        // Opened after the route is added, since the popup reads the slot's routes when it is
        // shown.
        openMatrixPopupFor (*handle, route.target);
    }
}

void WaveformDisplayController::openMatrixPopupFor (juce::Component& handle, int parameter)
{
    // The handle's bounds are in its parent's coordinates, so the parent is the one to convert
    // from. Without an open window there is nothing to show.
    if (auto* window = findWindow())
        window->showMatrixPopup (window->getLocalArea (handle.getParentComponent(), handle.getBounds()), parameter);
}

//==============================================================================
void WaveformDisplayController::buttonClicked (juce::Button* button)
{
    const auto name = button->getName();

    if (name == "Resave")
        resaveWhenFound = button->getToggleState();
    else if (name == "loadButton")
        openLoadDialog();
    else if (name == "playButton")
        processor.setPreviewPlaying (button->getToggleState());
    else if (button->getButtonText() == "Locate file")
        if (auto* display = button->findParentComponentOfClass<WaveformDisplay>())
            openLocateDialog (display->getFilePath());
}

void WaveformDisplayController::openLoadDialog()
{
    // The slot is fixed when the dialog opens: a slot change before the asynchronous answer does
    // not redirect the files.
    const auto slot = processor.getCurrentSlot();
    dialogs->chooseFilesToOpen ("Load an audio file", lastFolder, getFilePattern (processor.sampleTable.getFormatManager()),
                                true, [this, slot] (const juce::Array<juce::File>& files) { loadChosenFiles (files, slot); });
}

void WaveformDisplayController::openLocateDialog (const juce::String& missingPath)
{
    const auto slot = processor.getCurrentSlot();
    const auto missing = SampleTable::resolvePath (missingPath);
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    // Until a folder has been chosen the dialog starts at the missing file's own path, afterwards
    // at the last folder used.
    const auto start = lastFolder.getFullPathName().equalsIgnoreCase (home.getFullPathName()) ? missing : lastFolder;

    dialogs->chooseFilesToOpen ("Find " + missing.getFileName() + "...", start,
                                getFilePattern (processor.sampleTable.getFormatManager()), false,
                                [this, slot] (const juce::Array<juce::File>& files) { locateChosenFile (files.getFirst(), slot); });
}

void WaveformDisplayController::loadChosenFiles (const juce::Array<juce::File>& files, int firstSlot)
{
    // An empty answer changes neither the slots nor the last folder.
    if (files.isEmpty())
        return;

    juce::StringArray paths;

    for (auto& file : files)
        paths.add (file.getFullPathName());

    loadFiles (paths, firstSlot);
    lastFolder = files.getFirst().getParentDirectory();
}

void WaveformDisplayController::locateChosenFile (const juce::File& file, int slot)
{
    // A folder, or a path whose attributes cannot be read, is no answer.
    if (file == juce::File() || ! file.existsAsFile() || ! juce::isPositiveAndBelow (slot, processor.getNumSlots()))
        return;

    lastFolder = file.getParentDirectory();

    if (auto* window = findWindow())
        window->getWaveform().setAudioFile ({}, nullptr);

    // loadFiles comes first in the test, so the preset is saved only after a file has reached its
    // slot.
    if (loadFiles ({ file.getFullPathName() }, slot) && resaveWhenFound)
        processor.presetManager.resavePreset();
}

bool WaveformDisplayController::loadFiles (const juce::StringArray& paths, int firstSlot)
{
    auto& table = processor.sampleTable;
    std::vector<ReadFile> readFiles;
    juce::StringArray problems;

    // A file that fails still uses up its slot number: with three files from slot 2 and the second
    // unreadable, slots 2 and 4 are filled. Files past the last slot are not read.
    for (int i = 0; i < paths.size() && juce::isPositiveAndBelow (firstSlot + i, table.getNumSlots()); ++i)
    {
        juce::String problem;
        auto audio = readAudio (SampleTable::resolvePath (paths[i]), table.getFormatManager(), problem);

        if (audio != nullptr)
            readFiles.push_back ({ firstSlot + i, paths[i], std::move (audio) });
        else
            problems.add (problem);
    }

    // With nothing read, processing is not suspended and the slots keep their buffers.
    if (! readFiles.empty())
    {
        // No block may read a buffer while it is replaced; every slot is refreshed, so one
        // that shared a replaced buffer takes its own again.
        const ProcessingSuspension suspension (processor);

        for (auto& readFile : readFiles)
            table.setPath (readFile.slot, readFile.path, std::move (readFile.audio));

        processor.refreshSlots (0, table.getNumSlots() - 1);
        // The replaced buffers go only after the refresh has moved the slots off them, and still
        // before processing resumes.
        table.releaseDroppedBuffers();
    }

    // Three failures show the first one's text with " (+2)"; an empty text clears what an earlier
    // load left.
    if (problems.isEmpty())
        processor.setStatusMessage ({}, problemColour);
    else
        processor.setStatusMessage (problems.size() == 1 ? problems[0]
                                                         : problems[0] + " (+" + juce::String (problems.size() - 1) + ")",
                                    problemColour);

    return ! readFiles.empty();
}

//==============================================================================
void WaveformDisplayController::setPadValues (juce::Component& pad, const juce::MouseEvent& e)
{
    // mouseDown and mouseDrag have checked the type before they call this, which the static_cast
    // relies on.
    auto& layer = static_cast<ZoomableXYComponent&> (pad);
    const auto local = e.getEventRelativeTo (&pad).position;
    const auto x = layer.xToPosition (local.x);
    // Screen y grows downwards, so it is turned over: 50 in a pad 200 high gives 0.75. Beyond the
    // edges the value stays at 0 or 1, and a height of 0 divides by 1.
    const auto y = 1.0 - juce::jlimit (0.0, 1.0, (double) local.y / juce::jmax (1, pad.getHeight()));

    processor.setNormalisedValueNotifyingHost (hostIndex (0), (float) x);
    processor.setNormalisedValueNotifyingHost (hostIndex (1), (float) y);
}

void WaveformDisplayController::setHandleValue (juce::Component& handle, int parameter, const juce::MouseEvent& e)
{
    auto* parent = handle.getParentComponent();

    if (parent == nullptr)
        return;

    // Measured in the parent, whose height scales y; the handle's own coordinates would say
    // nothing of its place.
    const auto local = e.getEventRelativeTo (parent).position;

    if (parameter == 0)
    {
        if (auto* layer = handle.findParentComponentOfClass<ZoomableXYComponent>())
            processor.setNormalisedValueNotifyingHost (hostIndex (0), (float) layer->xToPosition (local.x));
    }
    else
    {
        const auto y = 1.0 - juce::jlimit (0.0, 1.0, (double) local.y / juce::jmax (1, parent->getHeight()));
        processor.setNormalisedValueNotifyingHost (hostIndex (1), (float) y);
    }
}

void WaveformDisplayController::mouseDown (const juce::MouseEvent& e)
{
    auto* pad = dynamic_cast<ZoomableXYComponent*> (e.eventComponent);
    auto* handle = dynamic_cast<WaveformValueHandle*> (e.eventComponent);

    if ((pad == nullptr && handle == nullptr) || pressIsIgnored (e, findWindow()))
        return;

    // startNote keeps just one note number, so a note still held from a press without a release
    // ends here first.
    gestures.startPress();
    stopNote();

    if (pad != nullptr)
    {
        gestures.begin (hostIndex (0));
        gestures.begin (hostIndex (1));
        setPadValues (*pad, e);
    }
    else
    {
        // A press on a handle opens the gesture but leaves the value, which moves with the first
        // drag.
        gestures.begin (hostIndex (handle->getParameterIndex()));
    }

    // Last, so that on the pad the note starts after the pressed position has been set.
    startNote();
}

void WaveformDisplayController::mouseDrag (const juce::MouseEvent& e)
{
    // A drag after a press that was ignored (Shift held) still moves the values, inside
    // gestures of its own that the release ends.
    if (auto* pad = dynamic_cast<ZoomableXYComponent*> (e.eventComponent))
    {
        gestures.begin (hostIndex (0));
        gestures.begin (hostIndex (1));
        setPadValues (*pad, e);
    }
    else if (auto* handle = dynamic_cast<WaveformValueHandle*> (e.eventComponent))
    {
        gestures.begin (hostIndex (handle->getParameterIndex()));
        setHandleValue (*handle, handle->getParameterIndex(), e);
    }
}

void WaveformDisplayController::mouseUp (const juce::MouseEvent& e)
{
    if (auto* handle = dynamic_cast<WaveformValueHandle*> (e.eventComponent))
        if (e.mods.isRightButtonDown())
            openMatrixPopupFor (*handle, handle->getParameterIndex());

    // Whatever the modifiers are now, the release ends what its press began.
    gestures.endAll();
    stopNote();
}

void WaveformDisplayController::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    auto* display = dynamic_cast<WaveformDisplay*> (e.eventComponent);

    if (display == nullptr && e.eventComponent != nullptr)
        display = e.eventComponent->findParentComponentOfClass<WaveformDisplay>();

    // X11 has no horizontal wheel: there Shift turns the vertical one, down moving later.
    const auto sideways = wheel.deltaX != 0.0f ? wheel.deltaX : (e.mods.isShiftDown() ? wheel.deltaY : 0.0f);

    // A sideways delta of 0.1 on a display 400 wide calls scrollBy with -0.01; a width of 0 is
    // ruled out before the division.
    if (display != nullptr && sideways != 0.0f && display->getWidth() > 0)
        display->scrollBy (-(double) sideways * 40.0 / display->getWidth());
}

void WaveformDisplayController::startNote()
{
    const auto& settings = processor.soundSettingsList.getCurrent();

    if (! settings.isMouseTriggerOn())
        return;

    // Kept so that noteOff names the same key even when the range or the centre note changes
    // during the press.
    heldNote = noteForClick (settings);
    processor.toggleMode.noteOn (heldNote);
}

void WaveformDisplayController::stopNote()
{
    // The number is reset to -1 as it is read, so a second stop, such as editorClosed after
    // mouseUp, sends nothing.
    if (heldNote >= 0)
        processor.toggleMode.noteOff (std::exchange (heldNote, -1));
}
