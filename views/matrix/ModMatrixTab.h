#pragma once

#include "matrix/ModMatrixViewport.h"
#include "modulation/ModRoute.h"

#include <vector>

class SlotParameters;

/** The "Mod Matrix" page: every route of the current slot, grouped by target. */
class ModMatrixTab : public juce::Component
{
public:
    /** Reads the target names from the slot's parameters; keeps no reference to them. */
    explicit ModMatrixTab (const SlotParameters& parameters);

    /** The current slot's routes; the rows are rebuilt when they differ from those shown. */
    void setRoutes (const std::vector<ModRoute>& routes);

    ModMatrixViewport& getList() noexcept           { return list; }

    void paint (juce::Graphics&) override;

private:
    ModMatrixViewport list { 42 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModMatrixTab)
};
