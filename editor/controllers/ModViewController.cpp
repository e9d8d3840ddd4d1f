#include "controllers/ModViewController.h"

#include "window/MainPlugWindow.h"

ModViewController::ModViewController (HostInterface& owner)
    : EditorController (owner)
{
}

ModViewController::~ModViewController()
{
    stopTimer();
}

void ModViewController::buttonClicked (juce::Button*)
{
}

void ModViewController::timerCallback()
{
    stopTimer();

    if (auto* window = findWindow())
        window->showPageModulationRanges();
}

void ModViewController::editorClosed()
{
    stopTimer();
}
