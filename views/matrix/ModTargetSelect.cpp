/*
 * Builds the filter's buttons and reports which targets are left on. The constructor makes the
 * toggles in the order of toggleTargets, so an index means the same target in both arrays. A click
 * on a toggle goes straight to the listeners given to addListeners; a click on "All" or "None"
 * comes to buttonClicked, which sets the toggles and lets the first one tell those listeners. They
 * can then read the result with getSelectedTargets.
 */
#include "matrix/ModTargetSelect.h"

#include "parameters/SlotParameters.h"

#include <cmath>

juce::String getModTargetName (int target, const SlotParameters& parameters)
{
    switch (target)
    {
        case 2:     return "Rate";
        case 3:     return "Pitch";
        case 4:     return "Reverse";
        case 6:     return "Cutoff";
        case 7:     return "Resonance";
        case 15:    return "Grain attack";
        case 16:    return "Grain release";
        case 17:    return "Grain sustain";
        case 18:    return "Grain env multiply";
        default:    break;
    }

    // Without the slot prefix ("s1 ").
    return parameters.getName (target).substring (3);
}

ModTargetSelect::ModTargetSelect (const SlotParameters& parameters)
{
    // Every number from 0 gets an entry, with or without a toggle, so the array index is the
    // target number itself.
    for (int target = 0; target < SlotParameters::numParameters; ++target)
        targetNames.add (getModTargetName (target, parameters));

    for (auto target : toggleTargets)
    {
        auto* toggle = toggles.add (std::make_unique<juce::TextButton> (targetNames[target]));
        toggle->setButtonText (targetNames[target]);
        toggle->getProperties().set ("target", target);
        toggle->setClickingTogglesState (true);
        toggle->setToggleState (true, juce::dontSendNotification);
        toggle->setLookAndFeel (&buttonSkin);
        addAndMakeVisible (toggle);
    }

    for (auto* button : { &noneButton, &allButton })
    {
        button->setButtonText (button->getName());
        button->setLookAndFeel (&buttonSkin);
        button->addListener (this);
        addAndMakeVisible (button);
    }
}

ModTargetSelect::~ModTargetSelect()
{
    // The buttons only borrow buttonSkin, so each lets go of it before the members are destroyed.
    for (auto* toggle : toggles)
        toggle->setLookAndFeel (nullptr);

    noneButton.setLookAndFeel (nullptr);
    allButton.setLookAndFeel (nullptr);
}

void ModTargetSelect::addListeners (juce::Button::Listener* listener)
{
    if (listener == nullptr)
        return;

    for (auto* toggle : toggles)
        toggle->addListener (listener);
}

juce::Array<int> ModTargetSelect::getSelectedTargets() const
{
    juce::Array<int> targets;

    for (int i = 0; i < numToggles; ++i)
        if (toggles[i]->getToggleState())
            targets.add (toggleTargets[i]);

    return targets;
}

juce::String ModTargetSelect::findButton (int target) const
{
    for (int i = 0; i < numToggles; ++i)
        if (toggleTargets[i] == target)
            return toggles[i]->getButtonText();

    return {};
}

void ModTargetSelect::buttonClicked (juce::Button* button)
{
    const auto on = button == &allButton;

    for (int i = 1; i < numToggles; ++i)
        toggles[i]->setToggleState (on, juce::dontSendNotification);

    // The first toggle goes through both states with notification, so the listeners hear the
    // final selection last whatever its state was.
    toggles[0]->setToggleState (! on, juce::sendNotificationSync);
    // Example for "All": if the first toggle was on, the listeners are called twice and
    // getSelectedTargets gives 11 targets, then 12; if it was off, only this line changes it and
    // they are called once.
    toggles[0]->setToggleState (on, juce::sendNotificationSync);
}

void ModTargetSelect::resized()
{
    constexpr int buttonHeight = 21;
    const auto font = buttonSkin.getTextButtonFont (allButton, buttonHeight);
    auto widthOf = [&font] (const juce::Button& b) { return (int) std::ceil (font.getStringWidthFloat (b.getButtonText())) + 14; };

    int x = 0, y = 0;

    for (auto* toggle : toggles)
    {
        const auto width = widthOf (*toggle);

        // x > 0 keeps a toggle wider than the component from leaving an empty row above it. At
        // width 100, toggles of 50 and 40 take x 0 and 52; the next would start at 94 and wraps to
        // y 23.
        if (x > 0 && getWidth() < x + width)
        {
            x = 0;
            y += buttonHeight + 2;
        }

        toggle->setBounds (x, y, width, buttonHeight);
        x += width + 2;
    }

    allButton.setBounds (0, getHeight() - buttonHeight, widthOf (allButton), buttonHeight);
    noneButton.setBounds (allButton.getRight() + 2, allButton.getY(), widthOf (noneButton), buttonHeight);
}
