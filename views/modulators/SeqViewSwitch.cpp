/*
 * Draws the steps as a row of bars with a frame round the shown page; the setters only store a
 * value and request a repaint, so paint reads the owner's list afresh.
 */
#include "modulators/SeqViewSwitch.h"

SeqViewSwitch::SeqViewSwitch (const SlotParameters::StepList& stepsToShow)
    : juce::Component ("SeqViewSwitch"),
      steps (stepsToShow)
{
}

void SeqViewSwitch::setShownPage (int page)
{
    shownPage = page;
    repaint();
}

void SeqViewSwitch::setNumPages (int count)
{
    numPages = juce::jmax (1, count);
    repaint();
}

void SeqViewSwitch::setNumSteps (int count)
{
    numSteps = count;
    repaint();
}

void SeqViewSwitch::paint (juce::Graphics& g)
{
    // The step count is a divisor below, so an empty list has to stop here.
    if (steps.empty())
        return;

    const auto n = (int) steps.size();
    const auto w = getWidth(), h = getHeight();
    const auto bar = juce::jmax (1, (w - n) / n);
    // Pixels that whole-width slots cannot fill: 330 pixels and 32 steps give slots of 10 and
    // leave 10, which backdrop and frame both exclude.
    const auto leftover = juce::roundToInt ((float) (w - (bar + 1) * n));

    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.fillRect (0, 0, w - leftover, h);

    for (int i = 0; i < n; ++i)
    {
        const auto& step = steps[(size_t) i];
        // A range spans its two values in either order: 0.25 and 0.75 at height 40 fill from 10 to
        // 30. A plain step reaches the bottom.
        const auto top = juce::roundToInt ((1.0f - juce::jmax (step.hi, step.isRndRange ? step.lo : step.hi)) * (float) h);
        const auto bottom = step.isRndRange ? juce::roundToInt ((1.0f - juce::jmin (step.hi, step.lo)) * (float) h) : h;

        g.setColour (i < numSteps ? juce::Colour (0xff5994b1) : juce::Colour (0xff404040));
        g.fillRect (i * (bar + 1), top, bar, juce::jmax (0, bottom - top));
    }

    const auto pageWidth = (w - leftover) / juce::jmax (1, numPages);
    g.setColour (juce::Colours::white.withAlpha (0.7f));
    g.drawRect (pageWidth * shownPage, 0, pageWidth, h, 1);
}
