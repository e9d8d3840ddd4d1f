/*
 * Places three knobs and two toggles in the strip right of graphRight; positions and sizes derive
 * from the page's current size, so a resize needs another call.
 */
#include "modulators/SourcePageLayout.h"

#include "Knob_M.h"

void layOutSourceControls (const juce::Component& page, float graphRight, const std::array<Knob_M*, 3>& knobs,
                           juce::ToggleButton& left, juce::ToggleButton& right)
{
    const auto h = (float) page.getHeight();
    const auto width = (float) page.getWidth() - graphRight;
    const auto u = juce::roundToInt (width / 3.0f);
    const auto inset = (u - (int) (0.8f * (float) u)) / 2;

    for (int i = 0; i < (int) knobs.size(); ++i)
        knobs[(size_t) i]->setBounds ((int) (graphRight + (float) (i * u + inset)), juce::roundToInt (0.35f * h), u,
                                      juce::roundToInt (0.4f * h));

    const auto a = juce::roundToInt (0.19f * h);
    const auto b = juce::roundToInt (0.75f * (float) a);

    for (auto* toggle : { &left, &right })
    {
        // The height goes first because the fitted text width depends on it; both widths must be
        // final before the pair is centred.
        toggle->setSize ((int) width, a);
        toggle->changeWidthToFitText();
    }

    // With a strip from 100 to 400 and widths of 60 and 80, left starts at 180 and right at 242.
    const auto pairWidth = left.getWidth() + right.getWidth();
    left.setTopLeftPosition ((int) (graphRight + width / 2.0f) - pairWidth / 2, page.getHeight() - b);
    right.setTopLeftPosition (left.getRight() + 2, page.getHeight() - b);
}
