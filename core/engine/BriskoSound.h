#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include "engine/EngineParameter.h"
#include "modulation/ModulatorSet.h"
#include "queues/QueueRecords.h"
#include "modulation/RouteList.h"
#include "slots/SoundSettings.h"
#include "slots/WeakRefBuffer.h"

#include <vector>

class SlotParameters;
class WavetableBank;

/** The engine side of one sound slot, held by the synthesiser and by every voice playing it.

    Everything but the routes is written and read on the audio thread: the processor applies
    the queued parameter changes and the host's tempo at the start of each block, and the
    voices read them while they render. The routes are edited on the message thread under
    their own lock and copied by the voices with a try-lock.
*/
class BriskoSound : public juce::SynthesiserSound
{
public:
    static constexpr int numDirectParameters = 19;
    static constexpr int numParameters = 85;

    BriskoSound (SoundSettings& settings, SlotParameters& slotParameters, WavetableBank* wavetables);

    bool appliesToNote (int midiNoteNumber) override;
    bool appliesToChannel (int midiChannel) override;

    //==============================================================================
    // From the processor's queue drain.

    /** Parameters 0-18 take the value and the quantised flag, 19-84 go to the modulators;
        other numbers change nothing.
    */
    void applyParameterChange (const ParameterChange& change);

    /** Parameters 0-18 take the record's quanta, which it gives up; other numbers change
        nothing.
    */
    void applyQuantaChange (QuantaChange& change);

    void applyStepChange (const StepChange& change);

    /** The host's tempo in beats per second, the position inside the bar in beats and
        whether the transport runs.
    */
    void setTransport (double beatsPerSecond, double barPositionInBeats, bool isPlaying) noexcept;

    //==============================================================================
    /** Points the sound at a slot's audio, or at none. Voices may be reading the buffer it
        replaces: call it only while processing is suspended or under the synthesiser's lock.
    */
    void setSampleBuffer (WeakRefBuffer* buffer);

    /** The slot's audio, or nullptr when there is none or it has been deleted. */
    WeakRefBuffer* getSampleBuffer() const noexcept         { return sampleBuffer.get(); }
    bool hasLiveBuffer() const noexcept                     { return getSampleBuffer() != nullptr; }

    //==============================================================================
    // For the voices.

    SoundSettings& getSettings() const noexcept             { return *settings; }
    int getSlot() const noexcept                            { return slot; }

    /** The voices' playback rate, with the sample rate of the slot's modulators. */
    void setSampleRate (double rate) noexcept;
    double getSampleRate() const noexcept                   { return sampleRate; }

    /** Beats per second; 2 when the host's tempo is below 0.01 or not a number. */
    double getTempo() const noexcept                        { return tempo >= 0.01 ? tempo : 2.0; }
    double getBarPosition() const noexcept                  { return barPosition; }
    bool isTransportPlaying() const noexcept                { return transportPlaying; }

    /** Cents / 100 + semitones of the slot's tuning, in single precision. */
    float getTuning() const noexcept;

    /** True when the displays belong to this note, claiming them when nobody has. */
    bool claimDisplay (int note) noexcept;

    /** Gives the displays up when they belong to this note. */
    void releaseDisplay (int note) noexcept;

    int getDisplayNote() const noexcept                     { return displayNote; }

    /** New whenever the quanta lists change (applyQuantaChange), and never the same for two
        sounds: a voice that copied the lists and the ranges (which never change once the
        sound is built) knows when it must copy them again.
    */
    juce::uint32 getLayoutVersion() const noexcept          { return layoutVersion; }

    //==============================================================================
    std::vector<EngineParameter> parameters;    // 85 entries; 0-18 are filled; quanta change through applyQuantaChange, ranges never
    ModulatorSet modulators;                    // settings only: nothing runs here
    RouteList routes;

    using Ptr = juce::ReferenceCountedObjectPtr<BriskoSound>;

private:
    void buildParameterBlock (SlotParameters& slotParameters);

    SoundSettings* settings;
    juce::WeakReference<WeakRefBuffer> sampleBuffer;
    double sampleRate = 44100.0;
    double tempo = 2.0;
    double barPosition = 0.0;
    int slot;
    bool transportPlaying = false;
    int displayNote = -1;
    juce::uint32 layoutVersion;

    JUCE_DECLARE_NON_COPYABLE (BriskoSound)
};
