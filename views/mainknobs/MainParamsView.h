#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "modulation/ModRoute.h"
#include "modulation/ModSourceId.h"

#include "Knob_M.h"
#include "mainknobs/MinimalComboLaf.h"
#include "mainknobs/PanSetupPopup.h"
#include "mainknobs/PitchSetupPopup.h"
#include "mainknobs/TimingSetupPopup.h"

#include <array>
#include <vector>

class Parameter;
class RouteList;
class SlotParameters;
class SoundSettings;

/** The row of the five main knobs (rate, pitch, grain duration, reverse, pan) with the grain
    envelope stage combo and the setup popups over the knob names.
*/
class MainParamsView : public juce::Component
{
public:
    static constexpr int numKnobs = 5;

    MainParamsView();

    /** Everything again from the slot's settings and parameters (a slot change or a load). */
    void refreshFromModel (const SoundSettings& settings, const SlotParameters& parameters);

    /** The knobs of one parameter from the model, with their modulation ranges when asked. */
    void refreshKnob (const SlotParameters& parameters, int parameterIndex, bool withRanges);
    void refreshAllKnobs (const SlotParameters& parameters);

    /** One edited route: the chosen modulator's extent of the knob of its target. */
    void refreshRouteRange (const ModRoute& route, const Parameter& target);

    /** The source whose ranges the knobs show, then every knob. */
    void setModeAndRefresh (int sourceId, const SlotParameters& parameters);
    int getShownSource() const noexcept             { return shownSource; }

    /** The current sound's routes, read for the ranges. A copy is kept, not the list, which
        a load may rebuild; null shows no ranges.
    */
    void setRouteList (RouteList* routes);

    /** The duration knob edits this grain-envelope stage (15-18); other values do nothing. */
    void setGrainEnvStage (int stageParameter);

    Knob_M* findKnobByName (const juce::String& name) const;
    Knob_M* findKnobByParameter (int parameterIndex) const;

    TimingSetupPopup& getTimingPopup() noexcept     { return timingPopup; }
    PitchSetupPopup& getPitchPopup() noexcept       { return pitchPopup; }
    PanSetupPopup& getPanPopup() noexcept           { return panPopup; }
    juce::ComboBox& getStageCombo() noexcept        { return stageCombo; }

    void addKnobListeners (juce::Slider::Listener* sliderListener, juce::Label::Listener* labelListener,
                           juce::ChangeListener* changeListener, juce::MouseListener* mouseListener);
    void addComboListeners (juce::ComboBox::Listener* comboListener, juce::Button::Listener* buttonListener,
                            juce::Slider::Listener* sliderListener);

    void resized() override;

    /** The stage combo's items: the text of a grain-envelope parameter (15-18) and back. */
    static juce::String stageText (int stageParameter);
    static int stageOfText (const juce::String& text);

private:
    juce::OwnedArray<Knob_M> knobs;
    std::vector<ModRoute> routes;
    bool hasRoutes = false;
    int shownSource = ModSourceId::none;

    // Declared before the widgets that draw with it.
    MinimalTriComboLAF comboLaf;
    PitchSetupPopup pitchPopup;
    TimingSetupPopup timingPopup;
    PanSetupPopup panPopup;
    juce::ComboBox stageCombo { "Duration" };

    // Laid over the names of the first three knobs and of the last.
    std::array<juce::Component*, 4> extras { &timingPopup, &pitchPopup, &stageCombo, &panPopup };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainParamsView)
};
