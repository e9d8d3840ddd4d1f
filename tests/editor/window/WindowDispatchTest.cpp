// The window's 33 ms tick hands each queued record to the panel that shows it: records of a
// slot that is not shown reach none of the shown slot's panels (only a gain moves that slot's
// row of the slot list), and the top bar's "Show grains" switch reaches the grain animation.

#include "rig/EditorRig.h"

#include "position/PositionTab.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
    // Neither is the first slot, whose records a dispatch that ignored the slot would pass.
    constexpr int shownSlot = 3, otherSlot = 5;

    // Seq 2, whose playing step and step list the page shows.
    constexpr int sequencerPage = 9, sequencer = 1;

    GrainEvent grainOf (int slot)
    {
        GrainEvent event;
        event.grain.position = 4410.0;
        event.grain.increment = 1.0;
        event.grain.counter = 0;
        event.grain.attackLength = 1000;
        event.grain.sustainLength = 2000;
        event.grain.releaseLength = 1000;
        event.grain.gain = 0.5f;
        event.sampleRate = EditorRig::sampleRate;
        event.slot = slot;
        return event;
    }

    StepPosition stepOf (int slot, int step)
    {
        StepPosition position;
        position.slot = (juce::uint8) slot;
        position.sequencer = (juce::uint8) sequencer;
        position.step = (juce::uint8) step;
        return position;
    }

    int aliveGrains (GrainAnimator& animator)
    {
        int count = 0;

        for (auto& sprite : animator.getSprites())
            count += sprite.isAlive() ? 1 : 0;

        return count;
    }

    MainPlugWindow& openOnShownSlot (EditorRig& rig)
    {
        rig.processor().setCurrentSlot (shownSlot);
        return rig.openEditor();
    }

    /** The editor open on the shown slot's sequencer page, its tick run by the test. */
    struct DispatchRig
    {
        DispatchRig()
        {
            window.stopTimer();

            auto& modulation = window.getSlotTabs().getModulationView();
            modulation.getHandle (sequencerPage)->triggerClick();
            EditorRig::pumpMessages();
            rig.drain();

            // Grains live as long as the file they play lasts.
            window.getWaveform().getGrainAnimator().setSampleRateAndLength (1.0, EditorRig::sampleRate);
        }

        /** What the shown slot's panels show, one entry a widget. */
        std::vector<std::pair<juce::String, juce::String>> shown()
        {
            std::vector<std::pair<juce::String, juce::String>> entries;
            const auto add = [&] (const juce::String& what, const juce::String& value) { entries.push_back ({ what, value }); };

            auto& waveform = window.getWaveform();
            add ("crosshair Position", juce::String (waveform.getXyControls().getXValue()));
            add ("crosshair Amp", juce::String (waveform.getXyControls().getYPosition()));
            add ("loop", juce::String (waveform.getLoopAmount()));
            add ("grains", juce::String (aliveGrains (waveform.getGrainAnimator())));

            auto& filter = window.getFilter();
            add ("cutoff", filter.getCutoffText());
            add ("resonance", filter.getResonanceText());
            add ("stereo", juce::String (filter.getStereoSlider().getValue()));

            for (auto* name : { "Rate", "Pitch", "Duration", "Reverse", "Pan" })
            {
                auto& knob = *window.getMainKnobs().findKnobByName (name);
                add (name, juce::String (knob.getValue()) + " " + findChildNamed<juce::Label> (knob, knob.getName() + " value")->getText());
            }

            add ("gain of the shown slot's row", juce::String (window.getSlotList().getRow (shownSlot).getGainSlider().getValue()));

            auto& position = window.getSlotTabs().getPositionTab();
            add ("pitch link", juce::String (position.getPitchLengthLink().getPitchKnob().getValue()));
            add ("length link", juce::String (position.getPitchLengthLink().getRateKnob().getValue()));
            add ("looper amount", juce::String (position.getLooperView().getAmountBox().getValue()));
            add ("looper speed", juce::String (position.getLooperView().getSpeedBox().getValue()));

            auto& seq = window.getSlotTabs().getModulationView().getSeqView();
            add ("sequencer length", juce::String (seq.getNumStepsBox().getValue()));
            add ("sequencer playing step", juce::String (seq.getPlayingIndex()));
            add ("sequencer first step", juce::String (seq.getSteps()[0].hi));

            return entries;
        }

        EditorRig rig;
        HostInterface& processor { rig.processor() };
        MainPlugWindow& window { openOnShownSlot (rig) };
    };
}

TEST (WindowDispatch, RecordsOfAnotherSlotReachNoneOfTheShownSlotsPanels)
{
    DispatchRig d;
    auto& shownParameters = *d.processor.getSlotParameters (shownSlot);
    auto& otherParameters = *d.processor.getSlotParameters (otherSlot);

    const auto before = d.shown();

    // The other slot comes to differ from the shown one in every parameter and in its steps,
    // and everything the model and the engine post for it arrives.
    for (int parameter = 0; parameter < SlotParameters::numParameters; ++parameter)
        otherParameters.setNormalisedValue (parameter, shownParameters.getNormalisedValue (parameter) < 0.5 ? 0.8 : 0.2);

    otherParameters.setStep (sequencer, 0, { 0.125f, 0.0f, false });
    otherParameters.postStepsToGui();
    d.processor.engineEvents.grainEvents.push (grainOf (otherSlot));
    d.processor.engineEvents.stepPositions.push (stepOf (otherSlot, 4));
    d.rig.drain();

    const auto after = d.shown();

    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ (after[i].second, before[i].second) << after[i].first;

    EXPECT_NEAR (d.window.getSlotList().getRow (otherSlot).getGainSlider().getValue(), otherParameters.getNormalisedValue (14), 1e-6)
        << "the other slot's gain moves its own row";

    // The same records of the shown slot reach every one of those panels.
    for (int parameter = 0; parameter < SlotParameters::numParameters; ++parameter)
        shownParameters.setNormalisedValue (parameter, otherParameters.getNormalisedValue (parameter));

    shownParameters.setStep (sequencer, 0, { 0.125f, 0.0f, false });
    shownParameters.postStepsToGui();
    d.processor.engineEvents.grainEvents.push (grainOf (shownSlot));
    d.processor.engineEvents.stepPositions.push (stepOf (shownSlot, 4));
    d.rig.drain();

    const auto shownSlotsOwn = d.shown();

    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_NE (shownSlotsOwn[i].second, before[i].second) << shownSlotsOwn[i].first;
}

TEST (WindowDispatch, TheShowGrainsSwitchTurnsTheGrainAnimationOffAndOn)
{
    DispatchRig d;
    auto& animator = d.window.getWaveform().getGrainAnimator();
    auto& showGrains = d.window.getTopbar().getShowGrainsButton();
    ASSERT_TRUE (showGrains.getToggleState());

    const auto grainsAfterOne = [&]
    {
        d.processor.engineEvents.grainEvents.push (grainOf (shownSlot));
        d.rig.drain();
        const auto count = aliveGrains (animator);

        // Time enough for that grain to die.
        animator.advanceBy (1.0);
        return count;
    };

    EXPECT_EQ (grainsAfterOne(), 1);

    showGrains.triggerClick();
    EditorRig::pumpMessages();
    ASSERT_FALSE (showGrains.getToggleState());
    EXPECT_EQ (grainsAfterOne(), 0) << "switched off";

    showGrains.triggerClick();
    EditorRig::pumpMessages();
    EXPECT_EQ (grainsAfterOne(), 1) << "and on again";
}
