#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "keymap/KeyMapTab.h"
#include "matrix/ModMatrixTab.h"
#include "modulators/ModulationView.h"
#include "position/PositionTab.h"
#include "TabsLaf.h"

#include <array>

/** The lower part of the editor: four tab buttons in a column on the left and, beside them,
    the page of the chosen tab. Pages keep their state while another is shown.
*/
class SlotTabView : public juce::Component,
                    public juce::Button::Listener
{
public:
    static constexpr int numTabs = 4;
    static constexpr int tabWidth = 75;

    /** The keyboard state is the one the key map plays through; the parameters are read for
        the matrix's target names only.
    */
    SlotTabView (ToggleModeState& instrumentKeys, const SlotParameters& parameters);

    /** Another listener of the four tab buttons (the window). */
    void addTabListener (juce::Button::Listener* listener);

    ModulationView& getModulationView() noexcept    { return modulationView; }
    ModMatrixTab& getModMatrixTab() noexcept        { return modMatrixTab; }
    PositionTab& getPositionTab() noexcept          { return positionTab; }
    KeyMapTab& getKeyMapTab() noexcept              { return keyMapTab; }

    juce::TextButton& getTab (int index)            { return *tabs[(size_t) index]; }

    /** The page now a child: the one of the tab that is on. */
    juce::Component* getShownPage() const;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

private:
    // The tabs' skin is declared first so that it outlives the buttons that draw with it.
    TabsLaf tabsLaf;

    ModulationView modulationView;
    ModMatrixTab modMatrixTab;
    PositionTab positionTab;
    KeyMapTab keyMapTab;

    juce::TextButton modulatorsTab { "Modulators" }, modMatrixTabButton { "Mod Matrix" },
                     positionTabButton { "Position" }, keyMapTabButton { "Key Map" };
    std::array<juce::TextButton*, numTabs> tabs;

    std::array<juce::Component*, numTabs> pages() noexcept;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SlotTabView)
};
