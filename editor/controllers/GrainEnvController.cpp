#include "controllers/GrainEnvController.h"

GrainEnvController::GrainEnvController (HostInterface& owner)
    : EditorController (owner)
{
}

void GrainEnvController::buttonClicked (juce::Button*)
{
}

void GrainEnvController::sliderValueChanged (juce::Slider*)
{
}
