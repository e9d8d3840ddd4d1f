/*
 * Checks that the controllers belong to the processor and not to an editor. They exist before the
 * first editor opens and stay the same objects as editors come and go. A new editor brings its
 * page to the envelope controllers, and closing it stops the restore timer.
 */
#include "rig/EditorRig.h"

#include "controllers/ControllerSet.h"

#include <gtest/gtest.h>

TEST (ControllerSet, LivesWithTheProcessorAcrossEditors)
{
    EditorRig rig;
    auto* controllers = ControllerSet::of (rig.processor());
    ASSERT_NE (controllers, nullptr);

    // Compared by address at the end, so a controller replaced by another object would show.
    const auto before = controllers->all();
    EXPECT_EQ (std::count (before.begin(), before.end(), nullptr), 0);

    for (int i = 0; i < 3; ++i)
    {
        rig.openEditor();
        rig.closeEditor();
    }

    EXPECT_EQ (ControllerSet::of (rig.processor()), controllers);
    EXPECT_EQ (controllers->all(), before);
}

TEST (ControllerSet, EnvelopeControllersLearnThePageOnShowWhenAnEditorIsWired)
{
    EditorRig rig;
    auto& controllers = *ControllerSet::of (rig.processor());
    // The two pages differ, so both can match the editor's page only if opening it sets them.
    controllers.ampEnvController->setPage (3);
    controllers.grainEnvController->setPage (2);

    auto& window = rig.openEditor();
    const auto page = window.getSlotTabs().getModulationView().getPage();

    EXPECT_EQ (controllers.ampEnvController->getPage(), page);
    EXPECT_EQ (controllers.grainEnvController->getPage(), page);
}

TEST (ModViewController, ItsRestoreTimerStopsWithTheEditor)
{
    EditorRig rig;
    auto& handles = *ControllerSet::of (rig.processor())->modViewController;

    rig.openEditor();
    handles.startTimer (ModViewController::restoreDelayMs);
    rig.closeEditor();
    EXPECT_FALSE (handles.isTimerRunning());

    // A late tick with no editor open reaches nothing.
    handles.timerCallback();
    EXPECT_FALSE (handles.isTimerRunning());

    rig.openEditor();
    handles.startTimer (ModViewController::restoreDelayMs);
    // Called directly, so the test need not wait for the delay.
    handles.timerCallback();
    EXPECT_FALSE (handles.isTimerRunning()) << "one restore, then it stops";
}
