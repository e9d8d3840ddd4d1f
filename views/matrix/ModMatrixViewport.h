#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "matrix/ModViewportComp.h"
#include "modulation/ModRoute.h"

#include "SkinModMatrix.h"

#include <vector>

/** The scrolling list of route rows, shared by the Mod Matrix tab and the matrix popup.
    It keeps the controller's three faces and attaches them to every route row it builds.
*/
class ModMatrixViewport : public juce::Viewport
{
public:
    static constexpr int scrollBarThickness = 12;

    explicit ModMatrixViewport (int rowHeight);
    ~ModMatrixViewport() override;

    /** The controller's faces, attached to every route row now and later. */
    void setListeners (juce::Slider::Listener* sliderListener, juce::Button::Listener* buttonListener,
                       juce::ComboBox::Listener* comboListener);

    /** A new row for the route (with a lock button when its target has quanta to lock to). */
    void addRouteRow (const ModRoute& route);

    /** One route row per route, in list order, and nothing else. */
    void setRoutes (const std::vector<ModRoute>& routes);

    /** Whether the list is exactly one route row per route, in list order, and nothing else. */
    bool hasRowsOf (const std::vector<ModRoute>& routes) const;

    /** Every route row shows the values of its route in the list, in place; a row whose
        route the list does not hold is left as it is.
    */
    void showRouteValues (const std::vector<ModRoute>& routes);

    void addRow (std::unique_ptr<juce::Component> row);
    void clearRows();

    /** The row of a deleted route goes; the others stay as they are. */
    void removeRouteRow (int source, int target);

    int getNumRows() const noexcept                 { return content.getNumRows(); }
    ModViewportComp& getContent() noexcept          { return content; }

    /** Targets whose routes can snap to the target's quanta: Position, Rate and Pitch. */
    static bool isLockable (int target) noexcept    { return target == 0 || target == 2 || target == 3; }

    void resized() override;

private:
    // The rows' shared skin, declared before the rows so that it outlives them.
    juce::SharedResourcePointer<SkinModMatrix> rowSkin;
    ModViewportComp content;

    juce::Slider::Listener* sliderListener = nullptr;
    juce::Button::Listener* buttonListener = nullptr;
    juce::ComboBox::Listener* comboListener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModMatrixViewport)
};
