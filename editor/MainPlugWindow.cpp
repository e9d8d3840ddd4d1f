/*
 * Draws the editor, with the instrument's name at the top and the latest status message at the
 * bottom, and tells the processor when the window opens and closes.
 */
#include "MainPlugWindow.h"

#include "host/HostInterface.h"

MainPlugWindow::MainPlugWindow (HostInterface& owner, DisplayQueues&, EngineEventQueues&)
    : juce::AudioProcessorEditor (owner),
      processor (owner)
{
    processor.setEditorOpen (true);
    setSize (720, 620);
}

MainPlugWindow::~MainPlugWindow()
{
    processor.setEditorOpen (false);
}

void MainPlugWindow::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colours::white);
    g.drawText (processor.getName(), getLocalBounds().removeFromTop (40), juce::Justification::centred);

    g.setColour (statusColour);
    g.drawText (statusText, getLocalBounds().removeFromBottom (40), juce::Justification::centred);
}

void MainPlugWindow::showStatusMessage (const juce::String& text, juce::Colour colour)
{
    // Only the latest message is kept; repaint asks for a later paint, which draws it.
    statusText = text;
    statusColour = colour;
    repaint();
}
