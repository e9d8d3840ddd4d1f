#pragma once

#include "matrix/ModMatrixViewport.h"
#include "modulation/ModRoute.h"

#include "SkinModMatrix.h"

#include <vector>

/** Where the matrix popup goes for a control: its bounds (the bubble plus a border on every
    side for the shadow), on which edge its arrow sits and where along it.
*/
struct MatrixPopupPlacement
{
    enum ArrowSide { arrowOnTop = 0, arrowOnBottom = 1 };
    enum ArrowPosition { arrowLeft = 0, arrowMiddle = 1, arrowRight = 2 };

    juce::Rectangle<int> bounds;
    int arrowSide = arrowOnTop;
    int arrowPosition = arrowMiddle;
};

/** The popup for numRows routes next to the anchor, both rectangles in one coordinate space
    (the window's own). Below the control, centred on it; above it when there is no room
    below and the control lies in the lower third; the bubble stays inside the window and is
    never less than a title's height.
*/
MatrixPopupPlacement placeMatrixPopup (int numRows, juce::Rectangle<int> anchor, juce::Rectangle<int> window,
                                       int border);

/** The matrix popup: a bubble next to a knob or display with the rows of the routes to that
    one parameter. The editor window shows, places and hides it.
*/
class MatrixView : public juce::Component
{
public:
    static constexpr int border = 7;

    MatrixView();
    ~MatrixView() override;

    /** The controller's faces, attached to every row that setRoutes builds. */
    void setListeners (juce::Slider::Listener* sliderListener, juce::Button::Listener* buttonListener,
                       juce::ComboBox::Listener* comboListener);

    /** The parameter whose routes are shown, and the title shown for it. */
    void setTitle (const juce::String& title, int parameterIndex);
    int getParameterIndex() const noexcept          { return parameterIndex; }
    juce::String getTitle() const                   { return title.getText(); }

    /** The routes to the parameter, one row each, in list order. When the rows already are
        those of the same routes, they stay and show the new values.
    */
    void setRoutes (const std::vector<ModRoute>& routes);

    /** The routes it was last given, to tell whether the model has moved on since. */
    const std::vector<ModRoute>& getRoutes() const noexcept     { return shownRoutes; }

    /** Sizes the popup and places it next to the anchor, inside the window's bounds (both in
        the window's coordinates).
    */
    void placeNear (juce::Rectangle<int> anchor, juce::Rectangle<int> windowBounds);

    void setArrowSide (int side) noexcept           { arrowSide = side; }
    void setArrowPosition (int position) noexcept   { arrowPosition = position; }
    int getArrowSide() const noexcept               { return arrowSide; }
    int getArrowPosition() const noexcept           { return arrowPosition; }

    ModMatrixViewport& getList() noexcept           { return list; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void drawBubble (juce::Graphics&);

    // Declared first: the title and the list draw with it.
    SkinModMatrix skin;

    juce::DropShadowEffect shadow;
    int arrowSide = MatrixPopupPlacement::arrowOnTop;
    int arrowPosition = MatrixPopupPlacement::arrowMiddle;
    juce::Label title { "Mod Matrix Label", "LFO 1" };
    int parameterIndex = 0;
    ModMatrixViewport list { 41 };
    std::vector<ModRoute> shownRoutes;

    juce::Slider::Listener* sliderListener = nullptr;
    juce::Button::Listener* buttonListener = nullptr;
    juce::ComboBox::Listener* comboListener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MatrixView)
};
