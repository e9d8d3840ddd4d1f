#include "parameters/Parameter.h"

#include "parameters/NumberText.h"

#include <algorithm>
#include <cmath>

namespace
{
    constexpr double linearSkewLimit = 0.001;
    constexpr int xmlDigits = 20;

    const juce::String numberCharacters ("0123456789.,-");

    bool isLinear (double skew) noexcept
    {
        return std::abs (skew) < linearSkewLimit;
    }

    const juce::XmlElement* findChildIgnoringCase (const juce::XmlElement& element, const juce::String& tag)
    {
        for (auto* child : element.getChildIterator())
            if (child->getTagName().equalsIgnoreCase (tag))
                return child;

        return nullptr;
    }
}

double valueToNormalised (double proportion, double skew)
{
    if (isLinear (skew))
        return proportion;

    // ln (1 - p (1 - e^skew)) / skew, exact at both ends of the range.
    return std::log1p (proportion * std::expm1 (skew)) / skew;
}

//==============================================================================
Parameter::Parameter (const juce::String& newName, const juce::String& unitLabel, double newValue,
                      double newMinimum, double newMaximum, double newDefault, double newSkew, double newInterval)
{
    init (newName, unitLabel, newValue, newMinimum, newMaximum, newDefault, newSkew, newInterval);
}

void Parameter::init (const juce::String& newName, const juce::String& unitLabel, double newValue,
                      double newMinimum, double newMaximum, double newDefault, double newSkew, double newInterval)
{
    name = newName;
    label = unitLabel;
    minimum = newMinimum;
    maximum = newMaximum;
    value = clampToRange (std::isfinite (newValue) ? newValue : newDefault);
    quantized = false;
    quantaAreNamed = false;
    defaultValue = newDefault;
    skew = newSkew;
    interval = newInterval;
    quanta.clear();
    quantaNames.clear();
    decimals = 1;
    quantizedLabel.clear();
}

double Parameter::clampToRange (double x) const noexcept
{
    return x < minimum ? minimum : (x > maximum ? maximum : x);
}

void Parameter::setValue (double newValue)
{
    if (std::isfinite (newValue))
        value = clampToRange (newValue);
}

double Parameter::getSnappedValue() const
{
    return quantized ? snapToQuanta (value) : value;
}

double Parameter::snapToQuanta (double x) const
{
    return quanta.size() < 2 ? x : quanta[findNearestQuantumIndex (x)];
}

const juce::String& Parameter::getLabel() const noexcept
{
    return hasActiveQuanta() ? quantizedLabel : label;
}

void Parameter::setQuanta (std::vector<double> newQuanta, const juce::String& newQuantizedLabel)
{
    // A NaN would break the ordering that snapping relies on.
    newQuanta.erase (std::remove_if (newQuanta.begin(), newQuanta.end(), [] (double q) { return ! std::isfinite (q); }),
                     newQuanta.end());
    std::sort (newQuanta.begin(), newQuanta.end());

    quanta = std::move (newQuanta);
    quantizedLabel = newQuantizedLabel;
}

void Parameter::setQuantaNames (std::vector<juce::String> names)
{
    quantaNames = std::move (names);
}

void Parameter::clearQuanta()
{
    quanta.clear();
    quantaNames.clear();
}

void Parameter::setSwitchQuanta()
{
    quanta = { 0.0, 1.0 };
    quantized = true;
}

size_t Parameter::findNearestQuantumIndex (double x) const
{
    if (quanta.empty())
        return 0;

    // Lower bound by hand: well defined even for a list read unsorted from a document.
    size_t upper = 0;
    size_t end = quanta.size();

    while (upper < end)
    {
        const auto middle = upper + (end - upper) / 2;

        if (quanta[middle] < x)
            upper = middle + 1;
        else
            end = middle;
    }

    if (upper == quanta.size())
        return quanta.size() - 1;

    const auto lower = upper == 0 ? upper : upper - 1;
    return std::abs (x - quanta[lower]) >= std::abs (x - quanta[upper]) ? upper : lower;
}

double Parameter::normalisedToValue (double position) const
{
    position = juce::jlimit (0.0, 1.0, position);

    if (isLinear (skew))
        return minimum + (maximum - minimum) * position;

    // (1 - e^(skew x)) / (1 - e^skew), exact at both ends.
    return minimum + (maximum - minimum) * (std::expm1 (skew * position) / std::expm1 (skew));
}

double Parameter::proportionOf (double x) const noexcept
{
    const auto range = maximum - minimum;
    return range != 0.0 ? (x - minimum) / range : 0.0;
}

double Parameter::getNormalisedValue() const
{
    return valueToNormalised (getProportion(), skew);
}

double Parameter::getProportion() const
{
    return proportionOf (getSnappedValue());
}

double Parameter::getNormalisedOffset (double amount) const
{
    const auto offset = valueToNormalised (getProportion() + amount, skew) - getNormalisedValue();
    return std::isfinite (offset) ? offset : -1.0;
}

void Parameter::setFromNormalised (double position)
{
    if (std::isfinite (position))
        setValue (normalisedToValue (position));
}

//==============================================================================
juce::String Parameter::getValueText() const
{
    if (hasActiveQuanta() && ! quantaNames.empty())
        return getQuantumName();

    const auto x = getSnappedValue();
    const auto number = decimals > 0 ? formatFixedDecimals (x, decimals)
                                     : juce::String (juce::roundToInt (x));
    return number + getLabel();
}

juce::String Parameter::getQuantumName() const
{
    const auto index = findNearestQuantumIndex (value);

    if (! quanta.empty() && index < quantaNames.size())
        return quantaNames[index];

    return formatSignificantDigits (getSnappedValue(), 6) + quantizedLabel;
}

void Parameter::setValueFromText (const juce::String& text)
{
    if (hasActiveQuanta() && ! quantaNames.empty() && ! text.containsOnly (numberCharacters))
    {
        const auto count = std::min (quanta.size(), quantaNames.size());

        for (size_t i = 0; i < count; ++i)
        {
            if (quantaNames[i] == text)
            {
                setValue (quanta[i]);
                return;
            }
        }

        return;
    }

    setValue (parseDouble (text.trimStart().initialSectionContainingOnly (numberCharacters)));
}

//==============================================================================
juce::String Parameter::getXmlKey() const
{
    return name.replaceCharacter (' ', '_').trimCharactersAtStart ("s123456789_ ");
}

void Parameter::writeToXml (juce::XmlElement& element) const
{
    const auto key = getXmlKey();

    // A snapped value far outside a skewed range has no position; the stored one always has.
    auto position = getNormalisedValue();

    if (! std::isfinite (position))
        position = valueToNormalised (proportionOf (value), skew);

    element.setAttribute (key, formatSignificantDigits (position, xmlDigits));
    element.setAttribute (key + "_quantized", quantized ? 1 : 0);

    if (! quanta.empty())
    {
        auto* child = element.createNewChildElement (key + "_quanta");

        for (size_t i = 0; i < quanta.size(); ++i)
            child->setAttribute ("q" + juce::String (i), formatSignificantDigits (quanta[i], xmlDigits));
    }

    element.setAttribute (key + "_quantaAreNamed", quantaAreNamed ? 1 : 0);

    if (! quantaNames.empty())
    {
        auto* child = element.createNewChildElement (key + "_quantaNames");

        for (size_t i = 0; i < quantaNames.size(); ++i)
            child->setAttribute ("n" + juce::String (i), quantaNames[i]);
    }
}

void Parameter::readFromXml (const juce::XmlElement& element)
{
    const auto key = getXmlKey();

    if (element.hasAttribute (key))
    {
        const auto position = readDoubleAttribute (element, key, 0.0);
        value = clampToRange (std::isfinite (position) ? normalisedToValue (position) : defaultValue);
    }
    else
    {
        value = clampToRange (defaultValue);
    }

    quantized = element.getBoolAttribute (key + "_quantized", quantized);

    // The stored order is kept; a quantum that is not finite cannot be snapped to and is left out.
    quanta.clear();

    if (auto* child = findChildIgnoringCase (element, key + "_quanta"))
    {
        for (int i = 0; i < child->getNumAttributes(); ++i)
        {
            const auto quantum = readDoubleAttribute (*child, "q" + juce::String (i), 1.0);

            if (std::isfinite (quantum))
                quanta.push_back (quantum);
        }
    }

    quantaNames.clear();

    if (auto* child = findChildIgnoringCase (element, key + "_quantaNames"))
        for (int i = 0; i < child->getNumAttributes(); ++i)
            quantaNames.push_back (child->getStringAttribute ("n" + juce::String (i)));
}
