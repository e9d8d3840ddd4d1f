#pragma once

#include <juce_core/juce_core.h>

#include "parameters/Parameter.h"
#include "queues/ThreadQueues.h"

#include <vector>

/** One step of a step sequencer. */
struct SequencerStep
{
    float hi = 1.0f;
    float lo = 0.25f;
    bool isRndRange = false;
};

inline bool isGrainEnvParameter (int number) noexcept    { return number >= 15 && number <= 18; }
inline bool isVoiceEnvParameter (int number) noexcept    { return number >= 19 && number <= 23; }
inline bool isMacroParameter (int number) noexcept       { return number >= 78 && number <= 81; }

/** One sound slot's 85 parameters and four step lists, as the non-audio threads see them.

    Every value change ends in one of the setters, which updates the record, pushes the new
    value to the audio thread and, while an editor is open, posts its display. The message
    thread, host parameter calls and the preset load thread all read and write the records, so
    each slot guards them with its own lock; the audio thread never comes here and only sees
    what was pushed. Numbers outside 0-84 (or steps outside their lists) change nothing and
    read as empty; a value that is not finite is no change.
*/
class SlotParameters
{
public:
    static constexpr int numParameters = 85;
    static constexpr int numSequencers = 4;
    static constexpr int numSteps = 32;

    using StepList = std::vector<SequencerStep>;

    SlotParameters (int slot, ParameterQueues& parameterQueues, DisplayQueues& displayQueues);

    static bool isValidNumber (int number) noexcept     { return number >= 0 && number < numParameters; }
    static bool isValidStep (int sequencer, int step) noexcept
    {
        return sequencer >= 0 && sequencer < numSequencers && step >= 0 && step < numSteps;
    }

    int getSlot() const noexcept                        { return slot; }

    /** Back to the table's values and default steps, then everything pushed to the audio side. */
    void reset();
    void pushAllToAudio();
    void postAllToGui();

    //==============================================================================
    void setNormalisedValue (int number, double position);
    void setPlainValue (int number, double value, bool post);
    void setValueFromText (int number, const juce::String& text);
    void setQuantized (int number, bool shouldBeQuantized);

    /** Replaces the quanta and always queues the sorted list for the audio thread. */
    void setQuanta (int number, std::vector<double> quanta, const juce::String& quantizedLabel);

    void setStep (int sequencer, int step, SequencerStep newStep);
    void setStepIsRndRange (int sequencer, int step, bool isRndRange);

    void pushValueToAudio (int number);
    void pushQuantaToAudio (int number, bool force);
    void pushStepToAudio (int sequencer, int step);
    void postDisplay (int number);
    void postDisplayRange (int first, int last);
    void postStepsToGui();

    //==============================================================================
    juce::String getName (int number) const;
    juce::String getValueText (int number) const;

    /** The knob position of the stored, unsnapped value. */
    double getNormalisedValue (int number) const;

    /** The knob position of a plain value clamped to the range; the current position when
        the value is not finite.
    */
    double plainToNormalised (int number, double plainValue) const;

    /** A copy of the record, taken under the slot's lock; a default record for a bad number. */
    Parameter getParameterCopy (int number) const;

    /** Runs change (Parameter&) on the record under the slot's lock, for callers that edit
        fields directly (quantisation, quanta names, reading a document). Nothing is pushed or
        posted; a value left outside the range is clamped, one that is not finite is undone.
    */
    template <typename Change>
    void changeParameter (int number, Change&& change)
    {
        if (! isValidNumber (number))
            return;

        const juce::ScopedLock sl (recordLock);
        auto& record = parameters[(size_t) number];
        const auto previousValue = record.value;

        change (record);

        const auto wantedValue = record.value;
        record.value = previousValue;
        record.setValue (wantedValue);
    }

    SequencerStep getStep (int sequencer, int step) const;

    /** A copy of the four step lists, taken under the slot's lock. */
    std::vector<StepList> getStepLists() const;

    //==============================================================================
    void writeSeqStepsXml (juce::XmlElement& element) const;

    /** A missing sequence resets its list to {1.0, 0.5, false}; a sequence without steps
        leaves it as it is; only the steps present change, and indices outside 0-31 are
        skipped. A step value that is not finite reads as the default step's.
    */
    void readSeqStepsXml (const juce::XmlElement& element);

private:
    void buildParameterTable();
    void initSequencerSteps();
    void addEnvelopeParameters (int first, const juce::String& group, const juce::String& prefix);
    void addLfoParameters (int first, const juce::String& group, const juce::String& prefix);
    void addRandomParameters (int first, const juce::String& group, const juce::String& prefix);
    void addSequencerParameters (int first, const juce::String& group, const juce::String& prefix);
    Parameter& initRecord (int number, const juce::String& name, const juce::String& unitLabel, double value,
                           double minimum, double maximum, double defaultValue, double skew, double interval,
                           int decimals = 1);
    bool isEditorOpen() const noexcept;

    ParameterQueues* parameterQueues;
    DisplayQueues* displayQueues;
    std::vector<Parameter> parameters;
    std::vector<StepList> stepLists;
    juce::uint8 slot;
    mutable juce::CriticalSection recordLock;

    JUCE_DECLARE_NON_COPYABLE (SlotParameters)
};
