#pragma once

#include "modulators/AmpEnvView.h"
#include "modulators/LfoView_M.h"
#include "modulators/MIDI_MacroView.h"
#include "modulators/RndView.h"
#include "modulators/SeqView.h"

#include "parameters/SlotParameters.h"
#include "queues/QueueRecords.h"

#include <vector>

/** The "Modulators" page of the slot tabs: the column of source handles and, beside it, the
    page of the chosen source. Pages: 0 Grain Env, 1 Voice Env, 2 Env 1, 3 Env 2, 4 LFO 1,
    5 LFO 2, 6 Rnd 1, 7 Rnd 2, 8-11 Seq 1-4, 12 MIDI & Macro.
*/
class ModulationView : public juce::Component
{
public:
    static constexpr int numPages = 13;

    ModulationView();

    /** The page on show; callers store the page before they show it. */
    int getPage() const noexcept                    { return page; }
    void setPage (int newPage) noexcept             { page = newPage; }
    void showPage (int pageForTitle, int kind);

    /** The source that a page edits: the one whose ranges the displays show while the page is
        on show; ModSourceId::none for the grain envelope and the MIDI and macro page, which
        edit no single source.
    */
    static int sourceOfPage (int page) noexcept;

    /** The LFO on show on the two LFO pages (page - 4). */
    int getLfoIndex() const noexcept                { return page - 4; }

    /** A display record of parameters 15-84 of the current slot. */
    void parameterChanged (const ParameterDisplay& record);

    /** A copy of the current slot's four step lists. */
    void setSequenceSteps (const std::vector<SlotParameters::StepList>& stepLists);

    void setPlayingStep (int sequencer, int step);

    void addHandleListeners (juce::Button::Listener* buttonListener, juce::MouseListener* mouseListener);
    void addMidiMacroHandleListener (juce::Button::Listener* buttonListener);
    void addEnvelopeListeners (juce::MouseListener* mouseListener, juce::Button::Listener* buttonListener,
                               juce::Slider::Listener* sliderListener);
    void addLfoListeners (juce::Slider::Listener* sliderListener, juce::Button::Listener* buttonListener,
                          juce::Label::Listener* labelListener);
    void addRndListeners (juce::Slider::Listener* sliderListener, juce::Button::Listener* buttonListener,
                          juce::Label::Listener* labelListener);
    void addSeqListeners (juce::Slider::Listener* sliderListener, juce::ComboBox::Listener* comboListener,
                          juce::Button::Listener* buttonListener);

    MIDI_MacroView& getMidiMacroView() noexcept     { return midiMacroView; }

    void resized() override;

private:
    LfoView_M lfoView;
    AmpEnvView envelopeView;
    RndView rndView;
    SeqView seqView;
    MIDI_MacroView midiMacroView;
    int page = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModulationView)
};
