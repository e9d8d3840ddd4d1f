/*
 * Reads plain decimal numbers out of text. One scanner, measureNumber, decides how many characters
 * belong to the number; read and readInteger demand that it covers the whole trimmed text, while
 * readLeading keeps what is left over. The text is converted only after the scan, so the
 * conversion sees just a sign, digits and perhaps a fraction.
 */
#include "PlainNumbers.h"

#include <cmath>

namespace
{
    bool isDigit (juce::juce_wchar c)
    {
        return c >= '0' && c <= '9';
    }

    // Length of the number at the start of the text, 0 when there is none.
    int measureNumber (const juce::String& text, bool allowFraction)
    {
        int i = 0;
        const int length = text.length();

        if (i < length && (text[i] == '-' || text[i] == '+'))
            ++i;

        int digits = 0;

        while (i < length && isDigit (text[i]))
        {
            ++i;
            ++digits;
        }

        // The point counts only with a digit after it: ".5" measures 2, but "5." measures 1, so
        // read refuses it.
        if (allowFraction && i < length && text[i] == '.' && i + 1 < length && isDigit (text[i + 1]))
        {
            ++i;

            while (i < length && isDigit (text[i]))
            {
                ++i;
                ++digits;
            }
        }

        return digits > 0 ? i : 0;
    }
}

bool PlainNumbers::read (const juce::String& text, double& result)
{
    const auto trimmed = text.trim();
    const int length = measureNumber (trimmed, true);

    if (length == 0 || length != trimmed.length())
        return false;

    const auto value = trimmed.trimCharactersAtStart ("+").getDoubleValue();

    // A long enough run of digits overflows to infinity.
    if (! std::isfinite (value))
        return false;

    result = value;
    return true;
}

bool PlainNumbers::readInteger (const juce::String& text, int& result)
{
    const auto trimmed = text.trim();
    const int length = measureNumber (trimmed, false);

    // Longer numbers would not fit; nothing here needs them.
    if (length == 0 || length != trimmed.length() || trimmed.trimCharactersAtStart ("+-").length() > 9)
        return false;

    // Nine digits reach at most 999999999, which fits a 32-bit int.
    result = trimmed.trimCharactersAtStart ("+").getIntValue();
    return true;
}

PlainNumbers::Leading PlainNumbers::readLeading (const juce::String& text)
{
    const auto trimmed = text.trimStart();
    const int length = measureNumber (trimmed, true);
    Leading leading;

    if (length == 0)
        return leading;

    leading.value = trimmed.substring (0, length).trimCharactersAtStart ("+").getDoubleValue();
    leading.found = std::isfinite (leading.value);
    leading.rest = trimmed.substring (length).trim();
    return leading;
}
