#include <gtest/gtest.h>

#include "engine/EngineTestRig.h"

namespace
{
    constexpr int note = 24;    // slot 0's centre note

    struct Block
    {
        float peak = 0.0f;
        bool finite = true;
    };

    Block renderBlock (HostInterface& processor, const juce::MidiMessage* message = nullptr)
    {
        juce::AudioBuffer<float> buffer (2, EngineTest::ProcessorRig::blockSize);
        juce::MidiBuffer midi;

        if (message != nullptr)
            midi.addEvent (*message, 0);

        processor.processBlock (buffer, midi);
        return { juce::jmax (buffer.getMagnitude (0, 0, buffer.getNumSamples()),
                             buffer.getMagnitude (1, 0, buffer.getNumSamples())),
                 EngineTest::isFiniteBuffer (buffer) };
    }
}

TEST (ProcessorRenderTest, ANoteOnALoadedSlotSoundsAndFallsSilentAfterItsRelease)
{
    EngineTest::ProcessorRig rig;
    auto& processor = rig.processor;
    ASSERT_NE (processor.getSound (0)->getSampleBuffer(), nullptr);

    const auto noteOn = juce::MidiMessage::noteOn (1, note, 0.8f);
    const auto noteOff = juce::MidiMessage::noteOff (1, note);

    float heldPeak = 0.0f;

    for (int i = 0; i < 40; ++i)
    {
        const auto block = renderBlock (processor, i == 0 ? &noteOn : nullptr);
        ASSERT_TRUE (block.finite) << i;
        heldPeak = juce::jmax (heldPeak, block.peak);
    }

    EXPECT_GT (heldPeak, 1.0e-2f);

    // The voice envelope's release lasts 0.6 s; two seconds later the voice is gone.
    renderBlock (processor, &noteOff);

    for (int i = 0; i < 172; ++i)
        ASSERT_TRUE (renderBlock (processor).finite);

    EXPECT_EQ (renderBlock (processor).peak, 0.0f);

    for (int i = 0; i < processor.synth.getNumVoices(); ++i)
        EXPECT_FALSE (processor.synth.getVoice (i)->isVoiceActive()) << i;
}

TEST (ProcessorRenderTest, ASlotWithoutAudioStartsNoVoice)
{
    EngineTest::ProcessorRig rig (0);
    const auto noteOn = juce::MidiMessage::noteOn (1, note, 0.8f);

    EXPECT_EQ (renderBlock (rig.processor, &noteOn).peak, 0.0f);

    for (int i = 0; i < rig.processor.synth.getNumVoices(); ++i)
        EXPECT_FALSE (rig.processor.synth.getVoice (i)->isVoiceActive()) << i;
}

TEST (ProcessorRenderTest, RefreshingSlotsCutsTheGrainsButKeepsTheNote)
{
    EngineTest::ProcessorRig rig;
    auto& processor = rig.processor;
    const auto noteOn = juce::MidiMessage::noteOn (1, note, 0.8f);

    for (int i = 0; i < 4; ++i)
        renderBlock (processor, i == 0 ? &noteOn : nullptr);

    auto* voice = dynamic_cast<BriskoVoice*> (processor.synth.getVoice (0));
    ASSERT_GT (voice->getGrainPool().getNumActiveGrains(), 0);

    processor.refreshSlots (0, 0);

    EXPECT_EQ (voice->getGrainPool().getNumActiveGrains(), 0);
    EXPECT_TRUE (voice->isVoiceActive());
    EXPECT_TRUE (renderBlock (processor).finite);
}
