/*
 * Shows three embedding toggles, a status text with a coloured dot, and an extract button.
 * Settings come in through refreshFromSettings and the embedded-audio state through
 * setEmbeddedAudioState, neither of which notifies listeners; clicks go out to the listener given
 * to addListeners. Row heights derive from the page's size, so setReferenceSize has to be called
 * before the bounds are set.
 */
#include "options/PresetOptionsGlobal.h"

#include "state/GlobalSettings.h"

namespace
{
    const juce::Colour embeddedGreen (0xff008000);
    const juce::Colour notEmbeddedOrange (0xffffa500);
}

PresetOptionsGlobal::PresetOptionsGlobal()
{
    embedInPresets.setName ("BskEmbed");
    embedInHost.setName ("DawEmbed");
    compress.setName ("Compress");
    extract.setName ("ExtractAudio");

    for (auto* toggle : { &embedInPresets, &embedInHost, &compress })
        addAndMakeVisible (toggle);

    status.setEditable (false, false);
    addAndMakeVisible (status);

    // Fills the status label and leaves the extract button without a parent, so it stays hidden
    // until audio is reported.
    setEmbeddedAudioState (false);
}

void PresetOptionsGlobal::setEmbeddedAudioState (bool hadAudio)
{
    hadEmbeddedAudio = hadAudio;

    if (hadAudio)
    {
        status.setText ("Preset has embedded audio", juce::dontSendNotification);
        status.setColour (juce::Label::textColourId, embeddedGreen.withSaturation (0.5f));
        addAndMakeVisible (extract);
    }
    else
    {
        status.setText ("Audio not embedded in current preset", juce::dontSendNotification);
        status.setColour (juce::Label::textColourId, notEmbeddedOrange.withSaturation (0.3f));
        removeChildComponent (&extract);
    }

    // The dot is drawn by paint from hadEmbeddedAudio, so updating the label alone would leave it
    // in the old colour.
    repaint();
}

void PresetOptionsGlobal::refreshFromSettings (const GlobalSettings& settings)
{
    embedInPresets.setToggleState (settings.getEmbedAudioBsk(), juce::dontSendNotification);
    embedInHost.setToggleState (settings.getEmbedAudioDaw(), juce::dontSendNotification);
    compress.setToggleState (settings.getCompressEmbeddedAudio(), juce::dontSendNotification);
}

void PresetOptionsGlobal::addListeners (juce::Button::Listener* listener)
{
    // The extract button is registered even while it is not a child, so it needs no wiring when it
    // appears.
    for (auto* button : std::initializer_list<juce::Button*> { &embedInPresets, &embedInHost, &compress, &extract })
        button->addListener (listener);
}

void PresetOptionsGlobal::paint (juce::Graphics& g)
{
    drawTitle (g, "Presets");

    const auto labelHeight = status.getHeight();
    const auto diameter = juce::roundToInt (0.35 * labelHeight);
    // Centres the dot on the label: a label 40 pixels high gives a diameter of 14 and a top 13
    // pixels below the label's.
    const auto top = status.getY() + labelHeight / 2 - juce::roundToInt (diameter / 2.0);

    g.setColour (hadEmbeddedAudio ? embeddedGreen : notEmbeddedOrange);
    g.fillEllipse (9.0f, (float) top, (float) diameter, (float) diameter);
}

void PresetOptionsGlobal::resized()
{
    const auto w = getWidth();
    const auto rowHeight = getRowHeight();
    int row = 0;

    for (auto* toggle : { &embedInPresets, &embedInHost, &compress })
        toggle->setBounds (getRowBounds (row++, w));

    // The text as large as the toggles' texts, so that it stays inside its row.
    status.setFont (juce::Font (juce::jlimit (1.0f, 15.0f, 0.75f * (float) rowHeight)));
    // The text starts where the dot ends: with rows of 40 pixels the dot spans x = 9 to 23, and
    // the label begins at 14 + 9 = 23.
    status.setBounds (juce::roundToInt (0.35 * rowHeight) + 9, compress.getBottom() + 10, w, rowHeight);
    extract.setBounds (0, status.getBottom() + 8, juce::roundToInt (0.6 * w), (int) (1.4 * rowHeight));
}
