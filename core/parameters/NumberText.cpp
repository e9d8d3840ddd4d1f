#include "parameters/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace
{
    juce::int64 powerOfTen (int exponent)
    {
        juce::int64 result = 1;

        while (--exponent >= 0)
            result *= 10;

        return result;
    }
}

juce::String formatFixedDecimals (double value, int decimals)
{
    decimals = juce::jlimit (0, 15, decimals);

    if (! std::isfinite (value))
        return juce::String (value, decimals);

    // The magnitude as 15 significant decimal digits D and an exponent: |value| = D x 10^(e - 14).
    // Fifteen digits are what a double always holds, so binary noise below them (0.005 read back
    // as 0.0049999999999999992) does not move a decimal half.
    std::ostringstream stream;
    stream.imbue (std::locale::classic());
    stream << std::scientific;
    stream.precision (14);
    stream << std::abs (value);

    const auto text = stream.str();                        // d.dddddddddddddde+XX
    const auto exponentStart = text.find ('e');

    if (exponentStart != 16)
        return juce::String (value, decimals);

    const auto mantissa = std::atoll ((text.substr (0, 1) + text.substr (2, 14)).c_str());
    const auto shift = std::atoi (text.c_str() + exponentStart + 1) - 14 + decimals;

    // Beyond 18 digits the whole number no longer fits: such values are never shown as texts.
    if (shift > 3)
        return juce::String (value, decimals);

    juce::int64 scaled = 0;

    if (shift >= 0)
    {
        scaled = mantissa * powerOfTen (shift);
    }
    else if (shift >= -15)
    {
        const auto divisor = powerOfTen (-shift);
        scaled = mantissa / divisor + ((mantissa % divisor) * 2 >= divisor ? 1 : 0);
    }

    auto digits = juce::String (scaled).paddedLeft ('0', decimals + 1);

    if (decimals > 0)
        digits = digits.dropLastCharacters (decimals) + "." + digits.getLastCharacters (decimals);

    return (value < 0.0 && scaled > 0) ? "-" + digits : digits;
}

juce::String formatSignificantDigits (double value, int digits)
{
    std::ostringstream stream;
    stream.imbue (std::locale::classic());
    stream.precision (juce::jlimit (1, 40, digits));
    stream << value;
    return juce::String (stream.str());
}

double parseDouble (const juce::String& text)
{
    constexpr int maxExponentDigits = 4;   // 1e9999 is already past every double
    juce::String safe;
    auto p = text.getCharPointer();

    while (! p.isEmpty())
    {
        const auto c = p.getAndAdvance();
        safe += c;

        if (c != 'e' && c != 'E')
            continue;

        if (*p == '+' || *p == '-')
            safe += p.getAndAdvance();

        // The digits that follow, leading zeros dropped, as nines when there are too many.
        juce::String digits;

        while (p.isDigit())
            digits += p.getAndAdvance();

        digits = digits.trimCharactersAtStart ("0");
        safe << (digits.length() > maxExponentDigits ? juce::String::repeatedString ("9", maxExponentDigits) : digits);
    }

    // The framework reads 18 significant digits of a number (a position stored with 20 would
    // come back a unit in the last place off) and loses the sign of a zero: the number at the
    // start of the text is read exactly here, and the framework only answers what that cannot
    // (no number at all, or one beyond the range of a double).
    const auto utf8 = safe.trimStart().toStdString();
    const auto* begin = utf8.data() + (utf8.rfind ('+', 0) == 0 ? 1 : 0);
    double value = 0.0;

    if (std::from_chars (begin, utf8.data() + utf8.size(), value).ec == std::errc())
        return value;

    return safe.getDoubleValue();
}

double readDoubleAttribute (const juce::XmlElement& element, const juce::String& name, double defaultValue)
{
    return element.hasAttribute (name) ? parseDouble (element.getStringAttribute (name)) : defaultValue;
}
