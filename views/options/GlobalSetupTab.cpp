/*
 * Treats its four panels as one page: settings and reference size are passed to each through the
 * common base class, and the bounds are fractions of the page's size.
 */
#include "options/GlobalSetupTab.h"

GlobalSetupTab::GlobalSetupTab()
{
    for (auto* panel : std::initializer_list<OptionsPanel*> { &displayOptions, &presetOptions, &colourOptions, &voiceOptions })
        addAndMakeVisible (panel);
}

void GlobalSetupTab::refreshFromSettings (const GlobalSettings& settings)
{
    for (auto* panel : std::initializer_list<OptionsPanel*> { &displayOptions, &presetOptions, &colourOptions, &voiceOptions })
        panel->refreshFromSettings (settings);
}

void GlobalSetupTab::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto c = juce::roundToInt (0.06 * w);
    const auto g = juce::roundToInt (0.05 * h);
    // Half the gap comes off each column: at a width of 1000 the left one ends at 370 and the
    // right one runs from 430 to 950.
    const auto leftWidth = juce::roundToInt (0.4 * w) - c / 2;

    // Goes before the bounds, since the panels' own layout takes its row heights from this size.
    for (auto* panel : std::initializer_list<OptionsPanel*> { &displayOptions, &presetOptions, &colourOptions, &voiceOptions })
        panel->setReferenceSize (w, h);

    voiceOptions.setBounds (0, 0, leftWidth, juce::roundToInt (0.265 * h));
    // Each panel hangs from the bottom of the one above, so the order of these calls matters.
    displayOptions.setBounds (0, voiceOptions.getBottom() + g, leftWidth, juce::roundToInt (0.265 * h));
    colourOptions.setBounds (0, displayOptions.getBottom() + g, leftWidth, juce::roundToInt (0.35 * h));
    presetOptions.setBounds (displayOptions.getRight() + c, 0, juce::roundToInt (0.55 * w) - c / 2, juce::roundToInt (0.64 * h));
}
