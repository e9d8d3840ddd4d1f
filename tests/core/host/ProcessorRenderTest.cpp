/*
 * Plays MIDI notes through the processor's processBlock and checks the sound and the state of the
 * voices afterwards. Each test builds its own ProcessorRig, sends its notes with the first block
 * and then renders further blocks to let the envelopes and grains run on. The rig loads slot 0 by
 * default, while an argument of 0 leaves the slots without audio. Every rendered block that should
 * sound is also checked for NaN and infinity.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestRig.h"

#include <limits>

namespace
{
    constexpr int note = 24;    // slot 0's centre note

    // Finiteness is kept apart from the peak because comparisons with NaN are false, so a peak may
    // hide one.
    struct Block
    {
        float peak = 0.0f;
        bool finite = true;
    };

    // Renders one stereo block, with the message at its first sample. A null message gives a block
    // without events, in which voices already playing carry on.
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
        // Only the first block carries the note-on; the others show the held note.
        const auto block = renderBlock (processor, i == 0 ? &noteOn : nullptr);
        ASSERT_TRUE (block.finite) << i;
        heldPeak = juce::jmax (heldPeak, block.peak);
    }

    EXPECT_GT (heldPeak, 1.0e-2f);

    // The voice envelope's release lasts 0.6 s; two seconds later the voice is gone.
    renderBlock (processor, &noteOff);

    for (int i = 0; i < 172; ++i)
        ASSERT_TRUE (renderBlock (processor).finite);

    // Exactly zero, not merely quiet: a voice still fading would leave a small remainder.
    EXPECT_EQ (renderBlock (processor).peak, 0.0f);

    for (int i = 0; i < processor.synth.getNumVoices(); ++i)
        EXPECT_FALSE (processor.synth.getVoice (i)->isVoiceActive()) << i;
}

TEST (ProcessorRenderTest, ASlotWithoutAudioStartsNoVoice)
{
    // The note is the same one that sounds in the test above, so the missing audio alone keeps the
    // voices idle.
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

    // Four blocks give the note time to start grains, which the assertion below needs before the
    // refresh can be seen to cut them.
    for (int i = 0; i < 4; ++i)
        renderBlock (processor, i == 0 ? &noteOn : nullptr);

    auto* voice = dynamic_cast<BriskoVoice*> (processor.synth.getVoice (0));
    ASSERT_GT (voice->getGrainPool().getNumActiveGrains(), 0);

    processor.refreshSlots (0, 0);

    // The pool is already empty when the refresh returns, without another block being rendered.
    EXPECT_EQ (voice->getGrainPool().getNumActiveGrains(), 0);
    EXPECT_TRUE (voice->isVoiceActive());
    EXPECT_TRUE (renderBlock (processor).finite);
}

TEST (ProcessorRenderTest, HugeSamplesMixToFiniteOutputWithEveryGainAtItsMaximum)
{
    // A float WAV file of the largest floats of both signs, infinities and denormals.
    constexpr float largest = std::numeric_limits<float>::max();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Two neighbours of about 3.0e38 with the same sign add up to more than a float can hold, so
    // plain float mixing would reach infinity.
    const float pattern[] { 3.0e38f, -3.0e38f, largest, -largest, infinity, -1.0e-40f, 3.0e38f, -infinity };
    juce::AudioBuffer<float> audio (2, 44100);

    // The second channel runs 3 places ahead: at sample 0 the left has 3.0e38 and the right has
    // -largest.
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            audio.setSample (channel, i, pattern[(size_t) (i + 3 * channel) % std::size (pattern)]);

    EngineTest::ProcessorRig rig (0);
    auto& processor = rig.processor;
    {
        rig.wavFile.deleteFile();
        juce::WavAudioFormat wav;
        // The writer lives only in this block, so the file is complete and closed before setPath
        // and the refresh read it.
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (rig.wavFile.createOutputStream().release(),
                                                                               44100.0, 2, 32, {}, 0));
        ASSERT_NE (writer, nullptr);
        ASSERT_TRUE (writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples()));
    }

    processor.sampleTable.setPath (0, rig.wavFile.getFullPathName());
    processor.refreshSlots (0, 0);
    ASSERT_NE (processor.getSound (0)->getSampleBuffer(), nullptr);

    // Amp, Gain and pan at their maximum; grains every 4 ms lasting 0.2 s; a resonant filter.
    auto& parameters = *processor.getSlotParameters (0);
    // Each pair is a parameter number and its plain value. The grain's 0.05 + 0.1 + 0.05 = 0.2 s
    // at one start every 0.004 s lets about 50 grains overlap in a voice.
    for (const auto& [number, value] : { std::pair { 1, 1.0 }, { 14, 4.0 }, { 5, -1.0 }, { 2, 0.004 }, { 7, 0.9 },
                                         { 15, 0.05 }, { 16, 0.1 }, { 17, 0.05 } })
        parameters.setPlainValue (number, value, false);

    float peak = 0.0f;

    for (int i = 0; i < 172; ++i)
    {
        juce::AudioBuffer<float> buffer (2, EngineTest::ProcessorRig::blockSize);
        juce::MidiBuffer midi;

        // Eight neighbouring notes start one sample apart in the first block, so that several
        // voices add up as well.
        if (i == 0)
            for (int n = 0; n < 8; ++n)
                midi.addEvent (juce::MidiMessage::noteOn (1, note + n, 1.0f), n);

        processor.processBlock (buffer, midi);
        ASSERT_TRUE (EngineTest::isFiniteBuffer (buffer)) << "block " << i;
        peak = juce::jmax (peak, buffer.getMagnitude (0, 0, buffer.getNumSamples()));
    }

    // The output must stay huge as well as finite; replacing the samples with silence would pass
    // the loop above but fail here.
    EXPECT_GT (peak, 1.0e20f);
}
