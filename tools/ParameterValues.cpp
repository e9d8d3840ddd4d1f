#include "ParameterValues.h"

#include "PlainNumbers.h"

#include <cmath>
#include <vector>

namespace
{
    constexpr int maxNameLength = 1024;

    juce::String toSearchName (const juce::String& name)
    {
        auto words = juce::StringArray::fromTokens (name.toLowerCase().replaceCharacter ('_', ' '), " \t", "");
        words.removeEmptyStrings();
        return words.joinIntoString (" ");
    }

    juce::String quoted (const juce::String& text)
    {
        return "\"" + text + "\"";
    }

    // Turns one parameter's knob, reading what the plug-in shows, and puts it back afterwards.
    class KnobProbe
    {
    public:
        explicit KnobProbe (juce::AudioProcessorParameter& parameterToTurn)
            : parameter (parameterToTurn), original (parameterToTurn.getValue())
        {
        }

        ~KnobProbe()
        {
            parameter.setValue (original);
        }

        juce::String textAt (float position)
        {
            parameter.setValue (position);
            return parameter.getCurrentValueAsText();
        }

        // The number shown at the position; NaN where the text is no number.
        double numberAt (float position)
        {
            const auto shown = PlainNumbers::readLeading (textAt (position));
            return shown.found ? shown.value : std::nan ("");
        }

        /** The first position in (low, high] whose shown number meets the test, which the
            number at low does not and the number at high does.
        */
        template <typename Test>
        float findFirst (float low, float high, Test meets)
        {
            // Bisection down to neighbouring floats, the resolution a VST 2 host has.
            for (int i = 0; i < 160; ++i)
            {
                const float middle = low + (high - low) * 0.5f;

                if (middle <= low || middle >= high)
                    break;

                if (meets (numberAt (middle)))
                    high = middle;
                else
                    low = middle;
            }

            return high;
        }

    private:
        juce::AudioProcessorParameter& parameter;
        const float original;
    };

    float below (float position)
    {
        return std::nextafter (position, 0.0f);
    }

    // The position where the value is, between two positions whose values are known.
    float interpolate (float p0, double x0, float p1, double x1, double value, float lowest, float highest)
    {
        const double position = p0 + (value - x0) / (x1 - x0) * (double) (p1 - p0);
        return juce::jlimit (lowest, highest, (float) position);
    }

    /** The position of a number on a knob whose shown numbers never fall as it turns, bottom
        and top being the numbers shown at its ends (bottom <= value <= top).
    */
    float findNumber (KnobProbe& knob, double value, double bottom, double top)
    {
        if (bottom >= value)
            return 0.0f;

        // The first position showing the value or more, where the shown number steps up from
        // lower to higher; the value there is halfway between them.
        const float step = knob.findFirst (0.0f, 1.0f, [value] (double shown) { return shown >= value; });
        const double higher = knob.numberAt (step);
        const double lower = knob.numberAt (below (step));
        const double stepValue = (lower + higher) * 0.5;

        if (value >= stepValue)
        {
            // Between this step and the next one up (or the top end).
            if (higher >= top)
                return interpolate (step, stepValue, 1.0f, top, value, step, 1.0f);

            const float next = knob.findFirst (step, 1.0f, [higher] (double shown) { return shown > higher; });
            return interpolate (step, stepValue, next, (higher + knob.numberAt (next)) * 0.5, value, step, below (next));
        }

        // Between the step below (or the bottom end) and this one.
        if (lower <= bottom)
            return interpolate (0.0f, bottom, step, stepValue, value, 0.0f, below (step));

        const float previous = knob.findFirst (0.0f, below (step), [lower] (double shown) { return shown >= lower; });
        return interpolate (previous, (knob.numberAt (below (previous)) + lower) * 0.5, step, stepValue,
                            value, previous, below (step));
    }

    struct ShownText
    {
        juce::String text;
        float first, last;
    };

    // What the knob shows from one end to the other, each text with the positions it covers.
    std::vector<ShownText> scanTexts (KnobProbe& knob)
    {
        constexpr int steps = 2048;
        std::vector<ShownText> texts;

        for (int i = 0; i <= steps; ++i)
        {
            const float position = (float) i / (float) steps;
            const auto text = knob.textAt (position);

            if (! texts.empty() && texts.back().text == text)
                texts.back().last = position;
            else
                texts.push_back ({ text, position, position });
        }

        return texts;
    }

    juce::String listTexts (const std::vector<ShownText>& texts)
    {
        juce::StringArray list;

        for (size_t i = 0; i < texts.size(); ++i)
        {
            if (texts.size() > 12 && i == 3)
            {
                list.add ("...");
                i = texts.size() - 4;
                continue;
            }

            list.add (texts[i].text);
        }

        return list.joinIntoString (", ");
    }
}

ParameterValues::ParameterValues (juce::AudioPluginInstance& pluginInstance)
    : instance (pluginInstance)
{
    for (auto* parameter : instance.getParameters())
        searchNames.add (toSearchName (parameter->getName (maxNameLength)));
}

int ParameterValues::getNumParameters() const
{
    return instance.getParameters().size();
}

juce::AudioProcessorParameter& ParameterValues::getParameter (int index) const
{
    return *instance.getParameters()[index];
}

juce::String ParameterValues::getName (int index) const
{
    return getParameter (index).getName (maxNameLength);
}

juce::String ParameterValues::getText (int index) const
{
    return getParameter (index).getCurrentValueAsText();
}

int ParameterValues::find (const juce::String& nameOrIndex, juce::String& error) const
{
    int index = -1;

    if (PlainNumbers::readInteger (nameOrIndex, index))
    {
        if (juce::isPositiveAndBelow (index, getNumParameters()))
            return index;

        error = "no parameter " + nameOrIndex.trim() + " (the indices run from 0 to "
                + juce::String (getNumParameters() - 1) + ")";
        return -1;
    }

    const auto searchName = toSearchName (nameOrIndex);
    index = searchNames.indexOf (searchName);

    if (index >= 0)
        return index;

    juce::StringArray suggestions;

    for (int i = 0; i < searchNames.size() && searchName.isNotEmpty(); ++i)
        if (searchNames[i].contains (searchName))
            suggestions.add (quoted (getName (i)));

    error = "no parameter named " + quoted (nameOrIndex.trim());

    if (suggestions.size() > 3)
    {
        suggestions.removeRange (3, suggestions.size() - 3);
        suggestions.add ("...");
    }

    if (suggestions.isEmpty())
        error << " (names begin with the slot, s1 to s8, as in \"s1 Grain rate\"; --print-parameters lists them)";
    else
        error << "; did you mean " << suggestions.joinIntoString (", ") << "?";

    return -1;
}

std::optional<float> ParameterValues::findPosition (int index, const juce::String& value, juce::String& error)
{
    const auto name = getName (index);
    KnobProbe knob (getParameter (index));

    const auto bottom = PlainNumbers::readLeading (knob.textAt (0.0f));
    const auto top = PlainNumbers::readLeading (knob.textAt (1.0f));
    const auto range = knob.textAt (0.0f) + " to " + knob.textAt (1.0f);

    // A knob that shows numbers in one unit from end to end takes numbers.
    if (bottom.found && top.found && bottom.rest == top.rest)
    {
        const auto& unit = bottom.rest;
        const auto given = PlainNumbers::readLeading (value);

        if (! given.found)
        {
            error = name + " takes a number, " + range + "; not " + quoted (value.trim());
            return {};
        }

        if (given.rest.isNotEmpty() && ! given.rest.equalsIgnoreCase (unit))
        {
            error = quoted (value.trim()) + ": " + name
                    + (unit.isEmpty() ? juce::String (" takes a plain number") : " is set in " + unit) + ", " + range;
            return {};
        }

        if (given.value < bottom.value || given.value > top.value)
        {
            error = name + ": " + value.trim() + " is out of range (" + range + ")";
            return {};
        }

        return findNumber (knob, given.value, bottom.value, top.value);
    }

    // Otherwise the knob shows names (note values, for instance): the value is one of them.
    const auto texts = scanTexts (knob);

    for (auto& shown : texts)
        if (shown.text.trim().equalsIgnoreCase (value.trim()))
            return (shown.first + shown.last) * 0.5f;

    error = name + " shows " + listTexts (texts) + "; not " + quoted (value.trim());
    return {};
}

bool ParameterValues::setFromText (int index, const juce::String& value, juce::String& error)
{
    const auto position = findPosition (index, value, error);

    if (! position.has_value())
        return false;

    getParameter (index).setValue (*position);
    return true;
}

bool ParameterValues::setNormalised (int index, const juce::String& position, juce::String& error)
{
    double knob = 0.0;

    if (! PlainNumbers::read (position, knob) || knob < 0.0 || knob > 1.0)
    {
        error = getName (index) + ": a knob position is a number from 0 to 1, not " + quoted (position.trim());
        return false;
    }

    getParameter (index).setValue ((float) knob);
    return true;
}

juce::String ParameterValues::describeRange (int index)
{
    KnobProbe knob (getParameter (index));
    return knob.textAt (0.0f) + " to " + knob.textAt (1.0f);
}
