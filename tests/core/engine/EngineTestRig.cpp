/*
 * Supplies the signals, measurements and fixtures that the engine tests share. Rig joins queues,
 * sounds, voices and sample buffers without a processor: its constructor asks the parameters to
 * push their values, then drainQueues moves what is queued into the sounds. Its render method does
 * not drain, so a test that queues changes later has to call drainQueues before rendering.
 * ProcessorRig drives a whole HostInterface instead, fed from a temporary WAV file. OnlyTarget
 * changes state that Highway keeps for the whole process, so it affects whatever code runs while
 * it exists.
 */
#include "engine/EngineTestRig.h"

#include <hwy/highway.h>

#include <cmath>

namespace EngineTest
{
    std::unique_ptr<WeakRefBuffer> makeSine (int numChannels, int numSamples, double sampleRate, double frequency)
    {
        auto buffer = WeakRefBuffer::create (numChannels, numSamples, sampleRate);

        for (int channel = 0; channel < numChannels; ++channel)
        {
            auto* samples = buffer->getWritePointer (channel);

            // At the default 441 Hz and 44.1 kHz one period is exactly 100 samples.
            for (int i = 0; i < numSamples; ++i)
                samples[i] = 0.8f * (float) std::sin (juce::MathConstants<double>::twoPi * frequency * i / sampleRate
                                                      + 0.7 * channel);
        }

        return buffer;
    }

    void writeSineWav (const juce::File& file, int numChannels, int numSamples, double sampleRate)
    {
        auto sine = makeSine (numChannels, numSamples, sampleRate);
        // An output stream on an existing file starts at its end, so old contents would stay in
        // front of the new header.
        file.deleteFile();

        juce::WavAudioFormat wav;
        // The writer takes over the released stream and completes the WAV header when it is
        // destroyed, so the file is finished once this function returns.
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (file.createOutputStream().release(),
                                                                               sampleRate, (unsigned int) numChannels,
                                                                               24, {}, 0));
        writer->writeFromAudioSampleBuffer (sine->getAudio(), 0, numSamples);
    }

    bool isFiniteBuffer (const juce::AudioBuffer<float>& buffer)
    {
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                if (! std::isfinite (buffer.getSample (channel, i)))
                    return false;

        return true;
    }

    double differenceDb (const juce::AudioBuffer<float>& reference, const juce::AudioBuffer<float>& other)
    {
        double signal = 0.0, error = 0.0;

        // The loops run to the reference's size, so the other buffer needs at least as many
        // channels and samples.
        for (int channel = 0; channel < reference.getNumChannels(); ++channel)
        {
            for (int i = 0; i < reference.getNumSamples(); ++i)
            {
                const double r = reference.getSample (channel, i);
                const double d = other.getSample (channel, i) - r;
                signal += r * r;
                error += d * d;
            }
        }

        // An error energy of one ten-thousandth of the signal's gives -40 dB. Identical buffers
        // take the other branch, which avoids the logarithm of 0, and 0 / 0 when both are silent.
        return error > 0.0 ? 10.0 * std::log10 (error / signal) : -400.0;
    }

    OnlyTarget::OnlyTarget (juce::int64 target)     { hwy::SetSupportedTargetsForTest (target); }
    // Passing 0 lifts the restriction altogether, so with nested objects the inner one's end also
    // ends the outer one's effect.
    OnlyTarget::~OnlyTarget()                       { hwy::SetSupportedTargetsForTest (0); }

    std::vector<juce::int64> simdTargets()
    {
        std::vector<juce::int64> targets;

        for (const auto target : hwy::SupportedAndGeneratedTargets())
            if (target != HWY_SCALAR)
                targets.push_back (target);

        return targets;
    }

    //==============================================================================
    Rig::Rig (int numSlots, int numVoices, double sampleRate)
        : wavetables (sampleRate / 64.0, 0.25),
          samples ((size_t) numSlots)
    {
        for (int slot = 0; slot < numSlots; ++slot)
        {
            auto* parameters = slotParameters.add (new SlotParameters (slot, parameterQueues, displayQueues));
            // Sounds are added in slot order, which is what lets sound() look them up by slot
            // number.
            synth.addSound (new BriskoSound (*settingsList.get (slot), *parameters, &wavetables));
            parameters->pushAllToAudio();
        }

        for (int i = 0; i < numVoices; ++i)
            synth.addVoice (new BriskoVoice (engineEvents, &wavetables));

        // The voices exist by now, so the synthesiser passes the rate on to them.
        synth.setCurrentPlaybackSampleRate (sampleRate);
        drainQueues();
    }

    Rig::~Rig()
    {
        // A voice that is still playing refers to its sound, so the voices go first.
        synth.clearVoices();
        synth.clearSounds();
    }

    BriskoSound& Rig::sound (int slot)
    {
        return *dynamic_cast<BriskoSound*> (synth.getSound (slot).get());
    }

    BriskoVoice& Rig::voice (int index)
    {
        return *dynamic_cast<BriskoVoice*> (synth.getVoice (index));
    }

    void Rig::setSample (int slot, std::unique_ptr<WeakRefBuffer> sample)
    {
        const juce::ScopedLock sl (synth.getLock());
        // The sound switches to the new buffer before the assignment below deletes the old one,
        // and both happen under the lock that rendering takes.
        sound (slot).setSampleBuffer (sample.get());
        samples[(size_t) slot] = std::move (sample);
    }

    void Rig::drainQueues()
    {
        ParameterChange change;
        // The three queues are emptied one after another, so a step queued before a parameter
        // change is still applied after it.
        while (parameterQueues.parameterChanges.pop (change))
            sound (change.slot).applyParameterChange (change);

        QuantaChange quanta;
        while (parameterQueues.quantaChanges.pop (quanta))
            sound (quanta.slot).applyQuantaChange (quanta);

        StepChange step;
        while (parameterQueues.stepChanges.pop (step))
            sound (step.slot).applyStepChange (step);
    }

    void Rig::render (juce::AudioBuffer<float>& buffer, const juce::MidiBuffer& midi, int startSample, int numSamples)
    {
        synth.renderNextBlock (buffer, midi, startSample, numSamples);
    }

    int Rig::countActiveVoices()
    {
        int count = 0;

        for (int i = 0; i < synth.getNumVoices(); ++i)
            if (synth.getVoice (i)->isVoiceActive())
                ++count;

        return count;
    }

    int Rig::findNewestVoice()
    {
        int newest = -1;

        for (int i = 0; i < synth.getNumVoices(); ++i)
        {
            auto* candidate = synth.getVoice (i);

            // The test for newest < 0 comes first, so voice -1 is not looked up before a first
            // active voice is found.
            if (candidate->isVoiceActive() && (newest < 0 || synth.getVoice (newest)->wasStartedBefore (*candidate)))
                newest = i;
        }

        return newest;
    }

    //==============================================================================
    ProcessorRig::ProcessorRig (int numLoadedSlots)
        : wavFile (juce::File::createTempFile (".wav"))   // a random name: test programs run side by side
    {
        writeSineWav (wavFile, 2, 44100);
        processor.prepareToPlay (44100.0, blockSize);

        for (int slot = 0; slot < numLoadedSlots; ++slot)
            processor.sampleTable.setPath (slot, wavFile.getFullPathName());

        // The range names its first and last slot: three loaded slots refresh 0 to 2.
        processor.refreshSlots (0, numLoadedSlots - 1);
    }

    ProcessorRig::~ProcessorRig()
    {
        wavFile.deleteFile();
    }
}
