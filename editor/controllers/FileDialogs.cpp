/*
 * Runs native file choosers and a modal question without blocking, passing each answer to a
 * callback. All three choosing methods end in launchForFiles(), which keeps one chooser alive at a
 * time and drops empty results. The question is a separate window that the framework owns, so only
 * a safe pointer to it is kept here. Opening a new dialog replaces the previous one of its kind.
 */
#include "controllers/FileDialogs.h"

NativeFileDialogs::~NativeFileDialogs()
{
    // Within a destructor this runs the closeAll() of this class, not one overridden further down.
    closeAll();
}

void NativeFileDialogs::chooseFolder (const juce::String& title, const juce::File& initialFolder, FileChosen onChosen)
{
    launch (std::make_unique<juce::FileChooser> (title, initialFolder, "*"),
            juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
            std::move (onChosen));
}

void NativeFileDialogs::chooseFileToSave (const juce::String& title, const juce::File& initialFolder,
                                          const juce::String& filePatterns, FileChosen onChosen)
{
    launch (std::make_unique<juce::FileChooser> (title, initialFolder, filePatterns),
            juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles,
            std::move (onChosen));
}

void NativeFileDialogs::chooseFilesToOpen (const juce::String& title, const juce::File& initialFileOrFolder,
                                            const juce::String& filePatterns, bool allowSeveral, FilesChosen onChosen)
{
    launchForFiles (std::make_unique<juce::FileChooser> (title, initialFileOrFolder, filePatterns),
                    juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles
                        | (allowSeveral ? juce::FileBrowserComponent::canSelectMultipleItems : 0),
                    std::move (onChosen));
}

void NativeFileDialogs::launch (std::unique_ptr<juce::FileChooser> newChooser, int flags, FileChosen onChosen)
{
    // Adapts a single-file callback to the list form. launchForFiles() never answers with an empty
    // list, so getFirst() is a real choice.
    launchForFiles (std::move (newChooser), flags, [onChosen = std::move (onChosen)] (const juce::Array<juce::File>& files)
    {
        onChosen (files.getFirst());
    });
}

void NativeFileDialogs::launchForFiles (std::unique_ptr<juce::FileChooser> newChooser, int flags, FilesChosen onChosen)
{
    // A chooser replaced from inside its own answer is still running that answer: it is
    // deleted a moment later, which also closes it without a further answer.
    if (chooser != nullptr)
        juce::MessageManager::callAsync ([replaced = std::shared_ptr<juce::FileChooser> (std::move (chooser))] {});

    // The chooser must be kept in a member, as deleting it would close the dialog before it could
    // answer.
    chooser = std::move (newChooser);
    chooser->launchAsync (flags, [onChosen = std::move (onChosen)] (const juce::FileChooser& finished)
    {
        juce::Array<juce::File> results;

        // A cancelled dialog yields no usable file, so the callback is not run at all.
        for (auto& result : finished.getResults())
            if (result != juce::File())
                results.add (result);

        if (! results.isEmpty())
            onChosen (results);
    });
}

void NativeFileDialogs::confirm (const juce::String& title, const juce::String& message, const juce::String& confirmText,
                                 std::function<void()> onConfirmed)
{
    // Dismisses an earlier question with 0, the same result as Cancel, so its action does not run.
    if (auto* open = question.getComponent())
        open->exitModalState (0);

    auto* window = new juce::AlertWindow (title, message, juce::MessageBoxIconType::WarningIcon);
    // The button's number is the result passed to the modal callback: 1 confirms, 0 cancels.
    // Return and Escape act as the two buttons.
    window->addButton (confirmText, 1, juce::KeyPress (juce::KeyPress::returnKey));
    window->addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));
    // The safe pointer turns null by itself when the window is deleted.
    question = window;

    // Deleted by the framework once it is dismissed; the answer counts only while these
    // dialogs still exist.
    window->enterModalState (true, juce::ModalCallbackFunction::create (
        [alive = juce::WeakReference<NativeFileDialogs> (this), onConfirmed = std::move (onConfirmed)] (int result)
        {
            if (result == 1 && alive != nullptr)
                onConfirmed();
        }), true);
}

void NativeFileDialogs::closeAll()
{
    // Deleting the chooser closes it and discards its callback.
    chooser.reset();

    if (auto* open = question.getComponent())
    {
        open->exitModalState (0);
        // The modal exit is completed later on the message loop, so the window is hidden now to
        // leave the screen at once.
        open->setVisible (false);
    }

    // Makes getOpenQuestion() return null straight away, before the window is really deleted.
    question = nullptr;
}
