#pragma once

#include "matrix/ModMatrixViewport.h"
#include "matrix/ModTargetSelect.h"
#include "modulation/ModRoute.h"

#include <vector>

class SlotParameters;

/** The "Mod Matrix" page: every route of the current slot, grouped by target, with a filter
    of the targets listed.
*/
class ModMatrixTab : public juce::Component,
                     public juce::Button::Listener
{
public:
    /** Reads the target names from the slot's parameters; keeps no reference to them. */
    explicit ModMatrixTab (const SlotParameters& parameters);

    /** The current slot's routes. The rows are rebuilt when the routes differ from those
        shown (routesDiffer); otherwise they stay and show the new values.
    */
    void setRoutes (const std::vector<ModRoute>& routes);

    /** Whether the two lists hold other routes: another length, or another source or target
        at some position. Intensities, via, flags and zoom do not count.
    */
    static bool routesDiffer (const std::vector<ModRoute>& a, const std::vector<ModRoute>& b);

    /** The rows of the shown targets' routes, under a header per target; the list stays
        scrolled where it was.
    */
    void rebuildRows();

    void setListeners (juce::Slider::Listener* sliderListener, juce::Button::Listener* buttonListener,
                       juce::ComboBox::Listener* comboListener);

    ModMatrixViewport& getList() noexcept           { return list; }
    ModTargetSelect& getTargetSelect() noexcept     { return targetSelect; }
    const juce::Array<int>& getShownTargets() const noexcept    { return shownTargets; }

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    ModMatrixViewport list { 42 };
    ModTargetSelect targetSelect;

    // Target 8 (stereo offset) has no toggle: it is listed only until the filter is first used.
    juce::Array<int> shownTargets { 0, 1, 2, 3, 4, 5, 6, 7, 8, 15, 16, 17, 18 };
    std::vector<ModRoute> routeCopy;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModMatrixTab)
};
