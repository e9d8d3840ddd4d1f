#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

/** The dialogs a controller opens: choosing a folder, files to open or a file to save, and
    a question. All are asynchronous: each hands its answer to a function later, and never when
    it is cancelled or closed. Controllers close theirs when the editor closes; tests put in
    dialogs of their own and answer them.
*/
class FileDialogs
{
public:
    using FileChosen = std::function<void (const juce::File&)>;
    using FilesChosen = std::function<void (const juce::Array<juce::File>&)>;

    virtual ~FileDialogs() = default;

    virtual void chooseFolder (const juce::String& title, const juce::File& initialFolder, FileChosen onChosen) = 0;
    virtual void chooseFileToSave (const juce::String& title, const juce::File& initialFolder,
                                   const juce::String& filePatterns, FileChosen onChosen) = 0;

    /** One file to open, or several when allowed; the answer holds at least one. The dialog
        starts at the file or in the folder given.
    */
    virtual void chooseFilesToOpen (const juce::String& title, const juce::File& initialFileOrFolder,
                                    const juce::String& filePatterns, bool allowSeveral, FilesChosen onChosen) = 0;

    /** Asks the question with a button that confirms and one that cancels. */
    virtual void confirm (const juce::String& title, const juce::String& message, const juce::String& confirmText,
                          std::function<void()> onConfirmed) = 0;

    /** Closes whatever is open, without an answer. */
    virtual void closeAll() = 0;
};

/** The platform's file choosers and the framework's alert window. */
class NativeFileDialogs : public FileDialogs
{
public:
    NativeFileDialogs() = default;
    ~NativeFileDialogs() override;

    void chooseFolder (const juce::String& title, const juce::File& initialFolder, FileChosen onChosen) override;
    void chooseFileToSave (const juce::String& title, const juce::File& initialFolder,
                           const juce::String& filePatterns, FileChosen onChosen) override;
    void chooseFilesToOpen (const juce::String& title, const juce::File& initialFileOrFolder,
                            const juce::String& filePatterns, bool allowSeveral, FilesChosen onChosen) override;
    void confirm (const juce::String& title, const juce::String& message, const juce::String& confirmText,
                  std::function<void()> onConfirmed) override;
    void closeAll() override;

    /** The question now open, or null. */
    juce::AlertWindow* getOpenQuestion() const noexcept    { return question.getComponent(); }

private:
    void launch (std::unique_ptr<juce::FileChooser> newChooser, int flags, FileChosen onChosen);
    void launchForFiles (std::unique_ptr<juce::FileChooser> newChooser, int flags, FilesChosen onChosen);

    std::unique_ptr<juce::FileChooser> chooser;
    juce::Component::SafePointer<juce::AlertWindow> question;

    JUCE_DECLARE_WEAK_REFERENCEABLE (NativeFileDialogs)
    JUCE_DECLARE_NON_COPYABLE (NativeFileDialogs)
};
