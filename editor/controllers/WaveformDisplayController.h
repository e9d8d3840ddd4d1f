#pragma once

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"
#include "controllers/FileDialogs.h"
#include "controllers/ParameterEdits.h"

#include <memory>

/** Turns the waveform display's events into model changes: loading files, preview, locating a
    missing file, the zoom window, Position and Amp drags, notes on click and routes dropped on
    the crosshair handles.

    The file dialogs run asynchronously and close with the editor; what they choose goes to
    loadChosenFiles and locateChosenFile, which a test calls directly. A file is read before it
    is put into a slot: one that cannot be read leaves the slot as it was, and the status label
    says why.
*/
class WaveformDisplayController : public juce::ChangeListener,
                                  public juce::MouseListener,
                                  public juce::Button::Listener,
                                  public EditorController
{
public:
    explicit WaveformDisplayController (HostInterface& processor);

    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void buttonClicked (juce::Button*) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void editorClosed() override;

    /** Files chosen in the load dialog: into successive slots from firstSlot. */
    void loadChosenFiles (const juce::Array<juce::File>& files, int firstSlot);

    /** The file chosen in the "Locate file" dialog for the slot whose file is missing. */
    void locateChosenFile (const juce::File& file, int slot);

    /** The dialogs' pattern: every extension the slots read, in every letter case. */
    static juce::String getFilePattern (juce::AudioFormatManager& formats);

    juce::File getLastFolder() const                { return lastFolder; }
    bool isResavingWhenFound() const noexcept       { return resaveWhenFound; }

    /** The dialogs it opens (tests answer their own). */
    void setDialogs (std::unique_ptr<FileDialogs> newDialogs);

private:
    /** Reads each file and puts the readable ones into successive slots from firstSlot, with
        processing suspended; the status label names the first that could not be read.
        True when something was loaded.
    */
    bool loadFiles (const juce::StringArray& paths, int firstSlot);

    void openLoadDialog();
    void openLocateDialog (const juce::String& missingPath);
    void openMatrixPopupFor (juce::Component& handle, int parameter);
    void setPadValues (juce::Component& pad, const juce::MouseEvent& e);
    void setHandleValue (juce::Component& handle, int parameter, const juce::MouseEvent& e);
    void startNote();
    void stopNote();

    juce::File lastFolder;
    bool resaveWhenFound = true;
    std::unique_ptr<FileDialogs> dialogs;
    PressGestures gestures { processor };
    int heldNote = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformDisplayController)
};
