#pragma once

#include <juce_core/juce_core.h>

/** The number with exactly `decimals` digits (0-15) after the point, the last digit rounded
    half away from zero (0.125 with two decimals reads 0.13, -0.25 with one reads -0.3). The
    halves are decimal ones: the value is taken at 15 significant digits first, so 0.005 reads
    0.01 even when a document round trip left it a rounding step below. A result that rounds
    to zero carries no minus sign. juce::String (double, int) rounds the binary value with ties
    to even instead, which is why value texts do not use it.
*/
juce::String formatFixedDecimals (double value, int decimals);

/** The shortest general form with up to `digits` significant digits, always with a point as
    the decimal separator whatever the process locale: 0.5, 17000, 0.10000000000000000555
    for 0.1 with 20 digits.
*/
juce::String formatSignificantDigits (double value, int digits);

/** juce::String::getDoubleValue, except that the number is read exactly (every digit counts,
    the nearest double wins, a negative zero keeps its sign) and an exponent with more digits
    than any double needs reads as the overflow or underflow it means (the framework's own
    parse would overflow an int on it).
*/
double parseDouble (const juce::String& text);

/** parseDouble of the attribute's text; defaultValue when the attribute is absent. */
double readDoubleAttribute (const juce::XmlElement& element, const juce::String& name, double defaultValue);
