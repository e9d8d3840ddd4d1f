#pragma once

#include "modulators/AmpEnvView.h"
#include "modulators/LfoView_M.h"
#include "modulators/MIDI_MacroView.h"
#include "modulators/ModHandle.h"
#include "modulators/RndView.h"
#include "modulators/SeqView.h"

#include "SkinModGeneral.h"
#include "SkinModHandle.h"

#include "parameters/SlotParameters.h"
#include "queues/QueueRecords.h"

#include <array>
#include <memory>
#include <vector>

/** The "Modulators" page of the slot tabs: the column of source handles and, beside it, the
    page of the chosen source. Pages: 0 Grain Env, 1 Voice Env, 2 Env 1, 3 Env 2, 4 LFO 1,
    5 LFO 2, 6 Rnd 1, 7 Rnd 2, 8-11 Seq 1-4, 12 MIDI & Macro.

    A handle clicked selects its page (its controller switches the page and has the model
    send the page's values); a handle dragged carries its source to a knob or display.
*/
class ModulationView : public juce::Component
{
public:
    static constexpr int numPages = 13;
    static constexpr int numPageHandles = 12;       // the MIDI & Macro handle is not among them
    static constexpr int midiMacroPage = 12;
    static constexpr int firstSequencerPage = 8;
    static constexpr int handleRadioGroup = 9872635;
    static constexpr const char* handleTooltip = "Drag to a yellow knob to create a modulation.";

    ModulationView();
    ~ModulationView() override;

    /** The page on show; callers store the page before they show it. A page outside 0-12 is
        refused.
    */
    int getPage() const noexcept                    { return page; }
    void setPage (int newPage) noexcept;
    void showPage (int pageForTitle, int kind);

    static bool isValidPage (int page) noexcept     { return page >= 0 && page < numPages; }

    /** The source that a page edits: the one whose ranges the displays show while the page is
        on show; ModSourceId::none for the grain envelope and the MIDI and macro page, which
        edit no single source. This is also the source its handle drags.
    */
    static int sourceOfPage (int page) noexcept;

    /** The first and last parameter that a page shows (the range its handle has posted);
        -1 for a page outside 0-12.
    */
    static int firstParameterOfPage (int page) noexcept;
    static int lastParameterOfPage (int page) noexcept;

    /** The page a handle of the left column selects, or -1 for any other button. */
    int pageOfHandle (const juce::Button& button) const noexcept;

    /** The handle of a page 0-12 (the last is MIDI & Macro); null outside. */
    ModHandle* getHandle (int page) const noexcept;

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

    AmpEnvView& getEnvelopeView() noexcept          { return envelopeView; }
    LfoView_M& getLfoView() noexcept                { return lfoView; }
    RndView& getRndView() noexcept                  { return rndView; }
    SeqView& getSeqView() noexcept                  { return seqView; }
    MIDI_MacroView& getMidiMacroView() noexcept     { return midiMacroView; }

    /** The page view now a child, or null. */
    juce::Component* getShownPageView() const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    // Declared first: they outlive every widget that draws with them.
    SkinModGeneral generalSkin;
    SkinModHandle handleSkin;

    LfoView_M lfoView;
    AmpEnvView envelopeView;
    RndView rndView;
    SeqView seqView;
    MIDI_MacroView midiMacroView;

    // The handles of pages 0-12, in page order.
    juce::OwnedArray<ModHandle> pageHandles;
    int page = 0;

    std::unique_ptr<juce::Drawable> envelopeIcon, lfoIcon, midiIcon;

    std::array<juce::Component*, 5> pageViews() noexcept;
    void addButtonListenerToPageHandles (juce::Button::Listener* listener);
    void createHandleIcons();

    void drawRandomIcon (juce::Graphics&, int x0) const;
    void drawSequencerIcon (juce::Graphics&, int x0) const;
    void drawIcon (juce::Graphics&, juce::Drawable* icon, juce::Rectangle<float> box) const;

    void setGrainEnvValue (const ParameterDisplay& record);
    void setEnvelopeValue (const ParameterDisplay& record);
    void setLfoValue (const ParameterDisplay& record);
    void setRndValue (const ParameterDisplay& record);
    void setSeqValue (const ParameterDisplay& record);
    void setMacroValue (const ParameterDisplay& record);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModulationView)
};
