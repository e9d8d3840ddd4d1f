#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "modulators/ModHandle.h"

#include "Knob_M.h"
#include "NumberBox.h"
#include "SkinModHandle.h"

/** The MIDI and macro page: the four macro knobs with a handle under each, the handles of
    velocity, key, pitch wheel and mod wheel, and a handle for a learned MIDI controller,
    whose number follows the last controller the engine received (or the box above it).
    Every handle drags its source onto a knob; none selects a page.

    Macros are counted from 0 here: macro k is knob "Macro" k+1, parameter 78 + k and
    source 9 + k.
*/
class MIDI_MacroView : public juce::Component,
                       public juce::Slider::Listener
{
public:
    static constexpr int numMacros = 4;
    static constexpr int numMidiHandles = 5;
    static constexpr int firstMacroParameter = 78;

    // The controller numbers that can be learned; 120-127 are channel-mode messages, and 0
    // (bank select) has no source of its own.
    static constexpr int firstLearnableController = 1;
    static constexpr int lastLearnableController = 119;

    MIDI_MacroView();

    /** A controller number that the engine received: the learn box and its handle follow.
        Numbers that cannot be learned change nothing.
    */
    void setLearnedCc (int number);

    /** Macro k (0-3) shows a knob position. */
    void setMacroValue (int macro, double normalised);

    void addKnobListeners (juce::Slider::Listener* listener);
    void addMacroLabelListeners (juce::MouseListener* listener);

    /** Puts a handle on the page: draggable, not toggling, in the handles' skin. */
    void attachHandle (ModHandle& handle);

    Knob_M& getMacroKnob (int macro)                { return *macroKnobs[macro]; }
    ModHandle& getMacroHandle (int macro)           { return *macroHandles[macro]; }
    ModHandle& getMidiHandle (int index)            { return *midiHandles[index]; }
    ModHandle& getControllerHandle()                { return *midiHandles[numMidiHandles - 1]; }
    NumberBox& getControllerBox() noexcept          { return ccBox; }

    void sliderValueChanged (juce::Slider*) override;
    void resized() override;

private:
    // Declared first: it outlives the handles that draw with it.
    SkinModHandle handleSkin;

    juce::OwnedArray<Knob_M> macroKnobs;
    juce::OwnedArray<ModHandle> macroHandles;
    juce::OwnedArray<ModHandle> midiHandles;
    juce::Label title { "title", "MIDI & Macro" };
    juce::OwnedArray<juce::Label> helpLabels;
    NumberBox ccBox { "ccBox" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_MacroView)
};
