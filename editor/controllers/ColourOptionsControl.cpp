#include "controllers/ColourOptionsControl.h"

ColourOptionsControl::ColourOptionsControl (HostInterface& owner)
    : EditorController (owner)
{
}

void ColourOptionsControl::changeListenerCallback (juce::ChangeBroadcaster*)
{
}

void ColourOptionsControl::buttonClicked (juce::Button*)
{
}
