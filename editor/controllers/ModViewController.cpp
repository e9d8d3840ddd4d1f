#include "controllers/ModViewController.h"

#include "host/HostInterface.h"
#include "modulation/ModSourceId.h"
#include "window/MainPlugWindow.h"

ModViewController::ModViewController (HostInterface& owner)
    : EditorController (owner),
      shownSource (ModSourceId::none)
{
}

ModViewController::~ModViewController()
{
    stopTimer();
}

void ModViewController::showRanges (int sourceId)
{
    shownSource = sourceId;

    if (auto* window = findWindow())
        window->showModulationRanges (sourceId);
}

void ModViewController::buttonClicked (juce::Button* button)
{
    auto* view = dynamic_cast<ModulationView*> (button->getParentComponent());

    // The handle that the radio group switched off reports a click too: only the one now on acts.
    if (view == nullptr || dynamic_cast<ModHandle*> (button) == nullptr || ! button->getToggleState())
        return;

    const auto page = view->pageOfHandle (*button);

    if (! ModulationView::isValidPage (page))
        return;

    showRanges (ModulationView::sourceOfPage (page));

    view->setPage (page);
    view->showPage (page, page);

    // The page shows the model's values once the editor's next drain delivers them.
    if (auto* parameters = processor.getSlotParameters (-1))
    {
        parameters->postDisplayRange (ModulationView::firstParameterOfPage (page), ModulationView::lastParameterOfPage (page));

        if (page >= ModulationView::firstSequencerPage && page < ModulationView::midiMacroPage)
            parameters->postStepsToGui();
    }
}

void ModViewController::mouseEnter (const juce::MouseEvent& e)
{
    // Read when the mouse arrives: the learned controller's handle changes its source.
    auto* handle = dynamic_cast<ModHandle*> (e.eventComponent);

    if (handle == nullptr || handle->getSourceId() == ModHandle::noSource)
        return;

    showRanges (handle->getSourceId());
    stopTimer();
}

void ModViewController::mouseExit (const juce::MouseEvent&)
{
    startTimer (restoreDelayMs);
}

void ModViewController::timerCallback()
{
    stopTimer();

    if (auto* window = findWindow())
    {
        shownSource = ModulationView::sourceOfPage (window->getSlotTabs().getModulationView().getPage());
        window->showPageModulationRanges();
    }
}

void ModViewController::editorClosed()
{
    stopTimer();
}
