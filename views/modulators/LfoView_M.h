#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "queues/QueueRecords.h"

#include "Knob_M.h"

#include <array>

/** The LFO page: a preview of the wave on the left half; on the right the five wave shapes,
    the rate, phase and pulse-width knobs and the "LFO Sync" and "Random Phase" switches.
    The knobs carry LFO 1's parameter numbers; the controller adds 6 for LFO 2.
*/
class LfoView_M : public juce::Component
{
public:
    static constexpr int numShapes = 5;
    static constexpr int waveRadioGroup = 2376;
    static constexpr const char* shapeNames[numShapes] = { "Sine wave", "Triangle wave", "Sawtooth wave",
                                                            "Pulse wave", "Random Step wave" };

    LfoView_M();

    void setName (const juce::String& text) override;

    void setWaveShape (int shape);
    void setRate (double normalised, double value, const ParameterDisplay& record);
    void setPhase (double normalised, const ParameterDisplay& record);
    void setPulsewidth (double normalised, const ParameterDisplay& record);
    void setSync (bool on);
    void setRandomPhase (bool on);

    void addListeners (juce::Slider::Listener* sliderListener, juce::Button::Listener* buttonListener,
                       juce::Label::Listener* labelListener);

    int getWaveShape() const noexcept               { return waveShape; }
    juce::String getTitle() const                   { return title.getText(); }
    juce::String getUnitText() const                { return unitLabel.getText(); }

    juce::DrawableButton& getShapeButton (int shape)        { return *shapeButtons[(size_t) shape]; }
    Knob_M& getRateKnob() noexcept                  { return rateKnob; }
    Knob_M& getPhaseKnob() noexcept                 { return phaseKnob; }
    Knob_M& getPulsewidthKnob() noexcept            { return pulsewidthKnob; }
    juce::ToggleButton& getSyncButton() noexcept    { return syncButton; }
    juce::ToggleButton& getRandomPhaseButton() noexcept     { return randomPhaseButton; }

    /** The preview's path for the shape, rate and knob positions now shown, in the area
        given (the painting uses the lower three quarters of the graph).
    */
    juce::Path createPreview (juce::Rectangle<float> area) const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    float rate = 1.0f;
    bool synced = false;
    bool randomPhase = false;
    int waveShape = 0;

    juce::Rectangle<float> graphRect;
    juce::Label title { "displayLabel", "LFO 1" };
    juce::Label unitLabel { "unitLabel", "1 sec" };
    juce::StretchableLayoutManager buttonLayout;

    std::array<std::unique_ptr<juce::DrawableButton>, numShapes> shapeButtons;
    Knob_M rateKnob { "Rate", 35 }, phaseKnob { "Phase", 36 }, pulsewidthKnob { "Pulsewidth", 37 };
    juce::ToggleButton syncButton { "LFO Sync" }, randomPhaseButton { "Random Phase" };

    void drawWaveform (juce::Graphics&) const;
    void drawGraphFrame (juce::Graphics&) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoView_M)
};
