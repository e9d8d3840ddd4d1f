/*
 * Turns slot parameter numbers into host indices and finds the open editor.
 */
#include "controllers/EditorController.h"

#include "host/HostInterface.h"
#include "window/MainPlugWindow.h"

int EditorController::hostIndex (int parameter) const
{
    // Slots lie one after another, so parameter 6 of slot 0 is index 6.
    return processor.getCurrentSlot() * HostInterface::numParametersPerSlot + parameter;
}

MainPlugWindow* EditorController::findWindow() const
{
    return MainPlugWindow::findOpenWindow (processor);
}
