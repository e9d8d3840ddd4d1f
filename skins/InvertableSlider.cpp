/*
 * Converts between a slider's value and its place along the travel, mirroring the place when the
 * slider is inverted.
 */
#include "InvertableSlider.h"

#include <cmath>

InvertableSlider::InvertableSlider (const juce::String& name)
    : juce::Slider (name)
{
}

void InvertableSlider::setInverted (bool shouldBeInverted)
{
    inverted = shouldBeInverted;
    repaint();
}

double InvertableSlider::proportionOfLengthToValue (double proportion)
{
    // The framework's range asserts on proportions outside 0..1.
    const auto p = juce::jlimit (0.0, 1.0, proportion);
    return juce::Slider::proportionOfLengthToValue (inverted ? 1.0 - p : p);
}

double InvertableSlider::valueToProportionOfLength (double value)
{
    // An empty range gives 0 instead of a division by zero. The skew comes before the mirroring:
    // unskewed, 25 in 0..100 gives 0.25, or 0.75 when inverted.
    const auto span = getMaximum() - getMinimum();
    auto n = span > 0.0 ? juce::jlimit (0.0, 1.0, (value - getMinimum()) / span) : 0.0;

    if (getSkewFactor() != 1.0)
        n = std::pow (n, getSkewFactor());

    return inverted ? 1.0 - n : n;
}
