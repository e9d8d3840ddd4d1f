/*
 * Exercises one Parameter record through everything that sets or shows its value: clamping, the
 * skewed curve between knob position and value, snapping to quanta, text in both directions and
 * the XML form. Most tests build a record with makeParameter or makeNamedRate, push a value in by
 * one route and read it back by another. The stored value and the snapped one are separate:
 * snapping happens on reading, so the flag and the quanta can change without losing the stored
 * number. The XML form holds a knob position, not a plain value, so reading it back depends on the
 * record's own range and skew.
 */
#include <gtest/gtest.h>

#include "parameters/NumberText.h"
#include "parameters/Parameter.h"
#include "parameters/SlotParameters.h"
#include "parameters/TempoSyncLists.h"

#include <cmath>
#include <limits>

namespace
{
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();

    // The argument order differs from the constructor's, which takes the value before the range
    // and the default before the skew. The value is clamped on construction, so a range that
    // excludes 0 needs an explicit one or starts at a bound.
    Parameter makeParameter (double minimum, double maximum, double skew, double value = 0.0,
                             const juce::String& label = {}, double defaultValue = 0.0)
    {
        return Parameter ("s1 Test value", label, value, minimum, maximum, defaultValue, skew, 0.001);
    }

    // A grain-rate-like record: straight tempo quanta with their names.
    Parameter makeNamedRate (bool quantized)
    {
        Parameter p ("s3 Grain rate", "s", 0.2, 0.004, 4.0, 0.2, 4.5, 0.001);
        // Gives nine quanta that double from 1/64 to 4, so index 4 is 1/4. The tests below rely on
        // both the count and that index.
        const auto values = buildTempoSyncValues (1.0 / 64.0, 4.0, true, false, false);
        p.setQuanta (values, {});
        p.setQuantaNames (buildTempoSyncNames (values, false));
        p.quantized = quantized;
        p.decimals = 3;
        return p;
    }
}

TEST (ParameterTest, DefaultRecordAndInitClampToTheNearerBound)
{
    const Parameter fresh;
    EXPECT_EQ (fresh.getName(), "Parameter");
    EXPECT_EQ (fresh.getValue(), 0.0);
    EXPECT_EQ (fresh.maximum, 1.0);
    EXPECT_EQ (fresh.skew, 1.0);
    EXPECT_EQ (fresh.interval, 0.01);
    EXPECT_EQ (fresh.decimals, 1);
    EXPECT_FALSE (fresh.quantized);

    EXPECT_EQ (makeParameter (0.0, 4.0, 0.0, -3.0).getValue(), 0.0);
    EXPECT_EQ (makeParameter (0.0, 4.0, 0.0, 9.0).getValue(), 4.0);

    // init wipes quanta, flags and display settings of whatever the record held before.
    auto reused = makeNamedRate (true);
    reused.init ("s1 Pan", {}, 0.5, -1.0, 1.0, 0.0, 0.0, 0.001);
    EXPECT_TRUE (reused.quanta.empty());
    EXPECT_TRUE (reused.quantaNames.empty());
    EXPECT_FALSE (reused.quantized);
    EXPECT_EQ (reused.decimals, 1);
    EXPECT_EQ (reused.getValue(), 0.5);
}

TEST (ParameterTest, CurvesRoundTripAndHitTheEndPoints)
{
    struct Case { double skew, minimum, maximum, value; };

    // Each row picks a curve and a point on it; the ends of a range are included because the
    // logarithm and the exponential are most likely to miss them by rounding.
    const Case cases[] = {
        { 0.0,     0.0,    1.0,     0.0 },
        { 0.0,     0.0,    1.0,     1.0 },
        { 0.0,    -1.0,    1.0,     0.25 },
        { 0.0005,  0.0,   10.0,     3.0 },       // below the linear limit
        { 1.0,     0.0,    3.0,     1.5 },
        { 3.0,     0.25,  16.0,     1.0 },
        { 4.5,     0.004,  4.0,     0.004 },
        { 4.5,     0.004,  4.0,     0.2 },
        { 4.5,     0.004,  4.0,     4.0 },
        { 5.5,    10.0, 20000.0,   17000.0 },
        { 5.5,    10.0, 20000.0,   20000.0 },
        { -2.0,    0.01,   1.0,     0.01 },
        { -2.0,    0.01,   1.0,     0.5 },
        { -2.0,    0.01,   1.0,     1.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ("skew ") + juce::String (c.skew) + " value " + juce::String (c.value));
        const auto p = makeParameter (c.minimum, c.maximum, c.skew, c.value);
        // Scales with the range, since rounding errors do: about 2e-8 for 10 to 20000, but 1e-12
        // for 0 to 1.
        const auto tolerance = 1.0e-12 * (c.maximum - c.minimum);

        // Goes value to proportion to position and back. The upper check leaves a rounding step of
        // room because the logarithm can land just above 1.
        const auto position = valueToNormalised (p.proportionOf (c.value), c.skew);
        EXPECT_GE (position, 0.0);
        EXPECT_LE (position, 1.0 + 1.0e-15);
        EXPECT_NEAR (p.normalisedToValue (position), c.value, tolerance);
        EXPECT_NEAR (p.getNormalisedValue(), position, 1.0e-12);

        // Exact at the bottom, where the curve's term 1 - e^0 is zero and only the minimum is
        // left; the top needs the tolerance.
        EXPECT_EQ (p.normalisedToValue (0.0), c.minimum);
        EXPECT_NEAR (p.normalisedToValue (1.0), c.maximum, tolerance);
        EXPECT_EQ (valueToNormalised (0.0, c.skew), 0.0);
        EXPECT_NEAR (valueToNormalised (1.0, c.skew), 1.0, 1.0e-15);

        // Positions outside 0-1 are clamped before mapping.
        EXPECT_EQ (p.normalisedToValue (-0.5), c.minimum);
        EXPECT_NEAR (p.normalisedToValue (7.0), c.maximum, tolerance);
    }

    // Positive skews give the low end most of the travel, negative ones the high end.
    EXPECT_GT (makeParameter (0.004, 4.0, 4.5, 0.2).getNormalisedValue(), 0.3);
    EXPECT_LT (makeParameter (0.01, 1.0, -2.0, 0.5).getNormalisedValue(), 0.3);

    // Proportions outside the range are not clamped.
    EXPECT_LT (valueToNormalised (-0.1, 0.0), 0.0);
    // Inverting the curve takes the logarithm of 1 - p (1 - e^skew). For p = 2 and skew -2 that is
    // about -0.73, which has no logarithm, so the result is NaN. Callers must expect this for
    // proportions beyond the range.
    EXPECT_TRUE (std::isnan (valueToNormalised (2.0, -2.0)));
}

TEST (ParameterTest, KnobPositionsOfTheSlotParametersGiveTheirValues)
{
    // Worked out from min + range (1 - e^(skew x)) / (1 - e^skew); at half travel that is
    // min + range / (1 + e^(skew / 2)), at a third min + range / (1 + e^(skew / 3) + e^(2 skew / 3)).
    struct Case { int number; const char* name; double position, value; };

    // At a quarter of the travel the fraction is 1 / ((1 + e^(skew / 4)) (1 + e^(skew / 2))). For
    // the grain rate that is 1 / (4.080 * 10.488), and 0.004 + 3.996 / 42.79 gives 0.0974.
    const Case cases[] = {
        { 0,  "Position, linear",              0.3,        0.3 },
        { 5,  "Pan, linear from -1",           0.75,       0.5 },
        { 14, "Gain, linear to 4",             0.25,       1.0 },
        { 2,  "Grain rate, skew 4.5",          0.5,        0.38501646173684154 },
        { 2,  "Grain rate, skew 4.5",          0.25,       0.097381424528423611 },
        { 6,  "Filter cutoff, skew 5.5",       0.5,        1211.1321369784124 },
        { 6,  "Filter cutoff, skew 5.5",       0.25,       252.40434692410812 },
        { 7,  "Filter resonance, skew -2",     0.5,        0.73374799284370483 },
        { 3,  "Pitch ratio, skew 3",           1.0 / 3.0,  1.6679815274334922 },
        { 15, "Grain attack time, skew 5",     0.5,        0.22757454006373065 },
        { 9,  "Channel swap, skew 1",          0.5,        1.1326220063944363 },
    };

    // Declared before the slot that is given them, so they are destroyed after it.
    ParameterQueues parameterQueues;
    DisplayQueues displayQueues;
    SlotParameters slot (0, parameterQueues, displayQueues);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.name) + " at " + juce::String (c.position));

        slot.setNormalisedValue (c.number, c.position);
        // The tolerance is relative to the expected value, since the values run from about 0.1 to
        // over 1200.
        EXPECT_NEAR (slot.getParameterCopy (c.number).getValue(), c.value, 1.0e-12 * std::abs (c.value));

        // Sets the listed value itself before reading the position, so an error in the first
        // direction cannot cancel one in the second.
        slot.setPlainValue (c.number, c.value, false);
        EXPECT_NEAR (slot.getNormalisedValue (c.number), c.position, 1.0e-12);
    }
}

TEST (ParameterTest, SettersClampAndIgnoreValuesThatAreNotFinite)
{
    auto p = makeParameter (-1.0, 1.0, 0.0, 0.5);

    p.setValue (3.0);
    EXPECT_EQ (p.getValue(), 1.0);
    p.setValue (-3.0);
    EXPECT_EQ (p.getValue(), -1.0);
    p.setValue (0.25);

    // The value is set to 0.25 first, away from both bounds and from the midpoint, so an infinity
    // clamped to an end or a NaN turned into 0 would be noticed.
    for (auto bad : { notANumber, inf, -inf })
    {
        p.setValue (bad);
        p.setFromNormalised (bad);
        EXPECT_EQ (p.getValue(), 0.25);
    }

    // Position 0.75 on the linear range -1 to 1 is -1 + 2 * 0.75 = 0.5. A finite position beyond
    // the travel is clamped, unlike an infinite one, which is ignored.
    p.setFromNormalised (0.75);
    EXPECT_DOUBLE_EQ (p.getValue(), 0.5);
    p.setFromNormalised (2.0);
    EXPECT_EQ (p.getValue(), 1.0);
}

TEST (ParameterTest, SnappingTakesTheNearestQuantumAndTheUpperOneOnATie)
{
    auto p = makeParameter (0.0, 10.0, 0.0);
    // Given out of order on purpose: setQuanta sorts, and the nearest-quantum search is checked
    // against the sorted list.
    p.setQuanta ({ 4.0, 1.0, 2.0 }, "x");
    p.quantized = true;

    ASSERT_EQ (p.quanta, (std::vector<double> { 1.0, 2.0, 4.0 }));

    struct Case { double x, snapped; };
    // 3.0 lies midway between 2 and 4 and goes up, while 2.9 goes down to 2. Inputs beyond the
    // list take its nearest end: 0.0 becomes 1 and 9.0 becomes 4.
    for (const auto& c : { Case { 3.0, 4.0 }, Case { 2.9, 2.0 }, Case { 0.0, 1.0 }, Case { 9.0, 4.0 }, Case { 1.5, 2.0 } })
    {
        EXPECT_EQ (p.snapToQuanta (c.x), c.snapped) << c.x;
        p.setValue (c.x);
        EXPECT_EQ (p.getSnappedValue(), c.snapped) << c.x;
    }

    // Not quantised: the value stays as it is, quanta or not.
    p.quantized = false;
    p.setValue (3.0);
    EXPECT_EQ (p.getSnappedValue(), 3.0);
    // The label "x" belongs to the quantised state; without it the record's plain label shows,
    // which is empty here.
    EXPECT_EQ (p.getLabel(), "");

    // One quantum: the quantised label already applies, but snapping needs two.
    auto single = makeParameter (0.0, 10.0, 0.0, 3.0, "s");
    single.setQuanta ({ 5.0 }, "x");
    single.quantized = true;
    // Having active quanta and snapping have different thresholds: one quantum is enough for the
    // first and for the label, but the value 3.0 is not pulled to 5.0.
    EXPECT_TRUE (single.hasActiveQuanta());
    EXPECT_EQ (single.getLabel(), "x");
    EXPECT_EQ (single.getSnappedValue(), 3.0);

    // A NaN in a list cannot be ordered or snapped to: it is left out.
    single.setQuanta ({ 2.0, notANumber, 1.0, inf }, "x");
    EXPECT_EQ (single.quanta, (std::vector<double> { 1.0, 2.0 }));
}

TEST (ParameterTest, SwitchQuantaAndClearing)
{
    auto p = makeParameter (0.0, 1.0, 0.0, 0.6);
    p.setQuantaNames ({ "off", "on" });
    // Sets the quanta to 0 and 1 and turns the flag on by itself. Names given beforehand survive,
    // so 0.6 snaps to 1 and reads "on".
    p.setSwitchQuanta();

    EXPECT_TRUE (p.quantized);
    EXPECT_EQ (p.quanta, (std::vector<double> { 0.0, 1.0 }));
    EXPECT_EQ (p.getSnappedValue(), 1.0);
    EXPECT_EQ (p.getValueText(), "on");

    // Clears both lists but leaves the flag on. With nothing to snap to, the stored 0.6 comes
    // back, which shows that snapping never overwrote it.
    p.clearQuanta();
    EXPECT_TRUE (p.quanta.empty());
    EXPECT_TRUE (p.quantaNames.empty());
    EXPECT_TRUE (p.quantized);
    EXPECT_EQ (p.getSnappedValue(), 0.6);
}

TEST (ParameterTest, ValueTextsRoundHalvesAwayFromZero)
{
    struct Case { int decimals; double value; const char* label; const char* text; };

    // With decimals, halves go away from zero; with none, they go to the even neighbour, so 2.5
    // gives 2 and 3.5 gives 4. The label is appended without a space, which is why " grns" carries
    // its own.
    const Case cases[] = {
        { 2, 0.125,   "",      "0.13" },        // an exact half: ties to even would give 0.12
        { 2, 0.625,   "",      "0.63" },
        { 1, 0.25,    "s",     "0.3s" },
        { 1, -0.25,   "",      "-0.3" },
        { 2, -0.001,  "",      "0.00" },        // no minus sign on a zero
        { 3, 0.2,     "s",     "0.200s" },
        { 1, 1.0,     "",      "1.0" },
        { 2, 12.5,    "Hz",    "12.50Hz" },
        { 0, 2.5,     "Hz",    "2Hz" },         // whole numbers round ties to even
        { 0, 3.5,     "Hz",    "4Hz" },
        { 0, -2.5,    "",      "-2" },
        { 0, 17000.0, "Hz",    "17000Hz" },
        { 0, 1.0,     " grns", "1 grns" },
    };

    for (const auto& c : cases)
    {
        // The range is wide enough for every value in the table, so clamping cannot change a text.
        auto p = makeParameter (-100.0, 100000.0, 0.0, c.value, c.label);
        p.decimals = c.decimals;
        EXPECT_EQ (p.getValueText(), c.text) << c.value << " with " << c.decimals << " decimals";
    }

    // Halves are decimal ones: a value a rounding step off a half still rounds as the half,
    // so a text does not change when a document round trip loses the last bit.
    struct Number { double value; int decimals; const char* text; };

    // The double nearest to 1.005 lies slightly below it, so rounding the exact binary value would
    // give 1.00. The rows also cover a carry into a new digit (99.95 to 100.0), a value too small
    // to show and fifteen decimals.
    for (const auto& n : { Number { 0.0049999999999999992, 2, "0.01" },
                           Number { 1.005, 2, "1.01" },
                           Number { 2.675, 2, "2.68" },
                           Number { 0.0005, 3, "0.001" },
                           Number { -0.0625, 3, "-0.063" },
                           Number { 99.95, 1, "100.0" },
                           Number { 0.0, 2, "0.00" },
                           Number { 1.0e-20, 2, "0.00" },
                           Number { 123456789.125, 2, "123456789.13" },
                           Number { 0.3, 0, "0" },
                           Number { 7.0, 15, "7.000000000000000" } })
    {
        EXPECT_EQ (formatFixedDecimals (n.value, n.decimals), n.text) << n.value;
    }
}

TEST (ParameterTest, QuantisedTextsUseNamesOrTheSnappedNumber)
{
    auto rate = makeNamedRate (true);
    // 0.3 is 0.05 from 1/4 and 0.2 from 1/2, so it reads "1/4". The next value, 0.004, lies below
    // the lowest quantum and takes that one.
    rate.setValue (0.3);
    EXPECT_EQ (rate.getValueText(), "1/4");
    rate.setValue (0.004);
    EXPECT_EQ (rate.getValueText(), "1/64");

    // Unquantised, the same record shows its number and unit.
    rate.quantized = false;
    rate.setValue (0.3);
    EXPECT_EQ (rate.getValueText(), "0.300s");

    // Quanta without names: the snapped number with the record's decimals and quantised label.
    auto shape = makeParameter (0.0, 4.0, 0.0, 2.6);
    shape.setQuanta ({ 0.0, 1.0, 2.0, 3.0, 4.0 }, {});
    shape.quantized = true;
    // 2.6 snaps to 3, and the one decimal of a new record gives "3.0". With no names at all, the
    // text follows the record's decimals.
    EXPECT_EQ (shape.getValueText(), "3.0");

    // Fewer names than quanta: a quantum without a name reads as its short number.
    auto partial = makeParameter (0.0, 16.0, 0.0, 0.5, "s");
    partial.setQuanta ({ 0.0625, 0.5, 16.0 }, "x");
    partial.setQuantaNames ({ "low" });
    partial.quantized = true;
    // The name is looked up by the quantum's index, and index 1 has none. The fallback drops
    // trailing zeros and adds the quantised label.
    EXPECT_EQ (partial.getValueText(), "0.5x");
    partial.setValue (0.0);
    EXPECT_EQ (partial.getValueText(), "low");
    partial.setValue (0.0625);
    EXPECT_EQ (partial.getQuantumName(), "low");
    // With the names gone, getQuantumName gives the short number with all its digits, 0.0625,
    // although the record is set to one decimal.
    partial.setQuantaNames ({});
    EXPECT_EQ (partial.getQuantumName(), "0.0625x");
}

TEST (ParameterTest, TextsParseTheirLeadingNumber)
{
    // canReadText tells a typed number from text that only reads as 0.
    struct Case { const char* text; double minimum; double value; bool readable; };

    // Reading stops at the first character that cannot continue the number, so a comma ends "1,5"
    // at 1. Text without digits counts as 0 and is then clamped, which still changes the value.
    const Case cases[] = {
        { "1,5",     -10.0, 1.0,   true },
        { "",        -10.0, 0.0,   false },
        { "abc",     -10.0, 0.0,   false },
        { "-",       -10.0, 0.0,   false },
        { "  2.5s",  -10.0, 2.5,   true },
        { "-3",      -10.0, -3.0,  true },
        { ".5",      -10.0, 0.5,   true },
        { "50",      -10.0, 10.0,  true },      // clamped
        { "-50",     -10.0, -10.0, true },
        { "",          1.0, 1.0,   false },     // 0, clamped to the minimum
        { "1e3",     -10.0, 1.0,   true },      // the exponent is no number character
    };

    for (const auto& c : cases)
    {
        // The start value 5.0 is the result of no row, so a text that left the value untouched
        // would fail.
        auto p = makeParameter (c.minimum, 10.0, 0.0, 5.0);
        EXPECT_EQ (p.canReadText (c.text), c.readable) << "'" << c.text << "'";
        p.setValueFromText (c.text);
        EXPECT_EQ (p.getValue(), c.value) << "'" << c.text << "'";
    }

    // A number too long for a double is no change.
    auto p = makeParameter (-10.0, 10.0, 0.0, 5.0);
    // 400 nines overflow to infinity, which setValue ignores. That differs from text with no
    // number, which sets 0.
    EXPECT_FALSE (p.canReadText (juce::String::repeatedString ("9", 400)));
    p.setValueFromText (juce::String::repeatedString ("9", 400));
    EXPECT_EQ (p.getValue(), 5.0);
}

TEST (ParameterTest, NamedQuantaAcceptTheirNamesAndPlainNumbers)
{
    auto rate = makeNamedRate (true);

    rate.setValueFromText ("1/8");
    EXPECT_EQ (rate.getValue(), 0.125);

    // The characters decide the route: a text made only of digits, point and sign is a number even
    // when names exist, while the slash in "1/8" sends it to the names.
    rate.setValueFromText ("0.25");         // only number characters: read as a number
    EXPECT_EQ (rate.getValue(), 0.25);

    EXPECT_TRUE (rate.canReadText ("1/8"));
    EXPECT_FALSE (rate.canReadText ("1/3"));
    rate.setValueFromText ("1/3");          // no such name: unchanged
    EXPECT_EQ (rate.getValue(), 0.25);
    rate.setValueFromText ("1/8 ");         // names match exactly
    EXPECT_EQ (rate.getValue(), 0.25);

    // Not quantised, names are not looked up.
    rate.quantized = false;
    rate.setValueFromText ("1/8");
    // Without the name lookup, "1/8" is read as its leading number, 1, and the slash ends it.
    EXPECT_EQ (rate.getValue(), 1.0);
}

TEST (ParameterTest, NormalisedOffsetIsMinusOneWhenItHasNoNumber)
{
    const auto linear = makeParameter (0.0, 1.0, 0.0, 0.5);
    // On a linear range of width 1 the offset in position equals the offset in value, sign
    // included.
    EXPECT_DOUBLE_EQ (linear.getNormalisedOffset (0.25), 0.25);
    EXPECT_DOUBLE_EQ (linear.getNormalisedOffset (-0.5), -0.5);

    const auto skewed = makeParameter (0.01, 1.0, -2.0, 0.5);
    EXPECT_GT (skewed.getNormalisedOffset (0.1), 0.0);
    // An offset of 5 from 0.5 goes far past the point where the skew -2 curve still has an
    // inverse, so the position would be NaN; -1 is returned in its place.
    EXPECT_EQ (skewed.getNormalisedOffset (5.0), -1.0);
}

TEST (ParameterTest, XmlKeysDropTheSlotPrefix)
{
    struct Case { const char* name; const char* key; };

    // The prefix with the slot number goes and spaces become underscores, so a parameter has the
    // same key in every slot. Digits inside the rest of the name stay, as in LFO1_rate.
    for (const auto& c : { Case { "s1 Loop tempo sync", "Loop_tempo_sync" },
                           Case { "s8 Macro knob 4", "Macro_knob_4" },
                           Case { "s3 Filter cutoff", "Filter_cutoff" },
                           Case { "s2 LFO1 rate", "LFO1_rate" } })
    {
        const Parameter p (c.name, {}, 0.0, 0.0, 1.0, 0.0, 0.0, 0.001);
        EXPECT_EQ (p.getXmlKey(), c.key);
    }
}

TEST (ParameterTest, XmlFormWritesAttributesAndChildrenInOrder)
{
    auto rate = makeNamedRate (false);
    juce::XmlElement element ("sound0");
    // Already present before the record is written, to show that writing appends and keeps what
    // the element held. It takes index 0, so the record's attributes start at 1.
    element.setAttribute ("earlier", 1);
    rate.writeToXml (element);

    ASSERT_EQ (element.getNumAttributes(), 4);
    EXPECT_EQ (element.getAttributeName (1), "Grain_rate");
    EXPECT_EQ (element.getAttributeName (2), "Grain_rate_quantized");
    EXPECT_EQ (element.getAttributeName (3), "Grain_rate_quantaAreNamed");
    EXPECT_EQ (element.getStringAttribute ("Grain_rate_quantized"), "0");
    // The flag is 0 for this unquantised record although it holds names, and the names are still
    // written as a child below.
    EXPECT_EQ (element.getStringAttribute ("Grain_rate_quantaAreNamed"), "0");
    EXPECT_NEAR (element.getDoubleAttribute ("Grain_rate"), rate.getNormalisedValue(), 1.0e-15);

    // The quanta child comes before the names child, and both are written even while the record is
    // not quantised.
    ASSERT_EQ (element.getNumChildElements(), 2);
    const auto* quanta = element.getChildElement (0);
    const auto* names = element.getChildElement (1);
    EXPECT_EQ (quanta->getTagName(), "Grain_rate_quanta");
    EXPECT_EQ (names->getTagName(), "Grain_rate_quantaNames");
    ASSERT_EQ (quanta->getNumAttributes(), 9);
    EXPECT_EQ (quanta->getAttributeName (0), "q0");
    EXPECT_EQ (quanta->getStringAttribute ("q0"), "0.015625");
    EXPECT_EQ (quanta->getStringAttribute ("q8"), "4");
    EXPECT_EQ (names->getStringAttribute ("n4"), "1/4");

    // Numbers carry 20 significant digits.
    auto plain = makeParameter (0.0, 1.0, 0.0, 0.5);
    plain.setQuanta ({ 0.1 }, {});
    juce::XmlElement other ("sound1");
    plain.writeToXml (other);
    EXPECT_EQ (other.getStringAttribute ("Test_value"), "0.5");
    // 0.1 has no exact binary form, and twenty digits show the stored value. Seventeen are enough
    // to restore any double, so a written quantum reads back unchanged. A number that ends early,
    // such as 0.5, gets no padding.
    EXPECT_EQ (other.getChildByName ("Test_value_quanta")->getStringAttribute ("q0"), "0.10000000000000000555");
    EXPECT_EQ (other.getChildByName ("Test_value_quantaNames"), nullptr);
}

TEST (ParameterTest, XmlFormRoundTrips)
{
    auto written = makeNamedRate (true);
    // 0.37 is 0.12 from 1/4 and 0.13 from 1/2, so it snaps to 1/4 by a small margin; the plain
    // 0.37 does not survive writing.
    written.setValue (0.37);
    juce::XmlElement element ("sound0");
    written.writeToXml (element);

    // Through text, as a document on disk would be.
    const auto reparsed = juce::parseXML (element.toString());
    ASSERT_NE (reparsed, nullptr);

    // Starts at another value and without quanta, names or flag, so whatever matches afterwards
    // came from the XML. Range and skew must equal the writer's, since only a position is stored.
    Parameter read ("s3 Grain rate", "s", 1.0, 0.004, 4.0, 0.2, 4.5, 0.001);
    read.readFromXml (*reparsed);

    // The snapped value's position is what is stored.
    EXPECT_NEAR (read.getValue(), 0.25, 1.0e-12);
    EXPECT_TRUE (read.quantized);
    EXPECT_EQ (read.quanta, written.quanta);
    EXPECT_EQ (read.quantaNames, written.quantaNames);
    EXPECT_EQ (read.getValueText(), "1/4");
}

TEST (ParameterTest, XmlReadingFallsBackOnMissingOrBadData)
{
    // Current value 2, minimum 1, default 3 and maximum 5 all differ, so a result tells which
    // fallback was taken. The range is linear: position 0.75 gives 1 + 4 * 0.75 = 4.
    const Parameter level ("s1 Level", {}, 2.0, 1.0, 5.0, 3.0, 0.0, 0.001);

    struct Case { const char* attribute; double value; };

    // Unlike typed text, an attribute may carry an exponent: " 2.5e-1" is position 0.25, which
    // gives 2. An exponent too large for a double counts as infinite and lands on the maximum.
    for (const auto& c : { Case { nullptr, 3.0 },       // absent: the default
                           Case { "abc", 1.0 },          // no number: position 0, the minimum
                           Case { "nan", 3.0 },          // not a number: the default
                           Case { "inf", 5.0 },          // infinite: that end of the range
                           Case { "1e999", 5.0 },
                           Case { "-inf", 1.0 },
                           Case { "0.75", 4.0 },
                           Case { " 2.5e-1", 2.0 },
                           Case { "7", 5.0 } })          // clamped to the knob's travel
    {
        juce::XmlElement element ("sound0");

        if (c.attribute != nullptr)
            element.setAttribute ("Level", c.attribute);

        // Each case starts from a fresh copy, so no value carries over from the case before.
        auto p = level;
        p.readFromXml (element);
        EXPECT_EQ (p.getValue(), c.value) << (c.attribute != nullptr ? c.attribute : "absent");
    }

    // The default lies below the minimum for the units parameters: it is clamped too.
    juce::XmlElement empty ("sound0");
    Parameter units ("s1 Rnd1 units", {}, 1.0, 0.0625, 16.0, 0.0, 0.0, 0.001);
    units.readFromXml (empty);
    EXPECT_EQ (units.getValue(), 0.0625);
}

TEST (ParameterTest, XmlReadingOfFlagsAndQuantaLists)
{
    // The tags differ in case from the written form, the attributes are out of order and the flag
    // has a leading space; all of it must still be read. Quanta and names are paired by number, so
    // q1 = 0.5 belongs to n1 = "half".
    const auto element = juce::parseXML (
        "<sound0 Grain_rate=\"0.5\" Grain_rate_quantized=\" yes\">"
        "<GRAIN_RATE_QUANTA q0=\"2\" q1=\"0.5\" q3=\"nan\" q2=\"1\"/>"
        "<grain_rate_quantanames n1=\"half\" n0=\"two\" n2=\"one\" n3=\"none\"/>"
        "</sound0>");
    ASSERT_NE (element, nullptr);

    auto p = makeNamedRate (false);
    p.readFromXml (*element);

    // Sorted for snapping, each name moving with its quantum; the NaN goes with its name.
    EXPECT_TRUE (p.quantized);
    EXPECT_EQ (p.quanta, (std::vector<double> { 0.5, 1.0, 2.0 }));
    EXPECT_EQ (p.quantaNames, (std::vector<juce::String> { "half", "one", "two" }));

    // Position 0.5 of the grain rate's travel is about 0.39 s: the nearest quantum is 0.5.
    EXPECT_EQ (p.getSnappedValue(), 0.5);
    EXPECT_EQ (p.getValueText(), "half");

    // Missing flag: kept; missing children: lists emptied; a gap in the q attributes reads 1.0.
    const auto sparse = juce::parseXML ("<sound0><Grain_rate_quanta q0=\"0.25\" q2=\"4\"/></sound0>");
    ASSERT_NE (sparse, nullptr);
    // Two attributes mean two entries, read as q0 and q1. The missing q1 becomes 1.0, and q2 is
    // not reached, so its 4 does not appear.
    p.readFromXml (*sparse);
    EXPECT_TRUE (p.quantized);
    EXPECT_EQ (p.quanta, (std::vector<double> { 0.25, 1.0 }));
    EXPECT_TRUE (p.quantaNames.empty());

    for (const auto& flag : { "1", "true", "T", "Y" })
    {
        juce::XmlElement e ("sound0");
        e.setAttribute ("Grain_rate_quantized", flag);
        // Reset before each reading, because a flag left on by the previous text would hide one
        // that is not recognised.
        p.quantized = false;
        p.readFromXml (e);
        EXPECT_TRUE (p.quantized) << flag;
    }

    juce::XmlElement off ("sound0");
    off.setAttribute ("Grain_rate_quantized", "no");
    // The last loop pass left the flag on, so the false result must come from the "no" attribute.
    p.readFromXml (off);
    EXPECT_FALSE (p.quantized);
}
