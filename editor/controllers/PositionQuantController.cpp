#include "controllers/PositionQuantController.h"

PositionQuantController::PositionQuantController (HostInterface& owner)
    : EditorController (owner)
{
}

void PositionQuantController::changeListenerCallback (juce::ChangeBroadcaster*)
{
}
