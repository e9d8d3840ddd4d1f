/*
 * Checks that the native dialogs answer through their callbacks only when the user confirms. Each
 * test opens a real window through NativeFileDialogs, then clicks a button, calls closeAll or
 * destroys the object, and pumps messages before it looks at the outcome. The tests skip
 * themselves where no window can be opened.
 */
#include "rig/EditorRig.h"

#include "controllers/FileDialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
    // Only a missing DISPLAY variable counts as no display; one set to an empty text still returns
    // true.
    bool hasDisplay()
    {
        return std::getenv ("DISPLAY") != nullptr;
    }

    // Looks at direct children only and compares the whole button text; null when none matches,
    // which the callers assert against before clicking.
    juce::Button* buttonOf (juce::Component& window, const juce::String& text)
    {
        for (auto* child : window.getChildren())
            if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getButtonText() == text)
                return button;

        return nullptr;
    }
}

TEST (NativeFileDialogsOnScreen, AQuestionAnswersOnlyThroughItsConfirmingButton)
{
    if (! hasDisplay())
        GTEST_SKIP() << "no display";

    int confirmed = 0;
    // Held by pointer so that the last step can destroy it while a question is still open.
    auto dialogs = std::make_unique<NativeFileDialogs>();

    // Confirmed by its button.
    dialogs->confirm ("Save As...", "\"a.bsk\" already exists.", "Replace", [&] { ++confirmed; });
    auto* question = dialogs->getOpenQuestion();
    ASSERT_NE (question, nullptr);
    EXPECT_TRUE (question->isCurrentlyModal());
    ASSERT_EQ (question->getNumButtons(), 2);
    ASSERT_NE (buttonOf (*question, "Replace"), nullptr);
    // triggerClick posts a message instead of clicking at once, so the callback can run only in
    // the pump that follows.
    buttonOf (*question, "Replace")->triggerClick();
    EditorRig::pumpMessages();
    EXPECT_EQ (confirmed, 1);

    // Cancelled, closed unanswered, or outlived by its dialogs: no answer.
    dialogs->confirm ("Save As...", "again", "Replace", [&] { ++confirmed; });
    ASSERT_NE (buttonOf (*dialogs->getOpenQuestion(), "Cancel"), nullptr);
    buttonOf (*dialogs->getOpenQuestion(), "Cancel")->triggerClick();
    EditorRig::pumpMessages();

    dialogs->confirm ("Save As...", "again", "Replace", [&] { ++confirmed; });
    // A SafePointer turns null when its window is deleted. It shows the two stages here: closeAll
    // hides the window and ends its modal state at once, and the deletion follows with the pumped
    // messages.
    juce::Component::SafePointer<juce::AlertWindow> closed (dialogs->getOpenQuestion());
    dialogs->closeAll();
    ASSERT_NE (closed, nullptr);
    EXPECT_FALSE (closed->isVisible());
    EXPECT_FALSE (closed->isCurrentlyModal());
    EditorRig::pumpMessages();
    EXPECT_EQ (closed, nullptr);

    dialogs->confirm ("Save As...", "again", "Replace", [&] { ++confirmed; });
    juce::Component::SafePointer<juce::AlertWindow> orphan (dialogs->getOpenQuestion());
    dialogs.reset();
    EditorRig::pumpMessages();
    EXPECT_EQ (orphan, nullptr);

    // Still 1 from the first question: the cancelled, the closed and the orphaned one added
    // nothing.
    EXPECT_EQ (confirmed, 1);
}

TEST (NativeFileDialogsOnScreen, AChooserClosedUnansweredIsGone)
{
    if (! hasDisplay())
        GTEST_SKIP() << "no display";

    // A desktop's own chooser runs as a program of its own; the framework's is a window here.
    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "the platform's chooser would open";

    bool answered = false;
    NativeFileDialogs dialogs;
    dialogs.chooseFileToSave ("Save As...", juce::File::getSpecialLocation (juce::File::userHomeDirectory), "*",
                              [&] (const juce::File&) { answered = true; });

    // The chooser isn't handed out by the dialogs, so it is found as the component that is modal
    // now.
    auto* open = juce::Component::getCurrentlyModalComponent();
    ASSERT_NE (dynamic_cast<juce::FileChooserDialogBox*> (open), nullptr);

    dialogs.closeAll();
    EditorRig::pumpMessages();
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_FALSE (answered);
}
