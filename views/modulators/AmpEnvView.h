#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "clock/Clock.h"
#include "modulators/EnvSlider.h"

#include "EnvSliderLAF.h"

#include <vector>

/** The envelope page: the graph of the grain, voice, first or second envelope, whose corners
    can be dragged, and a strip of sliders (A, D, S, R, Vel; in grain-envelope mode A, S, R,
    where S is the sustain time). A read-out names the value under the mouse or the total
    length. The graph's time scale follows a change of the times only 800 ms after the last
    one, and then glides, so a corner does not run away from the mouse while it is dragged.

    The view shows what it is handed; its controllers read the part under a press from it and
    change the model.
*/
class AmpEnvView : public juce::Component,
                   public ClockTimer
{
public:
    /** The parts of the graph that the mouse can be over. */
    enum Part
    {
        noPart = 0,
        attackSegment = 1,
        attackCorner = 2,
        middleSegment = 3,      // decay, sustain or release segment
        decayCorner = 4,        // in grain-envelope mode the sustain-time corner
        sustainPoint = 5,
        releaseCorner = 6
    };

    static constexpr int scaleDelayMs = 800;
    static constexpr int glideIntervalMs = 33;

    // The read-out and hover work are done at most once a frame.
    static constexpr double readoutIntervalMs = 1000.0 / 60.0;

    // Below this total no curve is drawn, and the graph keeps a scale of its own to drag on.
    static constexpr float shortestDrawnTotal = 0.0001f;
    static constexpr float emptyEnvelopeScale = 1.0f;

    AmpEnvView();

    void setName (const juce::String& text) override;
    void setGrainMode (bool on);
    bool isGrainMode() const noexcept               { return grainMode; }

    void setAttackTime (double seconds, double normalised);
    void setDecayTime (double seconds, double normalised);
    void setSustainTime (double seconds, double normalised);
    void setReleaseTime (double seconds, double normalised);
    void setSustainLevel (double level);
    void setVelocitySensitivity (double normalised);

    void startReadoutTimer()                        { startTimer (scaleDelayMs); }
    void stopReadoutTimer()                         { stopTimer(); }

    void addListeners (juce::MouseListener* mouseListener, juce::Slider::Listener* sliderListener);

    /** Hit-tests the press where it lands and makes that part the picked one. */
    int pickPartAt (juce::Point<float> position);
    void setHoverPart (int part);

    juce::Rectangle<int> getGraphBounds() const noexcept    { return graphRect; }
    float getShownTotal() const noexcept            { return shownTotal; }

    float getAttackTime() const noexcept            { return attackTime; }
    float getDecayTime() const noexcept             { return decayTime; }
    float getSustainLevel() const noexcept          { return sustainLevel; }

    /** The width in the graph of a time, on the scale now shown; 0 without a scale. */
    float widthOf (float seconds) const noexcept;

    juce::String getTitle() const                   { return title.getText(); }
    juce::String getReadoutText() const             { return readout.getText(); }

    juce::Slider* findSlider (const juce::String& name);

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void timerCallback() override;

private:
    // The sliders' skin, declared first so that it outlives them.
    EnvSliderLAF sliderSkin;

    juce::Rectangle<int> frameRect, graphRect;
    juce::Label title { "title", "Voice Env" }, readout { "readout" };

    float attackTime = 0.2f, decayTime = 0.3f, sustainLevel = 0.5f, releaseTime = 0.5f;
    static constexpr float attackCurve = 0.6f, decayCurve = 0.1f;
    float shownTotal = 1.0f;
    bool grainMode = false;
    double nextReadoutTime = 0.0;
    int hoverPart = noPart;

    EnvSlider attackSlider { "A", sliderSkin }, decaySlider { "D", sliderSkin }, sustainSlider { "S", sliderSkin },
              releaseSlider { "R", sliderSkin }, velocitySlider { "Vel", sliderSkin };
    std::vector<EnvSlider*> shownSliders;

    float timesTotal() const noexcept               { return attackTime + decayTime + releaseTime; }
    float scaleTarget() const noexcept;
    int hitTestGraph (int x, int y);

    juce::String totalText() const;
    juce::String textForPart (int part) const;
    void showReadoutForPart (int part);
    void updateReadout();
    bool throttleAllows();
    void storeTime (float& field, double seconds, juce::Slider& slider, double normalised);

    void drawEnvelopeCurve (juce::Graphics&) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AmpEnvView)
};
