/*
 * Offers the pitch scales in a combo box that covers the whole popup and draws nothing, with the
 * lock icon painted beneath it. The combo's selection and the lock are separate states:
 * setSelectedId changes the one, and refreshLockState reads the other from the pitch parameter's
 * quanta. findScaleOfQuanta works the other way round, from a list of quanta back to a scale id.
 */
#include "mainknobs/PitchSetupPopup.h"

#include "IconArchive.h"
#include "parameters/ScaleTable.h"
#include "parameters/SlotParameters.h"

#include <cmath>

namespace
{
    constexpr int pitchParameter = 3;

    // Tries each start at which the ratios still fit whole: ratios {1, 1.5} are found in {0.5, 1,
    // 1.5, 2} at start 1. The entries must be adjacent, so a value in between breaks the match.
    bool occursAsRun (const std::vector<double>& ratios, const std::vector<double>& quanta)
    {
        if (ratios.size() > quanta.size())
            return false;

        for (size_t start = 0; start + ratios.size() <= quanta.size(); ++start)
        {
            size_t matched = 0;

            while (matched < ratios.size() && std::abs (quanta[start + matched] - ratios[matched]) <= 1.0e-5)
                ++matched;

            if (matched == ratios.size())
                return true;
        }

        return false;
    }
}

int findScaleOfQuanta (const std::vector<double>& quanta, int currentScaleId)
{
    if (quanta.empty())
        return PitchSetupPopup::noPitchLockId;

    const auto& table = ScaleTable::getInstance();

    // When the table has no ratios for the current id, the search below decides alone.
    if (const auto* current = table.findRatios (currentScaleId); current != nullptr && occursAsRun (*current, quanta))
        return currentScaleId;

    for (const auto& [id, ratios] : table.getScales())
        if (occursAsRun (ratios, quanta))
            return id;

    return PitchSetupPopup::noPitchLockId;
}

//==============================================================================
PitchSetupPopup::PitchSetupPopup()
    : lock (loadSvgIcon (IconNames::lock))
{
    scaleCombo.addItem ("No pitch lock", noPitchLockId);

    for (const auto& name : ScaleTable::getScaleNames())
        scaleCombo.addItem (name, ScaleTable::idForName (name));

    scaleCombo.setSelectedId (noPitchLockId, juce::dontSendNotification);
    scaleCombo.setLookAndFeel (&comboLaf);
    // The combo takes the mouse events over the popup, so they are passed on to mouseEnter and
    // mouseExit here, which repaint the lock.
    scaleCombo.addMouseListener (this, false);
    addAndMakeVisible (scaleCombo);

    setRepaintsOnMouseActivity (true);
}

void PitchSetupPopup::refreshLockState (const SlotParameters& parameters)
{
    lockActive = parameters.getParameterCopy (pitchParameter).hasActiveQuanta();
    repaint();
}

void PitchSetupPopup::setSelectedId (int scaleId)
{
    scaleCombo.setSelectedId (scaleId, juce::dontSendNotification);
}

void PitchSetupPopup::addListener (juce::ComboBox::Listener* comboListener)
{
    scaleCombo.addListener (comboListener);
}

void PitchSetupPopup::paint (juce::Graphics& g)
{
    drawLockIcon (g, lock.get(), getWidth(), getHeight(), lockActive, scaleCombo.isMouseOver (true));
}

void PitchSetupPopup::resized()
{
    scaleCombo.setBounds (getLocalBounds());
}

void PitchSetupPopup::mouseEnter (const juce::MouseEvent&)
{
    repaint();
}

void PitchSetupPopup::mouseExit (const juce::MouseEvent&)
{
    repaint();
}
