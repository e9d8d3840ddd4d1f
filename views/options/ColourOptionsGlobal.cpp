/*
 * Lets the user recolour three bands through a selector in a call-out box, one at a time. A click
 * finds the button's index, which travels as the selector's name and leads each change back to the
 * right swatch. The call-out box owns the selector, so the panel holds only safe pointers, which
 * turn null once the box is gone. Closing goes through one routine, used before another selector
 * opens and on destruction.
 */
#include "options/ColourOptionsGlobal.h"

#include "state/GlobalSettings.h"

namespace
{
    constexpr int selectorWidth = 300, selectorHeight = 400;
}

ColourOptionsGlobal::ColourOptionsGlobal()
{
    // The order of these names fixes the colour index used for the settings, the rows and the
    // selector's name; their number has to equal numColours.
    for (auto* text : { "Low frequencies", "Mid frequencies", "High frequencies" })
    {
        auto* button = colourButtons.add (std::make_unique<juce::TextButton> (text));
        button->setLookAndFeel (&colourButtonSkin);
        button->addListener (this);
        addAndMakeVisible (button);
    }

    defaultButton.setName ("Default");
    addAndMakeVisible (defaultButton);
}

ColourOptionsGlobal::~ColourOptionsGlobal()
{
    // The box can outlive this panel, so its selector must let go of the listeners first. A
    // pending change is delivered here, so the colour listener must still be alive.
    closeColourSelector();
}

void ColourOptionsGlobal::addListeners (juce::ChangeListener* listener, juce::Button::Listener* defaultListener)
{
    // Only stored: a selector gets this listener when it opens, so one that is already open is not
    // affected.
    colourListener = listener;
    defaultButton.addListener (defaultListener);
}

void ColourOptionsGlobal::refreshFromSettings (const GlobalSettings& settings)
{
    for (int i = 0; i < numColours; ++i)
        colourButtons[i]->setColour (juce::TextButton::buttonColourId, settings.getColour (i));
}

//==============================================================================
void ColourOptionsGlobal::buttonClicked (juce::Button* button)
{
    // Gives -1 for a button outside the array, including one that fails the cast.
    const auto index = colourButtons.indexOf (dynamic_cast<juce::TextButton*> (button));

    if (index >= 0)
        openColourSelector (index);
}

void ColourOptionsGlobal::openColourSelector (int index)
{
    closeColourSelector();

    auto& button = *colourButtons[index];
    auto selector = std::make_unique<juce::ColourSelector>();
    selector->setName (juce::String (index));
    // Set before the listeners are added and without notification, so that opening a selector does
    // not count as a colour change.
    selector->setCurrentColour (button.findColour (juce::TextButton::buttonColourId), juce::dontSendNotification);

    if (colourListener != nullptr)
        selector->addChangeListener (colourListener);

    selector->addChangeListener (this);
    selector->setColour (juce::ColourSelector::backgroundColourId, juce::Colours::transparentBlack);
    selector->setSize (selectorWidth, selectorHeight);

    const auto buttonArea = button.getScreenBounds();
    // The box points at the left 30 percent of the button, 60 pixels of a width of 200. Screen
    // coordinates are needed because no parent component is passed.
    const auto pointAt = buttonArea.withWidth (juce::roundToInt (0.3 * buttonArea.getWidth()));

    // Taken before the move below, which hands ownership to the box and leaves the unique pointer
    // empty.
    openSelector = selector.get();
    openCallOut = &juce::CallOutBox::launchAsynchronously (std::move (selector), pointAt, nullptr);
}

void ColourOptionsGlobal::closeColourSelector()
{
    if (auto* selector = openSelector.getComponent())
    {
        // Change messages are asynchronous, so a pending one is delivered now; removing the
        // listeners first would lose the last colour picked.
        selector->dispatchPendingMessages();
        selector->removeAllChangeListeners();
    }

    // The box and its selector are deleted later by the framework; hidden and out of its
    // modal state now, it cannot be used in between.
    if (auto* callOut = openCallOut.getComponent())
    {
        callOut->exitModalState (0);
        callOut->setVisible (false);
    }

    openSelector = nullptr;
    openCallOut = nullptr;
}

void ColourOptionsGlobal::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* selector = dynamic_cast<juce::ColourSelector*> (source);

    if (selector == nullptr)
        return;

    const auto index = selector->getName().getIntValue();

    if (juce::isPositiveAndBelow (index, numColours))
        colourButtons[index]->setColour (juce::TextButton::buttonColourId, selector->getCurrentColour());
}

//==============================================================================
void ColourOptionsGlobal::paint (juce::Graphics& g)
{
    drawTitle (g, "Wave Colours");
}

void ColourOptionsGlobal::resized()
{
    const auto w = getWidth();

    for (int i = 0; i < numColours; ++i)
        colourButtons[i]->setBounds (getRowBounds (i, w));

    // The button fills the right quarter of the title band, so at a width of 400 it starts at 300,
    // above the first row.
    const auto defaultWidth = juce::roundToInt (0.25 * w);
    defaultButton.setBounds (w - defaultWidth, 0, defaultWidth, getTitleHeight());
}
