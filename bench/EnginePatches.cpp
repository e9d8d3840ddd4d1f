/*
 * Builds the three patches and the processor that plays them. The patches are plain data, made
 * once during static initialisation. A Player copies one into its processor slot by slot, with
 * settings, parameters, routes and a synthesised source, then refreshes the slots and renders the
 * first block with all the note-ons. The sources come from fixed formulas and seeds, so each run
 * plays the same input.
 */
#include "EnginePatches.h"

#include <cmath>

namespace EnginePatches
{
    namespace
    {
        constexpr int sourceSeconds = 10;

        ModRoute makeRoute (int modulator, int target, float intensity, bool bipolar = false)
        {
            ModRoute route;
            route.modulator = modulator;
            route.target = target;
            route.IntensityHi = intensity;
            route.bipolar = bipolar;
            route.quantised = false;
            return route;
        }

        // Two slow sines, each channel at its own phase.
        std::unique_ptr<WeakRefBuffer> makeSines (int numSamples)
        {
            // At 44.1 kHz the sines lie near 218 Hz and 50 Hz. Only the first is shifted between
            // the channels, by one radian, and the sum stays within 0.8.
            auto buffer = WeakRefBuffer::create (2, numSamples, sampleRate);

            for (int channel = 0; channel < 2; ++channel)
            {
                auto* samples = buffer->getWritePointer (channel);

                for (int i = 0; i < numSamples; ++i)
                    samples[i] = 0.5f * (float) std::sin (0.031 * i + channel) + 0.3f * (float) std::sin (0.0071 * i);
            }

            return buffer;
        }

        // What a played instrument gives: a 110 Hz tone with twelve harmonics whose balance
        // moves, a slow swell, and a little noise; the channels differ in phase and noise.
        std::unique_ptr<WeakRefBuffer> makeTone (int numSamples)
        {
            auto buffer = WeakRefBuffer::create (2, numSamples, sampleRate);
            const double twoPi = juce::MathConstants<double>::twoPi;

            for (int channel = 0; channel < 2; ++channel)
            {
                auto* samples = buffer->getWritePointer (channel);
                // A fixed seed for each channel keeps the noise different between the channels but
                // the same in every run.
                juce::uint32 noise = 12345u + (juce::uint32) channel;

                for (int i = 0; i < numSamples; ++i)
                {
                    const double t = i / sampleRate;
                    const double brightness = 0.5 + 0.5 * std::sin (twoPi * 0.3 * t);
                    double value = 0.0;

                    // The base runs from 0.55 to 0.85 with brightness, so the upper harmonics
                    // change most. The phase offset grows with the harmonic number, which shifts
                    // channel 1 as a whole by about 1 ms and keeps its waveform.
                    for (int harmonic = 1; harmonic <= 12; ++harmonic)
                        value += std::pow (0.55 + 0.3 * brightness, harmonic) / harmonic
                                   * std::sin (twoPi * 110.0 * harmonic * t + 0.7 * harmonic * channel);

                    // A linear congruential generator that relies on unsigned wrap-around. Its top
                    // 24 bits, divided by 2^23 and less 1, lie from -1 to just under 1, so the
                    // noise stays within 0.02.
                    noise = noise * 1664525u + 1013904223u;
                    value += 0.02 * ((double) (noise >> 8) / 8388608.0 - 1.0);
                    samples[i] = (float) (0.6 * value * (0.6 + 0.4 * std::sin (twoPi * 0.17 * t)));
                }
            }

            return buffer;
        }

        // Evenly spaced notes: first 40, step 2 and count 8 give 40, 42 and so on up to 54.
        std::vector<int> notesFrom (int first, int step, int count)
        {
            std::vector<int> notes;

            for (int i = 0; i < count; ++i)
                notes.push_back (first + i * step);

            return notes;
        }

        // The two patches of the engine's first benchmark: one slot for more than sixteen
        // notes, else two, panned apart, their position moved a little by LFO 1.
        Patch grainCloud (int numVoices, int maxGrains, int numNotes, double grainRate, double attack,
                          double sustain, double release, double pitch, double cutoff, int warmUpBlocks)
        {
            Patch patch { numVoices, maxGrains, notesFrom (40, 2, numNotes), {}, warmUpBlocks };
            // A note takes one voice per slot, so 32 notes on one slot need 32 voices and 8 notes
            // on two slots need 16, which are the voice counts the patches ask for.
            const int numSlots = numNotes > 16 ? 1 : 2;

            for (int slot = 0; slot < numSlots; ++slot)
            {
                Slot s;
                // Grain length is attack + sustain + release, parameters 15, 17 and 16. For
                // typical that is 0.01 + 0.05 + 0.15 = 0.21 s, and with a grain every 0.02 s about
                // ten overlap.
                s.values = { { 0, 0.05 }, { 2, grainRate }, { 3, pitch }, { 6, cutoff }, { 15, attack },
                             { 16, release }, { 17, sustain }, { 5, slot == 0 ? -0.3 : 0.3 } };
                s.routes = { makeRoute (ModSourceId::lfo1, 0, 0.05f) };
                patch.slots.push_back (s);
            }

            return patch;
        }

        // Both slots have grains of 1.3 s started every 0.004 s. That would make 325 at once, so
        // the limit of 300 is what holds the count, and the 150 warm-up blocks, 1.74 s, are enough
        // to reach it.
        Patch makeLayered()
        {
            Slot forwards;
            forwards.values = { { 0, 0.3 }, { 2, 0.004 }, { 5, -0.4 }, { 6, 5000.0 }, { 7, 0.5 }, { 8, 0.2 },
                                { 9, 1.0 }, { 10, 0.5 }, { 13, 0.1 }, { 14, 0.25 }, { 15, 0.3 }, { 16, 0.4 },
                                { 17, 0.6 } };
            forwards.routes = { makeRoute (ModSourceId::lfo1, 0, 0.1f), makeRoute (ModSourceId::lfo2, 5, 0.5f, true) };
            forwards.pitchTracksKeys = true;
            forwards.tone = true;

            Slot backwards;
            backwards.values = { { 0, 0.7 }, { 2, 0.004 }, { 4, 100.0 }, { 5, 0.4 }, { 6, 2500.0 }, { 7, 0.7 },
                                 { 14, 0.25 }, { 15, 0.2 }, { 16, 0.4 }, { 17, 0.7 } };
            backwards.routes = { makeRoute (ModSourceId::lfo1, 6, 0.2f) };
            backwards.pitchTracksKeys = true;
            backwards.tone = true;

            return { 32, 300, notesFrom (48, 2, 16), { forwards, backwards }, 150 };
        }
    }

    // These are constructed at run time before main, so the constructor of a global in another
    // source file must not read them.
    const Patch maximum = grainCloud (32, 1000, 32, 0.004, 0.01, 1.0, 3.0, 1.1, 17000.0, 400);
    const Patch typical = grainCloud (16, 300, 8, 0.02, 0.01, 0.05, 0.15, 1.5, 5000.0, 100);
    const Patch layered = makeLayered();

    //==============================================================================
    Player::Player (const Patch& patch)
    {
        processor.prepareToPlay (sampleRate, blockSize);
        processor.setNumVoices (patch.numVoices);
        processor.setMaxGrainsPerVoice (patch.maxGrains);

        const int numSlots = (int) patch.slots.size();

        // Patch slot n goes to processor slot n, so a patch can't have more slots than the
        // processor offers.
        for (int slot = 0; slot < numSlots; ++slot)
        {
            const auto& setup = patch.slots[(size_t) slot];
            auto& settings = *processor.soundSettingsList.get (slot);
            // The full key range lets every slot sound on every note of the patch.
            settings.setNoteRangeMin (0);
            settings.setNoteRangeMax (127);
            settings.setPitchTracksKeys (setup.pitchTracksKeys);
            settings.setCentreNote (60);

            auto& parameters = *processor.getSlotParameters (slot);

            for (const auto& [number, value] : setup.values)
                parameters.setPlainValue (number, value, false);

            for (const auto& route : setup.routes)
                processor.getRouteList (slot)->addRoute (route);

            const int numSamples = sourceSeconds * (int) sampleRate;
            // The audio has to be in place before the note-ons below, as a sound without a live
            // buffer starts no voice.
            processor.sampleTable.setPath (slot, "bench-source-" + juce::String (slot) + ".wav",
                                           setup.tone ? makeTone (numSamples) : makeSines (numSamples));
        }

        processor.refreshSlots (0, numSlots - 1);

        juce::MidiBuffer notes;

        // Each note starts one sample after the one before, which gives the voices a definite age
        // order. The last offset has to stay below blockSize; with 32 notes it is 31.
        for (size_t i = 0; i < patch.notes.size(); ++i)
            notes.addEvent (juce::MidiMessage::noteOn (1, patch.notes[i], 0.9f), (int) i);

        render (notes);
    }

    // Takes the MIDI by value because processBlock wants a buffer it may change.
    void Player::render (juce::MidiBuffer midi)
    {
        processor.processBlock (audio, midi);
    }
}
