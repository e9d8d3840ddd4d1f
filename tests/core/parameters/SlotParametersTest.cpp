/*
 * Exercises one slot's 85 parameter records and its four lists of 32 steps, together with the
 * queues through which changes leave the slot. A setter edits the record, then may push a change
 * for the audio side and, while the editor is open, a display for the GUI. The tests call setters,
 * drain the queues and compare what arrived with what the getters return. Draining empties a
 * queue, so the order of drains decides which calls a later count covers. The last tests take
 * steps and records through XML and into another slot.
 */
#include <gtest/gtest.h>

#include "parameters/SlotParameters.h"

#include <cmath>
#include <limits>
#include <set>

namespace
{
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

    class SlotParametersTest : public ::testing::Test
    {
    protected:
        // Pops until the queue reports empty, so the result holds the records pushed since the
        // previous drain, oldest first. Both slots feed the same queues, so records from either
        // can appear.
        template <typename Record>
        static std::vector<Record> drain (LockedRingFifo<Record>& fifo)
        {
            std::vector<Record> records;
            Record record;

            while (fifo.pop (record))
                records.push_back (record);

            return records;
        }

        std::vector<ParameterChange> drainValues()       { return drain (parameterQueues.parameterChanges); }
        std::vector<QuantaChange> drainQuanta()          { return drain (parameterQueues.quantaChanges); }
        std::vector<StepChange> drainSteps()             { return drain (parameterQueues.stepChanges); }
        std::vector<ParameterDisplay> drainDisplays()    { return drain (displayQueues.parameterDisplays); }
        std::vector<StepListAddress> drainStepLists()    { return drain (displayQueues.stepLists); }

        // Displays are posted only while this flag is set, and a new DisplayQueues starts with it
        // clear. Tests that expect displays must call this first.
        void openEditor()    { displayQueues.editorOpen = 1; }

        // The queues are declared before the slots because the slots are constructed with them;
        // reverse destruction also makes the queues outlive both slots.
        ParameterQueues parameterQueues;
        DisplayQueues displayQueues;
        SlotParameters slot0 { 0, parameterQueues, displayQueues };
        SlotParameters slot7 { 7, parameterQueues, displayQueues };
    };
}

TEST_F (SlotParametersTest, FreshSlotReadsItsTable)
{
    EXPECT_EQ (slot0.getValueText (2), "0.200s");
    EXPECT_EQ (slot0.getValueText (6), "17000Hz");
    EXPECT_EQ (slot0.getValueText (14), "1.0");
    EXPECT_EQ (slot0.getValueText (50), "1 grns");
    EXPECT_EQ (slot0.getValueText (34), "0.0");

    const auto shape = slot0.getParameterCopy (34);
    EXPECT_TRUE (shape.quantized);
    EXPECT_EQ (shape.quanta, (std::vector<double> { 0.0, 1.0, 2.0, 3.0, 4.0 }));

    // Slot indices count from 0 but the name prefix counts from 1, so slot 0 shows "s1" and slot 7
    // shows "s8".
    EXPECT_EQ (slot0.getName (0), "s1 Position");
    EXPECT_EQ (slot0.getName (35), "s1 LFO1 rate");
    EXPECT_EQ (slot0.getName (48), "s1 Rnd1 impulse or Hold");
    EXPECT_EQ (slot7.getName (81), "s8 Macro knob 4");
    EXPECT_EQ (slot7.getParameterCopy (81).getXmlKey(), "Macro_knob_4");
    EXPECT_EQ (slot7.getName (84), "s8 Loop tempo sync");
    EXPECT_EQ (slot7.getSlot(), 7);

    // Gain starts at 1 but defaults to 0; Position starts at 0 and defaults to 0.5.
    EXPECT_EQ (slot0.getParameterCopy (14).defaultValue, 0.0);
    EXPECT_EQ (slot0.getParameterCopy (0).defaultValue, 0.5);

    // Nothing is pushed at construction: the sound starts from the same table.
    EXPECT_TRUE (drainValues().empty());
    EXPECT_TRUE (drainQuanta().empty());
    EXPECT_TRUE (drainSteps().empty());
}

TEST_F (SlotParametersTest, EveryNameHasItsPrefixAndAUniqueKey)
{
    std::set<juce::String> keys;

    for (int number = 0; number < SlotParameters::numParameters; ++number)
    {
        const auto name = slot7.getName (number);
        const auto key = slot7.getParameterCopy (number).getXmlKey();

        EXPECT_TRUE (name.startsWith ("s8 ")) << name;
        // The key is the name without its three-character prefix and with underscores for spaces.
        // Leaving the slot out of the key lets a record written by one slot be read by another.
        EXPECT_EQ (key, name.substring (3).replaceCharacter (' ', '_')) << name;
        // All records of a slot are written as attributes of one element, so two equal keys would
        // overwrite each other. The insert reports false for a duplicate.
        EXPECT_TRUE (keys.insert (key).second) << key;
    }
}

TEST_F (SlotParametersTest, TempoAndSwitchQuantaFollowTheTable)
{
    const auto grainRate = slot0.getParameterCopy (2);
    // A parameter can carry a list of quanta while its quantized flag is off; the list then waits
    // until quantising is switched on.
    EXPECT_FALSE (grainRate.quantized);
    ASSERT_EQ (grainRate.quanta.size(), 9u);
    EXPECT_EQ (grainRate.quanta.front(), 1.0 / 64.0);
    EXPECT_EQ (grainRate.quanta.back(), 4.0);
    EXPECT_EQ (grainRate.quantaNames[0], "1/64");
    EXPECT_EQ (grainRate.quantaNames[8], "4");

    for (int number : { 35, 41 })
    {
        const auto rate = slot0.getParameterCopy (number);
        EXPECT_FALSE (rate.quantized);
        ASSERT_EQ (rate.quanta.size(), 36u);
        ASSERT_EQ (rate.quantaNames.size(), 36u);
        EXPECT_TRUE (std::is_sorted (rate.quanta.begin(), rate.quanta.end()));
        EXPECT_EQ (rate.quantaNames[0], "64t");      // per-beat naming
        EXPECT_EQ (rate.quanta.back(), 48.0);
    }

    // Eight switches belong to the modulators (38 to 55) and eight to the sequencers (59 to 75).
    // Each is a quantized parameter with just the two values 0 and 1.
    for (int number : { 38, 39, 44, 45, 48, 49, 54, 55, 59, 60, 64, 65, 69, 70, 74, 75 })
    {
        const auto p = slot0.getParameterCopy (number);
        EXPECT_TRUE (p.quantized) << number;
        EXPECT_EQ (p.quanta, (std::vector<double> { 0.0, 1.0 })) << number;
    }

    // The units quanta lie partly below the range: a unit chosen by text snaps to 0, is stored
    // as the range's minimum (never below it) and snaps to 0 again when it is read back.
    auto units = slot0.getParameterCopy (51);
    units.setValueFromText ("0");
    EXPECT_EQ (units.getSnappedValue(), 0.0);

    juce::XmlElement element ("sound0");
    units.writeToXml (element);
    EXPECT_EQ (element.getStringAttribute ("Rnd1_units"), "0");

    // Moves the value away from the minimum first, so the final 0 must come from the XML and not
    // from the earlier text entry.
    units.setValue (16.0);
    units.readFromXml (element);
    EXPECT_EQ (units.getSnappedValue(), 0.0);

    EXPECT_EQ (slot0.getParameterCopy (3).quantizedLabel, "x");
    EXPECT_TRUE (slot0.getParameterCopy (3).quanta.empty());
}

TEST_F (SlotParametersTest, GroupHelpersCoverTheirNumbers)
{
    struct Case { int number; bool grainEnv, voiceEnv, macro; };

    // Each group is probed at its first and last number and at the neighbours outside: grain
    // envelope 15 to 18, voice envelope 19 to 23, macros 78 to 81.
    for (const auto& c : { Case { 14, false, false, false }, Case { 15, true, false, false },
                           Case { 18, true, false, false }, Case { 19, false, true, false },
                           Case { 23, false, true, false }, Case { 24, false, false, false },
                           Case { 77, false, false, false }, Case { 78, false, false, true },
                           Case { 81, false, false, true }, Case { 82, false, false, false } })
    {
        EXPECT_EQ (isGrainEnvParameter (c.number), c.grainEnv) << c.number;
        EXPECT_EQ (isVoiceEnvParameter (c.number), c.voiceEnv) << c.number;
        EXPECT_EQ (isMacroParameter (c.number), c.macro) << c.number;
    }
}

TEST_F (SlotParametersTest, NormalisedSetsPushTheSnappedValue)
{
    // Parameter 14 runs linearly from 0 to 4, so the knob's midpoint is 2.0.
    slot7.setNormalisedValue (14, 0.5);
    EXPECT_EQ (slot7.getParameterCopy (14).getValue(), 2.0);

    // The record keeps the raw 0.6 while the audio side receives the snapped value, 1.0. Reading
    // the knob position back therefore returns where it was put, not where it snapped.
    slot7.setNormalisedValue (38, 0.6);
    EXPECT_DOUBLE_EQ (slot7.getParameterCopy (38).getValue(), 0.6);
    EXPECT_DOUBLE_EQ (slot7.getNormalisedValue (38), 0.6);

    const auto values = drainValues();
    ASSERT_EQ (values.size(), 2u);
    EXPECT_EQ (values[0].value, 2.0);
    EXPECT_EQ (values[0].parameter, 14u);
    EXPECT_EQ (values[0].slot, 7);
    EXPECT_EQ (values[0].quantized, 0);
    EXPECT_EQ (values[1].value, 1.0);
    EXPECT_EQ (values[1].parameter, 38u);
    EXPECT_EQ (values[1].quantized, 1);

    // With the editor closed nothing is posted.
    EXPECT_TRUE (drainDisplays().empty());
}

TEST_F (SlotParametersTest, DisplaysCarryTextSnappedValueAndUnsnappedPosition)
{
    openEditor();
    slot0.setNormalisedValue (38, 0.6);

    auto displays = drainDisplays();
    ASSERT_EQ (displays.size(), 1u);
    EXPECT_EQ (displays[0].text, "1.0");
    EXPECT_EQ (displays[0].value, 1.0);
    EXPECT_DOUBLE_EQ (displays[0].normalised, 0.6);
    EXPECT_EQ (displays[0].parameter, 38);
    EXPECT_EQ (displays[0].slot, 0);

    // Which setters post: typed values and unposted plain values do not.
    slot0.setValueFromText (14, "3");
    slot0.setPlainValue (14, 2.5, false);
    EXPECT_TRUE (drainDisplays().empty());
    // Three values were pushed: the switch, the typed 3 and the unposted 2.5. Leaving out the
    // display does not leave out the audio change. The drain also clears the queue for the count
    // of two below.
    EXPECT_EQ (drainValues().size(), 3u);

    // 9.0 lies above the maximum of 4 and is clamped, so the posted text reads "4.0".
    slot0.setPlainValue (14, 9.0, true);
    // Grain rate still holds its initial 0.2, which is nearer to 0.25 than to 0.125. It snaps to
    // 0.25, whose quantum name is "1/4".
    slot0.setQuantized (2, true);
    displays = drainDisplays();
    ASSERT_EQ (displays.size(), 2u);
    EXPECT_EQ (displays[0].text, "4.0");
    EXPECT_EQ (displays[1].text, "1/4");

    // Quantising Grain rate pushes its snapped value with the flag set.
    const auto values = drainValues();
    ASSERT_EQ (values.size(), 2u);
    EXPECT_EQ (values[1].value, 0.25);
    EXPECT_EQ (values[1].quantized, 1);
}

TEST_F (SlotParametersTest, SetQuantaAlwaysQueuesTheSortedList)
{
    openEditor();
    // The list is given out of order on purpose: both the stored copy and the queued one must come
    // out ascending. Parameter 3 is not quantized at this point, yet the list is queued, without a
    // value or a display.
    slot0.setQuanta (3, { 2.0, 0.5, 1.0 }, "x");

    const auto quanta = drainQuanta();
    ASSERT_EQ (quanta.size(), 1u);
    EXPECT_EQ (quanta[0].quanta, (std::vector<double> { 0.5, 1.0, 2.0 }));
    EXPECT_EQ (quanta[0].parameter, 3);
    EXPECT_EQ (quanta[0].slot, 0);
    EXPECT_EQ (slot0.getParameterCopy (3).quanta, quanta[0].quanta);
    EXPECT_TRUE (drainDisplays().empty());
    EXPECT_TRUE (drainValues().empty());

    // Unquantised records' lists reach the audio side only when forced.
    slot0.pushQuantaToAudio (3, false);
    EXPECT_TRUE (drainQuanta().empty());
    slot0.pushQuantaToAudio (3, true);
    EXPECT_EQ (drainQuanta().size(), 1u);
}

TEST_F (SlotParametersTest, ResetRestoresTheTableAndPushesEverything)
{
    slot0.setPlainValue (6, 500.0, false);
    slot0.setQuantized (35, true);
    slot0.setStep (1, 3, { 0.1f, 0.2f, true });
    // Removes what the setup pushed, so the counts below belong to reset alone. The quanta queue
    // is not drained, so its count of 20 also requires that switching on quantising for 35 queued
    // no list.
    drainValues();
    drainSteps();

    slot0.reset();

    EXPECT_EQ (slot0.getValueText (6), "17000Hz");
    EXPECT_FALSE (slot0.getParameterCopy (35).quantized);
    EXPECT_EQ (slot0.getStep (1, 3).hi, 1.0f);

    const auto values = drainValues();
    ASSERT_EQ (values.size(), 85u);

    // Values arrive in parameter order, so the index in the queue equals the parameter number.
    for (int number = 0; number < 85; ++number)
        EXPECT_EQ (values[(size_t) number].parameter, (juce::uint32) number);

    EXPECT_EQ (values[6].value, 17000.0);

    // Only quantised records with quanta send their lists: 2 x 6 modulator switches and
    // shapes/units, 2 x 4 sequencer switches.
    const auto quanta = drainQuanta();
    EXPECT_EQ (quanta.size(), 20u);

    const auto steps = drainSteps();
    // Four sequencers of 32 steps give 128 records, the first for step 0 of sequencer 0 and the
    // last for step 31 of sequencer 3.
    ASSERT_EQ (steps.size(), 128u);
    EXPECT_EQ (steps[0].sequencer, 0);
    EXPECT_EQ (steps[0].step, 0);
    EXPECT_EQ (steps[127].sequencer, 3);
    EXPECT_EQ (steps[127].step, 31);
    EXPECT_EQ (steps[42].hi, 1.0f);
    EXPECT_EQ (steps[42].lo, 0.25f);
}

TEST_F (SlotParametersTest, PostingToTheEditorNeedsItOpen)
{
    slot0.postAllToGui();
    EXPECT_TRUE (drainDisplays().empty());
    EXPECT_TRUE (drainStepLists().empty());

    openEditor();
    // Setting a step posts nothing to the editor even when it is open: the single address counted
    // below comes from postAllToGui.
    slot0.setStep (2, 5, { 0.75f, 0.125f, true });
    slot0.postAllToGui();

    const auto displays = drainDisplays();
    ASSERT_EQ (displays.size(), 85u);
    EXPECT_EQ (displays[84].parameter, 84);

    const auto addresses = drainStepLists();
    ASSERT_EQ (addresses.size(), 1u);
    // The record carries a pointer to the slot, not the steps. The receiver fetches the lists
    // itself and sees their state at that moment, so the slot must still exist when the record is
    // handled.
    ASSERT_EQ (addresses[0].slotParameters, &slot0);

    const auto lists = addresses[0].slotParameters->getStepLists();
    ASSERT_EQ (lists.size(), 4u);
    EXPECT_EQ (lists[2][5].hi, 0.75f);
    EXPECT_TRUE (lists[2][5].isRndRange);

    // Both ends are included: 15, 16 and 17 give three displays.
    slot0.postDisplayRange (15, 17);
    EXPECT_EQ (drainDisplays().size(), 3u);
}

TEST_F (SlotParametersTest, StepSettersPushTheirStep)
{
    slot7.setStep (3, 31, { 0.5f, 0.25f, false });
    // Changes only the flag but pushes the whole step, so hi arrives as the 0.5 set one line
    // earlier. Sequencer 3, step 31 is the last valid position.
    slot7.setStepIsRndRange (3, 31, true);

    const auto steps = drainSteps();
    ASSERT_EQ (steps.size(), 2u);
    EXPECT_EQ (steps[1].hi, 0.5f);
    EXPECT_EQ (steps[1].slot, 7);
    EXPECT_EQ (steps[1].sequencer, 3);
    EXPECT_EQ (steps[1].step, 31);
    EXPECT_EQ (steps[1].isRndRange, 1);
}

TEST_F (SlotParametersTest, BadNumbersAndValuesChangeNothing)
{
    // Without an open editor the empty display queue checked below would prove nothing, since no
    // setter would post anyway.
    openEditor();

    // Values that are not finite are ignored rather than clamped: parameter 1 keeps its initial
    // 0.5. The calls after these two use parameter, sequencer and step numbers just past either
    // end, such as 85, -1, 4 and 32, and must be dropped without a push.
    slot0.setNormalisedValue (1, notANumber);
    slot0.setPlainValue (1, std::numeric_limits<double>::infinity(), true);
    slot0.setNormalisedValue (85, 0.5);
    slot0.setNormalisedValue (-1, 0.5);
    slot0.setPlainValue (200, 1.0, true);
    slot0.setQuantized (85, true);
    slot0.setQuanta (-3, { 1.0 }, {});
    slot0.setStep (4, 0, {});
    slot0.setStep (0, 32, {});
    slot0.setStep (0, 0, { std::numeric_limits<float>::quiet_NaN(), 0.0f, false });
    slot0.setStepIsRndRange (-1, 0, true);

    EXPECT_EQ (slot0.getParameterCopy (1).getValue(), 0.5);
    EXPECT_EQ (slot0.getStep (0, 0).hi, 1.0f);
    EXPECT_TRUE (drainValues().empty());
    EXPECT_TRUE (drainQuanta().empty());
    EXPECT_TRUE (drainSteps().empty());
    EXPECT_TRUE (drainDisplays().empty());

    // Getters answer a bad number with a neutral result: an empty string, 0.0, or a record
    // carrying the generic name "Parameter".
    EXPECT_EQ (slot0.getValueText (85), "");
    EXPECT_EQ (slot0.getName (-1), "");
    EXPECT_EQ (slot0.getNormalisedValue (85), 0.0);
    EXPECT_EQ (slot0.getParameterCopy (85).getName(), "Parameter");

    // Direct edits cannot leave a value out of range or not finite.
    slot0.changeParameter (14, [] (Parameter& p) { p.value = 99.0; });
    EXPECT_EQ (slot0.getParameterCopy (14).getValue(), 4.0);
    slot0.changeParameter (14, [] (Parameter& p) { p.value = notANumber; p.quantized = true; });
    EXPECT_EQ (slot0.getParameterCopy (14).getValue(), 4.0);
    EXPECT_TRUE (slot0.getParameterCopy (14).quantized);
}

TEST_F (SlotParametersTest, PlainValuesMapToKnobPositions)
{
    // On the range 0 to 4, 1.0 maps to 1/4 and 40 is clamped to the top. For NaN the answer is the
    // current position, again 0.25 because the value starts at 1.
    EXPECT_DOUBLE_EQ (slot0.plainToNormalised (14, 1.0), 0.25);
    EXPECT_DOUBLE_EQ (slot0.plainToNormalised (14, 40.0), 1.0);
    EXPECT_DOUBLE_EQ (slot0.plainToNormalised (14, notANumber), 0.25);     // the current position

    // Converts to a knob position and back; the tolerance leaves room for rounding in the two
    // conversions.
    slot0.setNormalisedValue (6, slot0.plainToNormalised (6, 440.0));
    EXPECT_NEAR (slot0.getParameterCopy (6).getValue(), 440.0, 1.0e-9);
}

//==============================================================================
TEST_F (SlotParametersTest, SeqStepsRoundTripThroughXml)
{
    slot0.setStep (0, 0, { 0.1f, 0.9f, true });
    slot0.setStep (3, 31, { 0.3f, 0.7f, false });

    juce::XmlElement seqSteps ("seqSteps");
    slot0.writeSeqStepsXml (seqSteps);

    ASSERT_EQ (seqSteps.getNumChildElements(), 4);
    EXPECT_EQ (seqSteps.getChildElement (3)->getTagName(), "sequence3");
    ASSERT_EQ (seqSteps.getChildElement (0)->getNumChildElements(), 32);

    const auto* first = seqSteps.getChildElement (0)->getChildElement (0);
    // Each step's tag is its bare number. Standard XML does not allow names to begin with a digit,
    // so reading the text back relies on JUCE's parser accepting them.
    EXPECT_EQ (first->getTagName(), "0");
    // 0.1f is not exactly 0.1; widened to double and written with 20 decimals it gives these
    // digits. That is enough to recover the same float, which is why the comparisons after reading
    // can be exact.
    EXPECT_EQ (first->getStringAttribute ("hi"), "0.10000000149011611938");
    EXPECT_EQ (first->getStringAttribute ("isRndRange"), "1");
    EXPECT_EQ (seqSteps.getChildElement (1)->getChildElement (31)->getStringAttribute ("lo"), "0.25");

    const auto reparsed = juce::parseXML (seqSteps.toString());
    ASSERT_NE (reparsed, nullptr);

    // Reading into the other slot shows that the element holds no slot number and that the values
    // do not come from slot0's own state.
    slot7.readSeqStepsXml (*reparsed);
    const auto lists = slot7.getStepLists();
    EXPECT_EQ (lists[0][0].hi, 0.1f);
    EXPECT_EQ (lists[0][0].lo, 0.9f);
    EXPECT_TRUE (lists[0][0].isRndRange);
    EXPECT_EQ (lists[3][31].hi, 0.3f);
    EXPECT_FALSE (lists[3][31].isRndRange);
    EXPECT_EQ (lists[2][7].lo, 0.25f);
}

TEST_F (SlotParametersTest, SeqStepsReadingRules)
{
    // These two steps act as markers: they hold values unlike any default, so the checks below can
    // tell a step left alone from one that was rewritten.
    slot0.setStep (2, 4, { 0.3f, 0.3f, true });
    slot0.setStep (3, 9, { 0.4f, 0.4f, true });

    const auto document = juce::parseXML (
        "<seqSteps>"
        "<sequence0><5 hi=\"0.5\" lo=\"0.125\" isRndRange=\"1\"/><40 hi=\"0.9\"/></sequence0>"
        "<SEQUENCE2><07 lo=\"0.75\"/><x hi=\"nan\" lo=\"0.5\"/></SEQUENCE2>"
        "<sequence3/>"
        "</seqSteps>");
    ASSERT_NE (document, nullptr);

    slot0.readSeqStepsXml (*document);
    const auto lists = slot0.getStepLists();

    // sequence0: only step 5 changes; 40 lies outside the list.
    EXPECT_EQ (lists[0][5].hi, 0.5f);
    EXPECT_EQ (lists[0][5].lo, 0.125f);
    EXPECT_TRUE (lists[0][5].isRndRange);

    // Untouched steps keep the initial lo of 0.25. A rewritten default step would have 0.5
    // instead, so this value tells the two cases apart.
    for (int step = 0; step < 32; ++step)
    {
        if (step == 5)
            continue;

        EXPECT_EQ (lists[0][(size_t) step].lo, 0.25f) << step;
    }

    // sequence1 is missing: every step becomes {1.0, 0.5, false}.
    for (const auto& step : lists[1])
    {
        EXPECT_EQ (step.hi, 1.0f);
        EXPECT_EQ (step.lo, 0.5f);
        EXPECT_FALSE (step.isRndRange);
    }

    // sequence2, matched ignoring case: "07" is step 7 with hi absent (0); a tag without
    // digits is step 0, whose non-finite hi reads as the default step's.
    EXPECT_EQ (lists[2][7].hi, 0.0f);
    EXPECT_EQ (lists[2][7].lo, 0.75f);
    EXPECT_EQ (lists[2][0].hi, 1.0f);
    EXPECT_EQ (lists[2][0].lo, 0.5f);
    EXPECT_EQ (lists[2][4].hi, 0.3f);

    // sequence3 has no steps: left as it was.
    EXPECT_EQ (lists[3][9].hi, 0.4f);
    EXPECT_TRUE (lists[3][9].isRndRange);

    // Reading pushes nothing by itself: the preset loader pushes everything afterwards.
    drainSteps();
    slot0.readSeqStepsXml (*document);
    EXPECT_TRUE (drainSteps().empty());
}

TEST_F (SlotParametersTest, ParameterRecordsRoundTripThroughTheSlotElement)
{
    slot0.setPlainValue (6, 1234.0, false);
    slot0.setQuantized (35, true);
    slot0.setNormalisedValue (35, 0.5);
    // A custom list replaces the empty one of parameter 3, so the round trip has to carry quanta
    // and label as well as the value.
    slot0.setQuanta (3, { 0.5, 1.0, 2.0 }, "x");
    slot0.setQuantized (3, true);
    slot0.setPlainValue (3, 1.8, false);

    juce::XmlElement sound ("sound0");

    for (int number = 0; number < SlotParameters::numParameters; ++number)
        slot0.getParameterCopy (number).writeToXml (sound);

    const auto reparsed = juce::parseXML (sound.toString());
    ASSERT_NE (reparsed, nullptr);

    // Reading goes through changeParameter because getParameterCopy returns a copy; reading into
    // that would leave slot7 as it was.
    for (int number = 0; number < SlotParameters::numParameters; ++number)
        slot7.changeParameter (number, [&] (Parameter& p) { p.readFromXml (*reparsed); });

    for (int number = 0; number < SlotParameters::numParameters; ++number)
    {
        const auto written = slot0.getParameterCopy (number);
        const auto read = slot7.getParameterCopy (number);

        // The tolerance scales with the parameter's range: 4e-9 for parameter 14 with its range of
        // 4. The snapped values are compared, since those are what a quantized record puts out.
        EXPECT_NEAR (read.getSnappedValue(), written.getSnappedValue(), 1.0e-9 * (written.maximum - written.minimum)) << number;
        EXPECT_EQ (read.quantized, written.quantized) << number;
        EXPECT_EQ (read.quanta, written.quanta) << number;
        EXPECT_EQ (read.quantaNames, written.quantaNames) << number;
        EXPECT_EQ (read.getValueText(), written.getValueText()) << number;
    }

    // 1.8 snaps to 2.0, the nearest of 0.5, 1 and 2, and the label "x" follows the number.
    EXPECT_EQ (slot7.getValueText (3), "2.00x");
}
