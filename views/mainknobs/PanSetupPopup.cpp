/*
 * Fills the pan menu with a title and three toggles that mirror one parameter of the slot. A
 * refresh writes the toggles without notifying, so the listeners added through addListeners don't
 * take it for a click.
 */
#include "mainknobs/PanSetupPopup.h"

#include "mainknobs/MinimalComboLaf.h"
#include "parameters/SlotParameters.h"

namespace
{
    constexpr int channelSwapParameter = 9;
    const char* const choiceTexts[] = { "Never", "Alternate", "Random" };
}

PanSetupPopup::PanSetupPopup()
{
    addMenuControl (1, title, 32);

    for (int i = 0; i < numChoices; ++i)
    {
        auto& choice = choices[(size_t) i];
        choice.setButtonText (choiceTexts[i]);
        choice.setClickingTogglesState (true);
        // Id 1 is the title, so the choices take ids 2 to 4.
        addMenuControl (i + 2, choice, 32);
    }

    choices[0].setToggleState (true, juce::dontSendNotification);
}

void PanSetupPopup::refreshFromSound (const SlotParameters& parameters)
{
    // Snapped to its quanta when it is quantised; a value from a preset may lie outside 0..2.
    const auto value = juce::roundToInt (parameters.getParameterCopy (channelSwapParameter).getSnappedValue());

    // A value of 1 lights only "Alternate"; a value of 5 matches no index and clears all three.
    for (int i = 0; i < numChoices; ++i)
        choices[(size_t) i].setToggleState (i == value, juce::dontSendNotification);
}

void PanSetupPopup::addListeners (juce::Button::Listener* buttonListener)
{
    for (auto& choice : choices)
        choice.addListener (buttonListener);
}

void PanSetupPopup::paint (juce::Graphics& g)
{
    drawMinimalComboBox (g, getWidth(), getHeight(), isMouseOver (true));
}
