// Pictures of each page of the Modulators tab, with settings of its own, at the default and
// the smallest size, beside the test program in pictures/ for a person to look at.

#include "ModulatorsRig.h"

#include <gtest/gtest.h>

#include <cmath>

TEST (ModulatorPictures, EachPageWithSettingsOfItsOwn)
{
    ModulatorsRig m;
    auto& parameters = m.parameters();
    m.rig.processBlock();

    // Each page written, and each unlike every other.
    DistinctPictures pages (m.rig);

    // Env 1: a slow attack, a long release, the decay corner under the mouse.
    for (auto [parameter, value] : { std::pair<int, double> { 24, 0.3 }, { 25, 0.6 }, { 26, 1.2 }, { 27, 0.4 } })
        parameters.setPlainValue (parameter, value, false);

    m.showPage (2);
    auto& envelope = m.view.getEnvelopeView();

    for (int tick = 0; tick < 1000 && envelope.isTimerRunning(); ++tick)
        envelope.timerCallback();

    envelope.setHoverPart (AmpEnvView::decayCorner);
    EXPECT_TRUE (pages.add ("modulators-envelope"));

    // LFO 2: a narrow pulse at 2 Hz, a little phase, random phase on.
    for (auto [parameter, value] : { std::pair<int, double> { 40, 3.0 }, { 41, 2.0 }, { 42, 0.1 }, { 43, 0.3 }, { 45, 1.0 } })
        parameters.setPlainValue (parameter, value, false);

    m.showPage (5);
    EXPECT_TRUE (pages.add ("modulators-lfo"));

    // Rnd 1: low values, narrow, held.
    for (auto [parameter, value] : { std::pair<int, double> { 46, 0.35 }, { 47, 0.3 }, { 48, 1.0 }, { 50, 4.0 } })
        parameters.setPlainValue (parameter, value, false);

    m.showPage (6);
    EXPECT_TRUE (pages.add ("modulators-random"));

    // Seq 2: twelve steps of a rising figure, some of them ranges, in beats, step 5 playing.
    for (int step = 0; step < SlotParameters::numSteps; ++step)
    {
        const auto hi = (float) (0.2 + 0.7 * std::abs (std::sin (step * 0.45)));
        parameters.setStep (1, step, { hi, hi * 0.4f, step % 5 == 2 });
    }

    parameters.setPlainValue (63, 12.0, false);
    parameters.setPlainValue (64, 0.0, false);
    parameters.setPlainValue (65, 1.0, false);
    parameters.setPlainValue (67, 0.5, false);
    m.showPage (9);
    m.window.showPlayingStep (m.processor().getCurrentSlot(), 1, 5);
    EXPECT_TRUE (pages.add ("modulators-sequencer"));

    // MIDI & Macro: controller 74 learned, the macros turned.
    for (int macro = 0; macro < 4; ++macro)
        parameters.setPlainValue (78 + macro, 0.2 + 0.25 * macro, false);

    m.showPage (12);
    m.view.getMidiMacroView().setLearnedCc (74);
    EditorRig::pumpMessages();
    EXPECT_TRUE (pages.add ("modulators-midi-macro"));
}
