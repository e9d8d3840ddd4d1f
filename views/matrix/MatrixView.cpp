#include "matrix/MatrixView.h"

MatrixView::MatrixView()
{
}

void MatrixView::setListeners (juce::Slider::Listener*, juce::Button::Listener*, juce::ComboBox::Listener*)
{
}

void MatrixView::setTitle (const juce::String&, int index)
{
    parameterIndex = index;
}

void MatrixView::setRoutes (const std::vector<ModRoute>&)
{
}

void MatrixView::placeNear (juce::Rectangle<int>, juce::Rectangle<int>)
{
}
