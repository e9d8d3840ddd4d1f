#include "controllers/WaveformDisplayController.h"

WaveformDisplayController::WaveformDisplayController (HostInterface& owner)
    : EditorController (owner)
{
}

void WaveformDisplayController::changeListenerCallback (juce::ChangeBroadcaster*)
{
}

void WaveformDisplayController::buttonClicked (juce::Button*)
{
}
