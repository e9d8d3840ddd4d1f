/*
 * Shows two toggle buttons and a filter list in one column. refresh() puts a slot's settings into
 * the widgets, while the user's changes go out to the listeners given to addListeners(); nothing
 * here writes to the settings. resized() sizes everything as shares of the column.
 */
#include "trigger/TriggerOptions.h"

#include "IconArchive.h"
#include "slots/SoundSettings.h"

namespace
{
    void setUpButton (SVGButton& button, const char* icon, const char* text)
    {
        const auto image = loadSvgIcon (icon);
        button.setImages (image.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        button.setButtonText (text);
        button.setClickingTogglesState (true);
    }
}

TriggerOptions::TriggerOptions()
{
    setUpButton (mousePreview, IconNames::mouse, "Click preview");
    mousePreview.setImageScale (0.65f, 0.5f);
    setUpButton (toggleMode, IconNames::keys, "Toggle mode");

    // Set on the column itself; the children inherit it from their parent.
    setLookAndFeel (&skin);

    // Ids are the filter type plus one, because a ComboBox keeps id 0 for "nothing selected".
    // refresh() relies on the same offset.
    filterType.addItem ("LP 12", 1);
    filterType.addItem ("HP 12", 2);
    filterType.addItem ("Band", 3);
    filterType.addItem ("Notch", 4);
    filterType.setSelectedId (1, juce::dontSendNotification);
    filterType.setColour (juce::ComboBox::textColourId, juce::Colour (0xffaaaaaa));

    addAndMakeVisible (mousePreview);
    addAndMakeVisible (toggleMode);
    addAndMakeVisible (filterType);
}

TriggerOptions::~TriggerOptions()
{
    // The skin member is destroyed before the Component base, which must not still point at it by
    // then.
    setLookAndFeel (nullptr);
}

void TriggerOptions::refresh (const SoundSettings& settings)
{
    mousePreview.setToggleState (settings.isMouseTriggerOn(), juce::dontSendNotification);
    toggleMode.setToggleState (settings.isToggleModeOn(), juce::dontSendNotification);

    // A stored type outside 0-3 was limited when it was read, so this only shows it.
    filterType.setSelectedId (settings.getFilterType() + 1, juce::dontSendNotification);
}

void TriggerOptions::addListeners (juce::Button::Listener* buttonListener, juce::ComboBox::Listener* comboListener)
{
    mousePreview.addListener (buttonListener);
    toggleMode.addListener (buttonListener);
    filterType.addListener (comboListener);
}

void TriggerOptions::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    // In a column of 100 x 200 the buttons are 72 high, at y 0 and y 76, and the list covers y 160
    // to 200.
    const auto buttonHeight = juce::roundToInt (0.36 * height);

    mousePreview.setEdgeIndent (juce::roundToInt (0.1 * width));
    mousePreview.setBounds (0, 0, width, buttonHeight);

    toggleMode.setEdgeIndent (juce::roundToInt (0.14 * width));
    toggleMode.setBounds (0, mousePreview.getBottom() + juce::roundToInt (0.02 * height), width, buttonHeight);

    const auto comboHeight = juce::roundToInt (0.2 * height);
    filterType.setBounds (2, height - comboHeight, juce::jmax (0, width - 4), comboHeight);
}
