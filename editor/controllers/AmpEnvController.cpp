#include "controllers/AmpEnvController.h"

AmpEnvController::AmpEnvController (HostInterface& owner)
    : EditorController (owner)
{
}

void AmpEnvController::buttonClicked (juce::Button*)
{
}

void AmpEnvController::sliderValueChanged (juce::Slider*)
{
}
