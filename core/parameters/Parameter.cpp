/*
 * Keeps one parameter's value inside its range and converts it between plain value, proportion of
 * the range and knob position, and to and from text and XML. The plain value is the stored state;
 * snapping to quanta happens on reading, so switching quantisation off brings the unsnapped value
 * back. A position set through setFromNormalised or readFromXml is remembered beside the value it
 * produced, and positionOf returns it until the value changes. Quanta and names are paired by
 * index. Nothing here locks, so the caller serialises access.
 */
#include "parameters/Parameter.h"

#include "parameters/NumberText.h"

#include <algorithm>
#include <cmath>

namespace
{
    constexpr double linearSkewLimit = 0.001;
    constexpr int xmlDigits = 20;

    const juce::String numberCharacters ("0123456789.,-");

    // The curve formulas divide by 1 - e^skew, which is zero at skew 0 and loses digits near it,
    // so both directions switch to the straight line at the same limit.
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

// Inverse of the curve in normalisedToValue. With a range of 0.004 to 4 and skew 4.5, the value
// 0.2 is the proportion 0.049 and lands at position 0.373.
double valueToNormalised (double proportion, double skew)
{
    if (isLinear (skew))
        return proportion;

    const auto c = 1.0 / (1.0 - std::exp (skew));
    return std::log ((c - proportion) / c) / skew;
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
    // The range has to be in place before this line because clampToRange reads it. defaultValue is
    // stored as given and is clamped when readFromXml falls back on it.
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
    // NaN equals nothing, itself included, so positionOf cannot hand back a position from before
    // this call.
    positionValue = std::numeric_limits<double>::quiet_NaN();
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

    // The names are left alone, so setQuantaNames has to supply them in the ascending order made
    // here.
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

    // upper ends as the first quantum not below x. For {0, 1, 2, 3, 4} and x = 2.5 the middles 2,
    // 4 and 3 are tried, upper ends at 3, and the tie between 2 and 3 goes to 3.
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

// A trip through the curve and its logarithm can change the last digits, so a value still equal to
// positionValue gets its original position. setValue need not clear the memory, as a different
// value fails the comparison.
double Parameter::positionOf (double x) const
{
    return x == positionValue ? position : valueToNormalised (proportionOf (x), skew);
}

double Parameter::getNormalisedValue() const
{
    return positionOf (clampToRange (getSnappedValue()));
}

double Parameter::getValuePosition() const
{
    return positionOf (value);
}

double Parameter::getProportion() const
{
    return proportionOf (getSnappedValue());
}

double Parameter::getNormalisedOffset (double amount) const
{
    // The target proportion is not clamped. With skew -2, c is about 1.157, and a proportion above
    // it makes the logarithm's argument negative, so the result is NaN and -1 is returned.
    const auto offset = valueToNormalised (getProportion() + amount, skew) - getNormalisedValue();
    return std::isfinite (offset) ? offset : -1.0;
}

void Parameter::setFromNormalised (double newPosition)
{
    if (std::isfinite (newPosition))
        setFromClampedPosition (juce::jlimit (0.0, 1.0, newPosition));
}

void Parameter::setFromClampedPosition (double newPosition)
{
    // Rounding in the curve can land just outside the range, so the result is clamped before it is
    // remembered; positionValue has to equal the stored value exactly.
    value = clampToRange (normalisedToValue (newPosition));
    position = newPosition;
    positionValue = value;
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
    // Text made only of digits, points, commas and minus signs is taken as a number even when the
    // quanta have names. Other text has to match a name exactly, and without a match the value
    // stays.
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

// Has to follow the same branches as setValueFromText. It is stricter on numbers: without named
// quanta, abc reads 0 there but is refused here for having no digit.
bool Parameter::canReadText (const juce::String& text) const
{
    if (hasActiveQuanta() && ! quantaNames.empty() && ! text.containsOnly (numberCharacters))
    {
        const auto names = quantaNames.begin();
        const auto count = (std::ptrdiff_t) std::min (quanta.size(), quantaNames.size());
        return std::find (names, names + count, text) != names + count;
    }

    const auto number = text.trimStart().initialSectionContainingOnly (numberCharacters);
    return number.containsAnyOf ("0123456789") && std::isfinite (parseDouble (number));
}

//==============================================================================
juce::String Parameter::getXmlKey() const
{
    // s1 Filter cutoff becomes s1_Filter_cutoff and then Filter_cutoff. The trim removes any run
    // of the listed characters, so the name after the prefix must not begin with a small s or a
    // digit from 1 to 9.
    return name.replaceCharacter (' ', '_').trimCharactersAtStart ("s123456789_ ");
}

void Parameter::writeToXml (juce::XmlElement& element) const
{
    const auto key = getXmlKey();

    element.setAttribute (key, formatSignificantDigits (getNormalisedValue(), xmlDigits));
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
    const auto storedPosition = readDoubleAttribute (element, key, std::numeric_limits<double>::quiet_NaN());

    // An infinite position is the end of the range it points to.
    if (std::isnan (storedPosition))
        value = clampToRange (defaultValue);
    else
        setFromClampedPosition (juce::jlimit (0.0, 1.0, storedPosition));

    // A document without this flag leaves the current one in place, whereas missing quanta or
    // names empty their lists below.
    quantized = element.getBoolAttribute (key + "_quantized", quantized);

    std::vector<std::pair<double, size_t>> stored;     // quantum, stored index

    if (auto* child = findChildIgnoringCase (element, key + "_quanta"))
        for (int i = 0; i < juce::jmin (child->getNumAttributes(), maxQuanta); ++i)
            stored.emplace_back (readDoubleAttribute (*child, "q" + juce::String (i), 1.0), (size_t) i);

    quantaNames.clear();

    if (auto* child = findChildIgnoringCase (element, key + "_quantaNames"))
        for (int i = 0; i < juce::jmin (child->getNumAttributes(), maxQuanta); ++i)
            quantaNames.push_back (child->getStringAttribute ("n" + juce::String (i)));

    // Snapping needs the list in order: a list stored in another order is sorted, each name
    // moving with its quantum when every quantum has one. A quantum that is not finite cannot
    // be snapped to and is left out.
    const auto numStored = stored.size();
    // Taken before the erase, while the stored index still counts every quantum in the document.
    // Stored quanta 4 and 1 with names a and b end as 1 and 4 with b and a.
    const bool everyQuantumNamed = quantaNames.size() >= numStored;

    stored.erase (std::remove_if (stored.begin(), stored.end(), [] (const auto& q) { return ! std::isfinite (q.first); }),
                  stored.end());
    // The stable sort keeps equal quanta, and so their names, in document order. NaN has to be
    // gone by now, since it would break the comparison.
    std::stable_sort (stored.begin(), stored.end(), [] (const auto& a, const auto& b) { return a.first < b.first; });

    quanta.clear();
    std::vector<juce::String> names;

    for (const auto& q : stored)
    {
        quanta.push_back (q.first);

        if (everyQuantumNamed)
            names.push_back (quantaNames[q.second]);
    }

    if (everyQuantumNamed)
    {
        names.insert (names.end(), quantaNames.begin() + (std::ptrdiff_t) numStored, quantaNames.end());
        quantaNames = std::move (names);
    }
}
