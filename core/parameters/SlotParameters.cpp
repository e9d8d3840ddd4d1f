/*
 * Holds one slot's parameter records and sequencer steps and reports changes to the audio side and
 * an open editor through queues. A setter checks its arguments, takes recordLock, changes the
 * record and queues the result before letting go. The audio side receives snapped values, while
 * hosts and knobs see the position of the unsnapped one. A parameter's number is its index in the
 * table laid out by buildParameterTable. The constructor and readSeqStepsXml queue nothing, so
 * pushAllToAudio has to follow them. recordLock is re-entrant, which the nested calls rely on.
 */
#include "parameters/SlotParameters.h"

#include "parameters/NumberText.h"
#include "parameters/TempoSyncLists.h"

#include <algorithm>
#include <cmath>

namespace
{
    constexpr int xmlDigits = 20;

    // A sequence missing from a document resets to these steps (not the construction default).
    const SequencerStep missingSequenceStep { 1.0f, 0.5f, false };

    const juce::XmlElement* findChildIgnoringCase (const juce::XmlElement& element, const juce::String& tag)
    {
        for (auto* child : element.getChildIterator())
            if (child->getTagName().equalsIgnoreCase (tag))
                return child;

        return nullptr;
    }

    // The step index of a step element's tag: its leading digits, 0 when there are none,
    // -1 when the number is too long to be a step.
    int stepIndexOfTag (const juce::String& tag)
    {
        // Leading zeros go first so that the length test counts significant digits only: 007 gives
        // 7 and 1000 gives -1. A plain 0 is trimmed to an empty string, which getIntValue reads as
        // 0.
        const auto digits = tag.initialSectionContainingOnly ("0123456789").trimCharactersAtStart ("0");
        return digits.length() > 3 ? -1 : digits.getIntValue();
    }

    float readStepValue (const juce::XmlElement& element, const char* attribute, float fallback)
    {
        // A missing attribute reads 0 and not the fallback, which stands in only for a value that
        // is not finite. The test follows the narrowing to float, as 1e39 is finite in a double
        // but infinite in a float.
        const auto value = (float) readDoubleAttribute (element, attribute, 0.0);
        return std::isfinite (value) ? value : fallback;
    }
}

SlotParameters::SlotParameters (int slotIndex, ParameterQueues& parameterQueuesToUse, DisplayQueues& displayQueuesToUse)
    : parameterQueues (&parameterQueuesToUse),
      displayQueues (&displayQueuesToUse),
      slot ((juce::uint8) slotIndex)
{
    buildParameterTable();
    initSequencerSteps();
}

//==============================================================================
Parameter& SlotParameters::initRecord (int number, const juce::String& fullName, const juce::String& unitLabel,
                                       double value, double minimum, double maximum, double defaultValue,
                                       double skew, double interval, int decimals)
{
    auto& record = parameters[(size_t) number];
    // init sets decimals to 1 and empties the quanta, so the decimals are stored after it and
    // callers add quanta only to the returned record.
    record.init (fullName, unitLabel, value, minimum, maximum, defaultValue, skew, interval);
    record.decimals = decimals;
    return record;
}

void SlotParameters::buildParameterTable()
{
    // The table gets its full size first, so the references returned by initRecord stay valid
    // while the rows are filled.
    parameters.assign ((size_t) numParameters, Parameter());

    const auto prefix = "s" + juce::String (slot + 1) + " ";

    initRecord (0, prefix + "Position", {}, 0.0, 0.0, 1.0, 0.5, 0.0, 0.001);
    initRecord (1, prefix + "Amp", {}, 0.5, 0.0, 1.0, 0.5, 0.0, 0.001);

    auto& grainRate = initRecord (2, prefix + "Grain rate", "s", 0.2, 0.004, 4.0, 0.2, 4.5, 0.001, 3);
    const auto grainRateValues = buildTempoSyncValues (1.0 / 64.0, 4.0, true, false, false);
    grainRate.setQuanta (grainRateValues, {});
    // The names are built from the list as it came, while setQuanta sorts its own copy, so the
    // pairing by index holds as long as buildTempoSyncValues returns ascending values.
    // Quantisation stays off here, and the value moves freely until setQuantized turns it on.
    grainRate.setQuantaNames (buildTempoSyncNames (grainRateValues, false));

    initRecord (3, prefix + "Pitch ratio", "x", 1.0, 0.25, 16.0, 1.0, 3.0, 0.001, 2).quantizedLabel = "x";
    initRecord (4, prefix + "Reverse probability", "%", 0.0, 0.0, 100.0, 0.0, 0.0, 0.001);
    initRecord (5, prefix + "Pan", {}, 0.0, -1.0, 1.0, 0.0, 0.0, 0.001, 2);
    initRecord (6, prefix + "Filter cutoff", "Hz", 17000.0, 10.0, 20000.0, 20000.0, 5.5, 0.001, 0);
    // The starting value and the default are separate: a new slot begins at 17000, while a
    // document without this entry gives 20000. Skew 5.5 spreads the low end, so the half-way
    // position is about 1211 Hz.
    initRecord (7, prefix + "Filter resonance", {}, 0.01, 0.01, 1.0, 0.01, -2.0, 0.001, 2);
    // A negative skew spreads the upper end instead: the half-way position gives about 0.73.
    initRecord (8, prefix + "Filter stereo offset", {}, 0.0, -1.0, 1.0, 0.0, 0.0, 0.001);
    initRecord (9, prefix + "Channel swap", {}, 0.0, 0.0, 3.0, 0.0, 1.0, 0.001);
    initRecord (10, prefix + "Pitch length compensate", {}, 0.0, -3.0, 3.0, 0.0, 0.0, 0.001);
    initRecord (11, prefix + "Rate length compensate", {}, 0.0, -3.0, 3.0, 0.0, 0.0, 0.001);
    initRecord (12, prefix + "Grain env compensation stage", {}, 0.0, 0.0, 3.0, 0.0, 0.0, 0.001);
    initRecord (13, prefix + "Swing", {}, 0.0, 0.0, 0.9, 0.0, 0.0, 0.001);
    initRecord (14, prefix + "Gain", {}, 1.0, 0.0, 4.0, 0.0, 0.0, 0.001);
    initRecord (15, prefix + "Grain attack time", "s", 0.005, 0.0, 3.0, 0.01, 5.0, 0.001, 2);
    initRecord (16, prefix + "Grain release time", "s", 0.2, 0.0, 3.0, 0.2, 5.0, 0.001, 2);
    initRecord (17, prefix + "Grain sustain time", "s", 0.0, 0.0, 4.0, 0.0, 5.0, 0.001, 2);
    initRecord (18, prefix + "Grain length multiply", "x", 1.0, 0.2, 5.0, 1.0, 0.0, 0.001);

    // Each group starts where the last one ends: five numbers per envelope, six per LFO and random
    // group, five per sequencer, so the macro knobs begin at 73 + 5 = 78. A helper that gains a
    // row means moving every number after it.
    addEnvelopeParameters (19, "Voice", prefix);
    addEnvelopeParameters (24, "Env1", prefix);
    addEnvelopeParameters (29, "Env2", prefix);
    addLfoParameters (34, "LFO1", prefix);
    addLfoParameters (40, "LFO2", prefix);
    addRandomParameters (46, "Rnd1", prefix);
    addRandomParameters (52, "Rnd2", prefix);
    addSequencerParameters (58, "Seq1", prefix);
    addSequencerParameters (63, "Seq2", prefix);
    addSequencerParameters (68, "Seq3", prefix);
    addSequencerParameters (73, "Seq4", prefix);

    for (int knob = 0; knob < 4; ++knob)
        initRecord (78 + knob, prefix + "Macro knob " + juce::String (knob + 1), {}, 0.0, 0.0, 1.0, 0.0, 0.0, 0.001);

    initRecord (82, prefix + "Loop speed", {}, 0.0, -10.0, 10.0, 0.0, 0.0, 0.001);
    initRecord (83, prefix + "Loop amount", "%", 0.0, 0.0, 100.0, 0.0, 0.0, 0.001);
    initRecord (84, prefix + "Loop tempo sync", {}, 0.0, 0.0, 3.0, 0.0, 0.0, 0.001);
}

void SlotParameters::addEnvelopeParameters (int first, const juce::String& group, const juce::String& prefix)
{
    const auto name = prefix + group;

    initRecord (first, name + " attack time", "s", 0.2, 0.0, 10.0, 0.01, 5.0, 0.001);
    initRecord (first + 1, name + " decay time", "s", 0.2, 0.01, 10.0, 0.01, 5.0, 0.001);
    initRecord (first + 2, name + " release time", "s", 0.6, 0.01, 10.0, 0.01, 5.0, 0.001);
    initRecord (first + 3, name + " sustain level", {}, 0.5, 0.0, 1.0, 0.01, 0.0, 0.001);
    initRecord (first + 4, name + " velocity sensitivity", {}, 0.5, 0.0, 1.0, 0.0, 0.0, 0.001);
}

void SlotParameters::addLfoParameters (int first, const juce::String& group, const juce::String& prefix)
{
    const auto name = prefix + group;

    auto& shape = initRecord (first, name + " wave shape", {}, 0.0, 0.0, 4.0, 1.0, 0.0, 0.001);
    shape.setQuanta ({ 0.0, 1.0, 2.0, 3.0, 4.0 }, {});
    // Set on the record directly, since setQuanta leaves the flag alone. A value of 2.5 then snaps
    // up to 3.
    shape.quantized = true;

    // Synced rates count cycles per beat, so their names use per-beat naming.
    auto& rate = initRecord (first + 1, name + " rate", "Hz", 1.0, 0.02, 30.0, 1.0, 5.0, 0.001, 2);
    const auto rateValues = buildTempoSyncValues (1.0 / 64.0, 32.0, true, true, true);
    rate.setQuanta (rateValues, {});
    rate.setQuantaNames (buildTempoSyncNames (rateValues, true));

    initRecord (first + 2, name + " phase", {}, 0.0, 0.0, 1.0, 0.0, 0.0, 0.001, 2);
    initRecord (first + 3, name + " pulsewidth", {}, 0.5, 0.0, 1.0, 0.5, 0.0, 0.001, 2);
    initRecord (first + 4, name + " sync", {}, 0.0, 0.0, 1.0, 0.0, 0.0, 1.0).setSwitchQuanta();
    initRecord (first + 5, name + " randomize phase", {}, 0.0, 0.0, 1.0, 0.0, 0.0, 0.001).setSwitchQuanta();
}

void SlotParameters::addRandomParameters (int first, const juce::String& group, const juce::String& prefix)
{
    const auto name = prefix + group;

    initRecord (first, name + " mean", {}, 0.5, 0.0, 1.0, 0.5, 0.0, 0.001, 2);
    initRecord (first + 1, name + " sigma", {}, 0.85, 0.05, 1.0, 0.25, 0.0, 0.001, 2);
    initRecord (first + 2, name + " impulse or Hold", {}, 0.0, 0.0, 1.0, 0.0, 0.0, 0.001).setSwitchQuanta();
    initRecord (first + 3, name + " multiple Values", {}, 1.0, 0.0, 1.0, 0.0, 0.0, 0.001).setSwitchQuanta();
    // The label starts with a blank because getValueText joins it straight to the number. The
    // default 0 is below the minimum, so a document without this entry gives 1.
    initRecord (first + 4, name + " frequency", " grns", 1.0, 1.0, 16.0, 0.0, 0.0, 0.001, 0);

    // The quanta 0, 1 and 2 are unit choices, not values of the 0.0625-16 range.
    auto& units = initRecord (first + 5, name + " units", {}, 1.0, 0.0625, 16.0, 0.0, 0.0, 0.001);
    // Setting 0 stores 0.0625, which still snaps to the quantum 0. The position written to a
    // document is that of 0.0625 as well, so the choice survives a round trip.
    units.setQuanta ({ 0.0, 1.0, 2.0 }, {});
    units.quantized = true;
}

void SlotParameters::addSequencerParameters (int first, const juce::String& group, const juce::String& prefix)
{
    const auto name = prefix + group;

    // The interval of 1 does not round anything: with no quanta, a value of 7.4 is stored and
    // queued as 7.4.
    initRecord (first, name + " steps", {}, 32.0, 1.0, 32.0, 32.0, 0.0, 1.0);
    initRecord (first + 1, name + " step by grain", {}, 1.0, 0.0, 1.0, 1.0, 0.0, 1.0).setSwitchQuanta();
    initRecord (first + 2, name + " tempo sync", {}, 0.0, 0.0, 1.0, 0.0, 0.0, 1.0).setSwitchQuanta();
    initRecord (first + 3, name + " grains per step", {}, 1.0, 1.0, 32.0, 1.0, 0.0, 1.0);
    initRecord (first + 4, name + " time per step", {}, 0.25, 0.0625, 32.0, 1.0, 0.0, 0.001);
}

void SlotParameters::initSequencerSteps()
{
    stepLists.assign ((size_t) numSequencers, StepList ((size_t) numSteps, SequencerStep()));
}

//==============================================================================
void SlotParameters::reset()
{
    // One lock spans the rebuild and the push, so another thread can neither read a half-built
    // table through the getters nor slip a change in between.
    const juce::ScopedLock sl (recordLock);
    buildParameterTable();
    initSequencerSteps();
    pushAllToAudio();
}

void SlotParameters::pushAllToAudio()
{
    const juce::ScopedLock sl (recordLock);

    for (int number = 0; number < numParameters; ++number)
    {
        pushValueToAudio (number);
        // Without force, only a parameter with active quanta sends its list; for the others the
        // value queued just before already carries a quantized flag of 0.
        pushQuantaToAudio (number, false);
    }

    for (int sequencer = 0; sequencer < numSequencers; ++sequencer)
        for (int step = 0; step < numSteps; ++step)
            pushStepToAudio (sequencer, step);
}

void SlotParameters::postAllToGui()
{
    postDisplayRange (0, numParameters - 1);
    postStepsToGui();
}

//==============================================================================
// Each setter pushes while it still holds the slot's lock, so two threads changing the same
// parameter queue their values in the order the record took them.

void SlotParameters::setNormalisedValue (int number, double position)
{
    // Parameter would ignore such a position by itself, but the push below would still queue the
    // unchanged value.
    if (! isValidNumber (number) || ! std::isfinite (position))
        return;

    const juce::ScopedLock sl (recordLock);
    parameters[(size_t) number].setFromNormalised (position);
    pushValueToAudio (number);
    postDisplay (number);
}

void SlotParameters::setPlainValue (int number, double value, bool post)
{
    if (! isValidNumber (number) || ! std::isfinite (value))
        return;

    const juce::ScopedLock sl (recordLock);
    parameters[(size_t) number].setValue (value);
    pushValueToAudio (number);

    if (post)
        postDisplay (number);
}

void SlotParameters::setValueFromText (int number, const juce::String& text)
{
    if (! isValidNumber (number))
        return;

    const juce::ScopedLock sl (recordLock);
    // Text that matches no quantum name leaves the record as it was, and the old value is queued
    // again. No display is posted here, unlike in setNormalisedValue.
    parameters[(size_t) number].setValueFromText (text);
    pushValueToAudio (number);
}

void SlotParameters::setQuantized (int number, bool shouldBeQuantized)
{
    if (! isValidNumber (number))
        return;

    const juce::ScopedLock sl (recordLock);
    // The stored value is untouched and only its snapped reading changes: a wave shape of 2.4 is
    // queued as 2 while quantised and as 2.4 once that is off.
    parameters[(size_t) number].quantized = shouldBeQuantized;
    pushValueToAudio (number);
    postDisplay (number);
}

void SlotParameters::setQuanta (int number, std::vector<double> quanta, const juce::String& quantizedLabel)
{
    if (! isValidNumber (number))
        return;

    const juce::ScopedLock sl (recordLock);
    parameters[(size_t) number].setQuanta (std::move (quanta), quantizedLabel);
    // Forced, so the list goes out even while quantisation is off, when pushQuantaToAudio would
    // otherwise skip it.
    pushQuantaToAudio (number, true);
}

void SlotParameters::setStep (int sequencer, int step, SequencerStep newStep)
{
    if (! isValidStep (sequencer, step) || ! std::isfinite (newStep.hi) || ! std::isfinite (newStep.lo))
        return;

    const juce::ScopedLock sl (recordLock);
    stepLists[(size_t) sequencer][(size_t) step] = newStep;
    pushStepToAudio (sequencer, step);
}

void SlotParameters::setStepIsRndRange (int sequencer, int step, bool isRndRange)
{
    if (! isValidStep (sequencer, step))
        return;

    const juce::ScopedLock sl (recordLock);
    // Changing the flag in place keeps hi and lo from a concurrent setStep, which a caller's own
    // read and write back could overwrite.
    stepLists[(size_t) sequencer][(size_t) step].isRndRange = isRndRange;
    pushStepToAudio (sequencer, step);
}

//==============================================================================
void SlotParameters::pushValueToAudio (int number)
{
    if (! isValidNumber (number))
        return;

    const juce::ScopedLock sl (recordLock);
    const auto& record = parameters[(size_t) number];

    ParameterChange change;
    change.value = record.getSnappedValue();
    change.parameter = (juce::uint32) number;
    change.slot = slot;
    // Follows hasActiveQuanta and not the bare flag, so a quantised parameter with an empty list
    // counts as unquantised.
    change.quantized = record.hasActiveQuanta() ? 1 : 0;
    parameterQueues->parameterChanges.push (change);
}

void SlotParameters::pushQuantaToAudio (int number, bool force)
{
    if (! isValidNumber (number))
        return;

    const juce::ScopedLock sl (recordLock);
    const auto& record = parameters[(size_t) number];

    if (! force && ! record.hasActiveQuanta())
        return;

    QuantaChange change;
    change.quanta = record.quanta;
    change.parameter = number;
    change.slot = slot;
    parameterQueues->quantaChanges.push (change);
}

void SlotParameters::pushStepToAudio (int sequencer, int step)
{
    if (! isValidStep (sequencer, step))
        return;

    const juce::ScopedLock sl (recordLock);
    const auto& source = stepLists[(size_t) sequencer][(size_t) step];

    StepChange change;
    change.hi = source.hi;
    change.lo = source.lo;
    change.slot = slot;
    change.sequencer = (juce::uint8) sequencer;
    change.step = (juce::uint8) step;
    change.isRndRange = source.isRndRange ? 1 : 0;
    parameterQueues->stepChanges.push (change);
}

bool SlotParameters::isEditorOpen() const noexcept
{
    return displayQueues->editorOpen.load() != 0;
}

void SlotParameters::postDisplay (int number)
{
    // With no editor open nothing is formatted or queued, so an editor that opens later needs
    // postAllToGui to fill its display.
    if (! isValidNumber (number) || ! isEditorOpen())
        return;

    const juce::ScopedLock sl (recordLock);
    const auto& record = parameters[(size_t) number];

    ParameterDisplay display;
    display.text = record.getValueText();
    display.value = record.getSnappedValue();
    // Text and value are snapped but the position is not: a wave shape of 2.4 reads as 2 while its
    // knob stands at 0.6.
    display.normalised = record.getValuePosition();
    display.parameter = number;
    display.slot = slot;
    displayQueues->parameterDisplays.push (display);
}

void SlotParameters::postDisplayRange (int first, int last)
{
    for (int number = first; number <= last; ++number)
        postDisplay (number);
}

void SlotParameters::postStepsToGui()
{
    // The entry carries this slot's address and not the steps, so the slot has to outlive it, and
    // a reader sees the steps as they are when it fetches them.
    if (isEditorOpen())
        displayQueues->stepLists.push ({ this });
}

//==============================================================================
juce::String SlotParameters::getName (int number) const
{
    if (! isValidNumber (number))
        return {};

    const juce::ScopedLock sl (recordLock);
    return parameters[(size_t) number].getName();
}

juce::String SlotParameters::getValueText (int number) const
{
    if (! isValidNumber (number))
        return {};

    const juce::ScopedLock sl (recordLock);
    return parameters[(size_t) number].getValueText();
}

double SlotParameters::getNormalisedValue (int number) const
{
    if (! isValidNumber (number))
        return 0.0;

    const juce::ScopedLock sl (recordLock);
    // This is the unsnapped position that hosts work with; Parameter::getNormalisedValue, despite
    // the shared name, gives the snapped one for documents.
    return parameters[(size_t) number].getValuePosition();
}

double SlotParameters::plainToNormalised (int number, double plainValue) const
{
    if (! isValidNumber (number))
        return 0.0;

    const juce::ScopedLock sl (recordLock);
    // Works on a copy so that the record keeps its value. The copy brings the remembered position
    // along, so the current plain value returns its exact position; a value that is not finite is
    // ignored and also gives the current position.
    auto record = parameters[(size_t) number];
    record.setValue (plainValue);
    return record.getValuePosition();
}

Parameter SlotParameters::getParameterCopy (int number) const
{
    if (! isValidNumber (number))
        return {};

    const juce::ScopedLock sl (recordLock);
    return parameters[(size_t) number];
}

SequencerStep SlotParameters::getStep (int sequencer, int step) const
{
    if (! isValidStep (sequencer, step))
        return {};

    const juce::ScopedLock sl (recordLock);
    return stepLists[(size_t) sequencer][(size_t) step];
}

std::vector<SlotParameters::StepList> SlotParameters::getStepLists() const
{
    const juce::ScopedLock sl (recordLock);
    return stepLists;
}

//==============================================================================
void SlotParameters::writeSeqStepsXml (juce::XmlElement& element) const
{
    const juce::ScopedLock sl (recordLock);

    for (int sequencer = 0; sequencer < numSequencers; ++sequencer)
    {
        auto* sequence = element.createNewChildElement ("sequence" + juce::String (sequencer));

        for (int step = 0; step < numSteps; ++step)
        {
            const auto& source = stepLists[(size_t) sequencer][(size_t) step];
            auto* stepElement = sequence->createNewChildElement (juce::String (step));
            // Twenty digits are enough to bring back the same float: 0.1f is written as
            // 0.10000000149011611938.
            stepElement->setAttribute ("hi", formatSignificantDigits ((double) source.hi, xmlDigits));
            stepElement->setAttribute ("lo", formatSignificantDigits ((double) source.lo, xmlDigits));
            stepElement->setAttribute ("isRndRange", source.isRndRange ? 1 : 0);
        }
    }
}

void SlotParameters::readSeqStepsXml (const juce::XmlElement& element)
{
    // Gaps are filled differently by level: a missing sequence resets its steps to
    // missingSequenceStep, a missing step keeps its present value, and a missing hi or lo reads 0.
    const juce::ScopedLock sl (recordLock);
    const SequencerStep defaultStep;

    for (int sequencer = 0; sequencer < numSequencers; ++sequencer)
    {
        auto& steps = stepLists[(size_t) sequencer];
        const auto* sequence = findChildIgnoringCase (element, "sequence" + juce::String (sequencer));

        if (sequence == nullptr)
        {
            std::fill (steps.begin(), steps.end(), missingSequenceStep);
            continue;
        }

        for (auto* stepElement : sequence->getChildIterator())
        {
            // A text element has an empty tag, which stepIndexOfTag would read as step 0.
            if (stepElement->isTextElement())
                continue;

            const auto step = stepIndexOfTag (stepElement->getTagName());

            if (! isValidStep (sequencer, step))
                continue;

            auto& target = steps[(size_t) step];
            target.hi = readStepValue (*stepElement, "hi", defaultStep.hi);
            target.lo = readStepValue (*stepElement, "lo", defaultStep.lo);
            target.isRndRange = stepElement->getBoolAttribute ("isRndRange", false);
        }
    }
}
