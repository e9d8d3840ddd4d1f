#pragma once

#include <juce_core/juce_core.h>

#include <limits>
#include <vector>

/** The knob position (0-1) of a proportion p of a parameter's range for a given skew:
    p itself when |skew| < 0.001, else ln ((c - p) / c) / skew with c = 1 / (1 - e^skew),
    computed in that form so that stored positions match the instrument's documents to the
    last digit (the minimum of a negative skew is -0). p is not clamped, so a value outside
    the range gives a position outside 0-1 (or NaN where the logarithm has no real value).
*/
double valueToNormalised (double proportion, double skew);

/** One slot parameter: value, range, skew curve, texts and an optional sorted list of
    allowed values (quanta) with optional names.

    Three scales are kept apart: the plain value (engine and texts), the proportion of the range
    (linear) and the normalised position (hosts and knobs, shaped by the skew). Every setter
    keeps the value inside [minimum, maximum] and ignores a value that is not finite.

    A value set from a knob position (by a host or a document) remembers that position for as
    long as it is unchanged, and hands it back: a position does not drift through the curve
    and back, so a state reads back exactly as it was written.
*/
class Parameter
{
public:
    Parameter() = default;
    Parameter (const juce::String& name, const juce::String& unitLabel, double value,
               double minimum, double maximum, double defaultValue, double skew, double interval);

    void init (const juce::String& name, const juce::String& unitLabel, double value,
               double minimum, double maximum, double defaultValue, double skew, double interval);

    const juce::String& getName() const noexcept    { return name; }
    double getValue() const noexcept                { return value; }
    void setValue (double newValue);

    /** The quantum nearest to the value when snapping applies (quantised, two quanta or more),
        else the value itself.
    */
    double getSnappedValue() const;

    /** The quantum nearest to x, or x itself when there are fewer than two quanta. */
    double snapToQuanta (double x) const;

    /** The quantised label while quantised with quanta, else the unit label. */
    const juce::String& getLabel() const noexcept;

    std::vector<double> getQuanta() const           { return quanta; }

    /** Replaces the quanta (sorted ascending; values that are not finite are dropped). */
    void setQuanta (std::vector<double> newQuanta, const juce::String& newQuantizedLabel);
    void setQuantaNames (std::vector<juce::String> names);
    void clearQuanta();

    /** Makes the parameter an on/off switch: quanta {0, 1}, quantised. */
    void setSwitchQuanta();

    bool hasActiveQuanta() const noexcept           { return quantized && ! quanta.empty(); }

    /** Index of the quantum nearest to x, the upper one on a tie; 0 when there are none. */
    size_t findNearestQuantumIndex (double x) const;

    /** The plain value at a knob position (clamped to 0-1); not clamped to the range. */
    double normalisedToValue (double position) const;

    /** (x - minimum) / (maximum - minimum), not clamped; 0 for an empty range. */
    double proportionOf (double x) const noexcept;

    /** The knob position of the snapped value, limited to the range: what a document stores. */
    double getNormalisedValue() const;

    /** The knob position of the stored value, not snapped: what a host sees. */
    double getValuePosition() const;

    double getProportion() const;

    /** How far the knob moves when the snapped value's proportion grows by amount; -1 when
        that distance is not a finite number.
    */
    double getNormalisedOffset (double amount) const;

    /** The value at the knob position (clamped to 0-1), clamped to the range; a position that
        is not finite is no change.
    */
    void setFromNormalised (double position);

    /** The quantum's name when quantised and named, else the number with `decimals` digits
        (rounded half away from zero; a whole number, ties to even, when decimals is 0)
        followed directly by the label: "0.200s", "17000Hz", "1 grns".
    */
    juce::String getValueText() const;
    juce::String getQuantumName() const;

    /** A quantum's name, when named and the text is no plain number; otherwise the leading
        number of the text ("1,5" reads 1, "" and "abc" read 0), clamped to the range.
    */
    void setValueFromText (const juce::String& text);

    /** True when setValueFromText finds a value in the text: a quantum's name, or a leading
        number that is finite. Text typed by a user that is neither changes nothing.
    */
    bool canReadText (const juce::String& text) const;

    /** The name with blanks turned into underscores, less its slot prefix: Filter_cutoff. */
    juce::String getXmlKey() const;

    void writeToXml (juce::XmlElement& element) const;

    /** Reads the value, the quantised flag, the quanta (sorted, with their names, cut to
        maxQuanta) and their names. A missing position or NaN gives the default value, +inf and
        -inf the maximum and the minimum; text that is no number gives the minimum.
    */
    void readFromXml (const juce::XmlElement& element);

    double value = 0.0;
    double minimum = 0.0;
    double maximum = 1.0;
    double defaultValue = 0.0;
    double skew = 1.0;
    double interval = 0.01;
    juce::String name { "Parameter" };
    juce::String label;
    juce::String quantizedLabel;
    juce::int32 decimals = 1;
    bool quantized = false;
    bool quantaAreNamed = false;
    std::vector<double> quanta;
    std::vector<juce::String> quantaNames;

    /** The longest quanta list a document can give a parameter; the rest is dropped. */
    static constexpr int maxQuanta = 256;

private:
    double clampToRange (double x) const noexcept;
    double positionOf (double x) const;
    void setFromClampedPosition (double position);

    // The knob position the value was last set from, valid while value == positionValue.
    double position = 0.0;
    double positionValue = std::numeric_limits<double>::quiet_NaN();
};
