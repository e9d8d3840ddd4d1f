#pragma once

#include "matrix/ModMatrixViewport.h"
#include "modulation/ModRoute.h"

#include <vector>

/** The matrix popup: a bubble next to a knob or display with the rows of the routes to that
    one parameter. The editor window shows, places and hides it.
*/
class MatrixView : public juce::Component
{
public:
    MatrixView();

    /** The controller's faces, attached to every row that setRoutes builds. */
    void setListeners (juce::Slider::Listener* sliderListener, juce::Button::Listener* buttonListener,
                       juce::ComboBox::Listener* comboListener);

    /** The parameter whose routes are shown, and the title shown for it. */
    void setTitle (const juce::String& title, int parameterIndex);
    int getParameterIndex() const noexcept          { return parameterIndex; }

    /** The routes to the parameter, one row each, in list order. */
    void setRoutes (const std::vector<ModRoute>& routes);

    /** Sizes the popup and places it next to the anchor, inside the window's bounds. */
    void placeNear (juce::Rectangle<int> anchor, juce::Rectangle<int> windowBounds);

private:
    int parameterIndex = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MatrixView)
};
