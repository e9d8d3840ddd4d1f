#pragma once

#include "mainknobs/MinimalComboLaf.h"

#include <memory>
#include <vector>

class SlotParameters;

/** The pitch popup over the pitch knob's name: an invisible combo box under a lock icon,
    whose menu locks the pitch to a scale ("No pitch lock" or one of the scales).
*/
class PitchSetupPopup : public juce::Component
{
public:
    static constexpr int noPitchLockId = 1;

    PitchSetupPopup();

    /** The lock lights while the pitch is quantised to at least one value. */
    void refreshLockState (const SlotParameters& parameters);
    bool getLockActive() const noexcept             { return lockActive; }

    void setSelectedId (int scaleId);
    int getSelectedId() const                       { return scaleCombo.getSelectedId(); }

    void addListener (juce::ComboBox::Listener* comboListener);

    juce::ComboBox& getCombo() noexcept             { return scaleCombo; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

private:
    // Declared before the combo box, so that it outlives it.
    EmptyComboLAF comboLaf;
    juce::ComboBox scaleCombo { "Pitch" };
    std::unique_ptr<juce::Drawable> lock;
    bool lockActive = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PitchSetupPopup)
};

/** The scale a pitch quanta list was built from: the scale whose one-octave ratios occur in
    the list as a run (each within 1e-5), the current one first when it fits (Major and
    Ionian share their ratios), else the first in ascending id order; "No pitch lock" for an
    empty list or when none fits.
*/
int findScaleOfQuanta (const std::vector<double>& quanta, int currentScaleId);
