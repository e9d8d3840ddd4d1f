#include "matrix/ModMatrixViewport.h"

ModMatrixViewport::ModMatrixViewport (int)
{
}

void ModMatrixViewport::setListeners (juce::Slider::Listener*, juce::Button::Listener*, juce::ComboBox::Listener*)
{
}
