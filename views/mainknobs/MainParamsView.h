#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "modulation/ModRoute.h"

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

    /** The current sound's routes, read for the ranges (not owned; may be null). */
    void setRouteList (RouteList* routes);

    void addKnobListeners (juce::Slider::Listener* sliderListener, juce::Label::Listener* labelListener,
                           juce::ChangeListener* changeListener, juce::MouseListener* mouseListener);
    void addComboListeners (juce::ComboBox::Listener* comboListener, juce::Button::Listener* buttonListener,
                            juce::Slider::Listener* sliderListener);

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainParamsView)
};
