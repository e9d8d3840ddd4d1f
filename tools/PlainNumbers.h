#pragma once

#include <juce_core/juce_core.h>

// Numbers as people type them on a command line and as the plug-in writes them in its texts:
// an optional sign, digits and an optional decimal fraction; no exponents, no "inf" or "nan".
namespace PlainNumbers
{
    // The whole text is one such number.
    bool read (const juce::String& text, double& result);

    // The whole text is a whole number, optionally signed.
    bool readInteger (const juce::String& text, int& result);

    // The number that a text begins with, and what follows it (trimmed): "17000Hz" is 17000
    // and "Hz". found is false when the text does not begin with a number.
    struct Leading
    {
        bool found = false;
        double value = 0.0;
        juce::String rest;
    };

    Leading readLeading (const juce::String& text);
}
