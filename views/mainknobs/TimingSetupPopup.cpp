/*
 * Builds the timing menu and keeps its controls and lock icon in step with the slot.
 * refreshFromSound is the full update: it goes through refreshLockState to isLockActive, which
 * sorts the rate's quanta into three kinds by name and sets the note-value buttons on the way,
 * then it sets swing and the switches. Controls are set without notification, so listeners hear
 * the user's edits and not a refresh. The button array, the NoteValue enum and the local array in
 * isLockActive share one order: dotted, straight, triplet.
 */
#include "mainknobs/TimingSetupPopup.h"

#include "IconArchive.h"
#include "mainknobs/MinimalComboLaf.h"
#include "parameters/SlotParameters.h"
#include "slots/SoundSettings.h"

namespace
{
    constexpr int rateParameter = 2;
    constexpr int swingParameter = 13;

    std::unique_ptr<SVGButton> makeNoteValueButton (const char* name, const char* icon, const char* text, int padding)
    {
        auto button = std::make_unique<SVGButton> (name, SVGButton::imageLeftOfText);
        const auto image = loadSvgIcon (icon);
        button->setImages (image.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        button->setButtonText (text);
        button->setImagePadding (padding);
        button->setClickingTogglesState (true);
        button->setColour (juce::DrawableButton::textColourOnId, juce::Colours::white);
        button->setImageWidthProportion (0.2f);
        button->setTextHeightProportion (0.48f);
        button->setEdgeIndent (3);
        return button;
    }

    void setUpSwitch (juce::ToggleButton& button, const char* text)
    {
        button.setButtonText (text);
        button.setClickingTogglesState (true);
        button.setColour (juce::ToggleButton::textColourId, juce::Colours::white);
    }
}

TimingSetupPopup::TimingSetupPopup()
    : lock (loadSvgIcon (IconNames::lock)),
      noteValueButtons { makeNoteValueButton ("Dotted", IconNames::noteDot, "Dotted notes", 5),
                         makeNoteValueButton ("Straight", IconNames::note, "Straight notes", 12),
                         makeNoteValueButton ("Triplet", IconNames::noteTrip, "Triplet notes", 3) }
{
    setUpSwitch (quantiseStart, "Quantise start");
    setUpSwitch (quantiseChanges, "Quantise changes");

    // Items appear in the order they are added, not by id, so the note values come above the two
    // switches.
    addMenuControl (3, *noteValueButtons[dotted], 32);
    addMenuControl (4, *noteValueButtons[straight], 32);
    addMenuControl (5, *noteValueButtons[triplet], 32);
    addMenuControl (1, quantiseStart, 32);
    addMenuControl (2, quantiseChanges, 32);
    addMenuControl (6, swing, 24);
}

// Not a plain query: it also sets the three buttons, even when the rate has no active quanta, and
// then all of them go off.
bool TimingSetupPopup::isLockActive (const SlotParameters& parameters)
{
    NoteValueStates states;
    const auto rate = parameters.getParameterCopy (rateParameter);

    if (rate.hasActiveQuanta())
    {
        for (size_t i = 0; i < rate.quanta.size(); ++i)
        {
            // A quantum without a name gets an empty one and counts as straight. The names "1/8d",
            // "1/8t" and "1/8" would set dotted, triplet and straight in turn; the test is
            // case-sensitive.
            const auto name = i < rate.quantaNames.size() ? rate.quantaNames[i] : juce::String();

            if (name.endsWith ("d"))
                states.dotted = true;
            else if (name.endsWith ("t"))
                states.triplet = true;
            else
                states.straight = true;
        }
    }

    const bool on[] = { states.dotted, states.straight, states.triplet };

    // A toggle change also updates the image a button shows.
    for (size_t i = 0; i < noteValueButtons.size(); ++i)
        noteValueButtons[i]->setToggleState (on[i], juce::dontSendNotification);

    // Each quantum sets one of the three flags, so a single one is enough for true.
    return states.any();
}

void TimingSetupPopup::refreshLockState (const SlotParameters& parameters)
{
    lockActive = isLockActive (parameters);
    repaint();
}

TimingSetupPopup::NoteValueStates TimingSetupPopup::getNoteValueStates() const
{
    // Read from the buttons and not from the parameter, so after a click this already gives the
    // user's new choice.
    return { noteValueButtons[dotted]->getToggleState(), noteValueButtons[straight]->getToggleState(),
             noteValueButtons[triplet]->getToggleState() };
}

void TimingSetupPopup::refreshFromSound (const SoundSettings& settings, const SlotParameters& parameters)
{
    refreshLockState (parameters);
    swing.getSlider().setValue (parameters.getNormalisedValue (swingParameter), juce::dontSendNotification);
    quantiseStart.setToggleState (settings.isQuantisingFirstGrain(), juce::dontSendNotification);
    quantiseChanges.setToggleState (settings.isQuantisingRateChanges(), juce::dontSendNotification);
}

void TimingSetupPopup::addListeners (juce::Button::Listener* buttonListener, juce::Slider::Listener* sliderListener)
{
    quantiseStart.addListener (buttonListener);
    quantiseChanges.addListener (buttonListener);

    for (auto& button : noteValueButtons)
        button->addListener (buttonListener);

    swing.getSlider().addListener (sliderListener);
}

void TimingSetupPopup::paint (juce::Graphics& g)
{
    drawLockIcon (g, lock.get(), getWidth(), getHeight(), lockActive, isMouseOver (true));
}
