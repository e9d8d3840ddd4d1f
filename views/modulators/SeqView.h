#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "modulators/SeqSlider.h"
#include "modulators/SeqViewSwitch.h"

#include "parameters/SlotParameters.h"

#include "NumberBox.h"
#include "SVGButton.h"
#include "SeqLAF.h"
#include "SkinParams.h"

/** The sequencer page: an overview of the 32 steps that doubles as the page switch, the
    length ("numStepsBox"), the step time ("stepTimeBox") and its unit; below them the step
    sliders, each with a toggle that makes its step a random range. The steps are shown on
    one page of 32 or two pages of 16; the step playing in the engine is marked.

    The page works on its own copy of the shown sequencer's steps, handed to it by the
    editor; its controller writes the model and keeps the copy in step.
*/
class SeqView : public juce::Component,
                public juce::Slider::Listener,
                public juce::ComboBox::Listener,
                public juce::Button::Listener
{
public:
    static constexpr int numSteps = SlotParameters::numSteps;
    static constexpr const char* switchTooltip = "Click or drag to show a page of steps. Alt-click or Ctrl-click "
                                                 "to show all 32 steps at once, or 16 at a time.";

    SeqView();
    ~SeqView() override;

    /** A copy of the shown sequencer's steps; missing steps read as default ones. */
    void setSteps (const SlotParameters::StepList& steps);
    void refreshSteps();

    /** One step changed by the controller: the copy and its slider follow. */
    void setStep (int step, const SequencerStep& value);

    void setNumSteps (int count);
    void setStepTime (double value);
    void setUnitGrains();
    void setUnitSeconds();
    void setUnitBeats();
    void setNumPages (int count);
    void showStepPage (int page);
    void setPlayingStep (int step);
    bool isUnitGrains() const;

    void addListeners (juce::Slider::Listener* sliderListener, juce::ComboBox::Listener* comboListener,
                       juce::Button::Listener* buttonListener);

    /** The step a step slider stands for: its two values while it is a range, else its value. */
    static SequencerStep stepOfSlider (const juce::Slider& slider);

    /** The step number that a step slider's or toggle's name gives, or -1 when it is none. */
    static int stepOfName (const juce::String& name);

    int getNumSliders() const noexcept              { return stepSliders.size(); }
    int getNumPages() const noexcept                { return numPages; }
    int getPlayingIndex() const noexcept            { return playingIndex; }
    int getNumStepsShown() const noexcept           { return shownLength; }
    const SlotParameters::StepList& getSteps() const noexcept   { return steps; }

    SeqSlider& getStepSlider (int index)            { return *stepSliders[index]; }
    SVGButton& getStepToggle (int index)            { return *stepToggles[index]; }
    SeqViewSwitch& getSwitch() noexcept             { return stepSwitch; }
    NumberBox& getNumStepsBox() noexcept            { return numStepsBox; }
    NumberBox& getStepTimeBox() noexcept            { return stepTimeBox; }
    juce::ComboBox& getUnitCombo() noexcept         { return unitCombo; }

    void sliderValueChanged (juce::Slider*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void buttonClicked (juce::Button*) override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    // Declared first: they outlive the widgets that draw with them.
    SeqLAF sliderSkin;
    SkinParams comboSkin;

    juce::OwnedArray<SeqSlider> stepSliders;
    juce::OwnedArray<SVGButton> stepToggles;
    juce::Slider::Listener* sliderListener = nullptr;
    juce::Button::Listener* buttonListener = nullptr;

    SlotParameters::StepList steps;
    SeqViewSwitch stepSwitch { steps };
    NumberBox numStepsBox { "numStepsBox" }, stepTimeBox { "stepTimeBox" };
    juce::Label stepsLabel { "stepsLabel", "steps" };
    juce::ComboBox unitCombo { "unitCombo" };

    juce::Rectangle<int> stepArea;
    int numPages = 2;
    int page = 0;
    int playingIndex = -1;
    int shownLength = numSteps;

    void createStepSliders (int count);
    void createStepToggles();
    void refreshSlider (int index);
    void setStepTimeRange (bool grains);
    void showPageAt (int x);
    void togglePageCount();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqView)
};
