/*
 * Checks how a parameter snaps to its quanta, and how a sound takes in its slot's parameters,
 * later changes, key range, display claims, audio and transport. The parameter tests stand alone;
 * the others share a fixture that builds a fresh rig for each test. Most act on the rig or the
 * sound directly and read the result back from the sound, with no audio rendered.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestRig.h"

#include <cmath>

TEST (EngineParameterTest, SnapsToTheNearestQuantumAndUpOnATie)
{
    EngineParameter parameter;
    parameter.quanta = { 0.25, 0.5 };

    struct Case { double x, expected; };

    // 0.375 lies exactly halfway between the quanta and goes up. Values beyond either end take the
    // nearest end, and NaN, which compares false with everything, must still come out as the first
    // quantum.
    for (const auto& c : { Case { 0.3, 0.25 }, Case { 0.375, 0.5 }, Case { 7.0, 0.5 }, Case { -1.0, 0.25 },
                           Case { 0.5, 0.5 }, Case { std::nan (""), 0.25 } })
        EXPECT_EQ (parameter.snap (c.x), c.expected) << c.x;

    // With no quanta there is nothing to snap to, so the value passes through unchanged.
    parameter.quanta.clear();
    EXPECT_EQ (parameter.snap (0.3), 0.3);
}

TEST (EngineParameterTest, ReadsSnappedOnlyWhenQuantised)
{
    EngineParameter parameter;
    parameter.quanta = { 1.0, 2.0 };
    parameter.value = 1.4;

    // Having quanta is not enough: the stored 1.4 is read as it is until the flag is set, and then
    // reads as 1.0.
    EXPECT_EQ (parameter.get(), 1.4);
    parameter.quantized = true;
    EXPECT_EQ (parameter.get(), 1.0);
}

//==============================================================================
class BriskoSoundTest : public ::testing::Test
{
protected:
    EngineTest::Rig rig { 1, 1 };
    // Refers to a sound reached through the rig, so it must be declared after it: members are
    // initialised in order of declaration.
    BriskoSound& sound = rig.sound (0);
};

TEST_F (BriskoSoundTest, StartsFromTheSlotsParameters)
{
    EXPECT_EQ (sound.parameters.size(), (size_t) BriskoSound::numParameters);
    EXPECT_EQ (sound.parameters[2].value, 0.2);
    EXPECT_EQ (sound.parameters[2].min, 0.004);
    EXPECT_EQ (sound.parameters[2].max, 4.0);
    EXPECT_EQ (sound.parameters[2].quanta.size(), 9u);     // tempo-sync values, not yet quantised
    EXPECT_FALSE (sound.parameters[2].quantized);
    EXPECT_EQ (sound.parameters[6].value, 17000.0);

    // The modulator parameters live in the modulators; their entries stay unfilled.
    EXPECT_EQ (sound.parameters[40].value, 0.0);
    EXPECT_EQ (sound.parameters[40].max, 1.0);

    EXPECT_EQ (sound.getSlot(), 0);
    EXPECT_EQ (sound.getTempo(), 2.0);
    EXPECT_EQ (sound.getDisplayNote(), -1);
    EXPECT_FALSE (sound.hasLiveBuffer());
}

TEST_F (BriskoSoundTest, AQuantisedRecordWithOneQuantumKeepsItsValueAndSnapsWhenRead)
{
    auto& parameters = *rig.slotParameters[0];
    parameters.setPlainValue (3, 1.7, false);
    parameters.setQuanta (3, { 2.0 }, "x");
    parameters.setQuantized (3, true);

    // The fixture's sound was built before these edits, so a new one is made to see what
    // construction takes from the record. The stored 1.7 must survive; only reading it gives 2.0.
    BriskoSound fresh (rig.settings (0), parameters, &rig.wavetables);
    const auto& pitch = fresh.parameters[3];

    EXPECT_TRUE (pitch.quantized);
    EXPECT_NEAR (pitch.value, 1.7, 1.0e-9);
    EXPECT_EQ (pitch.get(), 2.0);
}

TEST_F (BriskoSoundTest, ChangesReachOnlyWhereTheyBelong)
{
    // The first field is the value, the second the parameter number and the last the quantised
    // flag.
    sound.applyParameterChange ({ 0.75, 0, 0, 1 });
    EXPECT_EQ (sound.parameters[0].value, 0.75);
    EXPECT_TRUE (sound.parameters[0].quantized);

    // A copy, not a reference, so that the loop below can compare against the state before the
    // changes.
    const auto before = sound.parameters;

    for (const auto number : { 85u, 1000u })
        sound.applyParameterChange ({ 0.5, number, 0, 0 });

    // Parameter 35 belongs to the modulators, so its quanta must not land in the sound's own
    // entries.
    QuantaChange modulatorQuanta;
    modulatorQuanta.quanta = { 1.0, 2.0 };
    modulatorQuanta.parameter = 35;
    sound.applyQuantaChange (modulatorQuanta);

    for (size_t p = 0; p < before.size(); ++p)
    {
        EXPECT_EQ (sound.parameters[p].value, before[p].value) << p;
        EXPECT_EQ (sound.parameters[p].quanta, before[p].quanta) << p;
    }

    QuantaChange pitchQuanta;
    pitchQuanta.quanta = { 0.5, 1.0, 2.0 };
    pitchQuanta.parameter = 3;
    sound.applyQuantaChange (pitchQuanta);
    EXPECT_EQ (sound.parameters[3].quanta, (std::vector<double> { 0.5, 1.0, 2.0 }));
    // New quanta alone do not switch quantising on.
    EXPECT_FALSE (sound.parameters[3].quantized);

    // Parameter 83, the loop amount in percent, reaches the modulators' looper.
    sound.applyParameterChange ({ 50.0, 83, 0, 0 });
    EXPECT_FLOAT_EQ (sound.modulators.getLooper().getAmount(), 0.5f);
}

TEST_F (BriskoSoundTest, TakesNotesInsideItsKeyRangeOnly)
{
    // The range is set after the sound was built and must still take effect. Both ends are
    // inclusive: 40 and 50 play, 39 and 51 do not.
    rig.settings (0).setNoteRangeMin (40);
    rig.settings (0).setNoteRangeMax (50);

    for (const auto note : { 39, 40, 50, 51 })
        EXPECT_EQ (sound.appliesToNote (note), note >= 40 && note <= 50) << note;

    EXPECT_TRUE (sound.appliesToChannel (16));
}

TEST_F (BriskoSoundTest, HandsTheDisplaysToOneNoteAtATime)
{
    EXPECT_TRUE (sound.claimDisplay (60));
    // The holder may claim again; only another note is refused.
    EXPECT_TRUE (sound.claimDisplay (60));
    EXPECT_FALSE (sound.claimDisplay (62));

    // A release from a note that does not hold the displays is ignored, so 60 keeps them until it
    // releases them itself.
    sound.releaseDisplay (62);
    EXPECT_EQ (sound.getDisplayNote(), 60);

    sound.releaseDisplay (60);
    EXPECT_TRUE (sound.claimDisplay (62));
}

TEST_F (BriskoSoundTest, LosesItsBufferWhenTheBufferIsDeleted)
{
    rig.setSample (0, EngineTest::makeSine (1, 100));
    EXPECT_TRUE (sound.hasLiveBuffer());

    // Resetting the rig's pointer deletes the audio, so the sound must follow the buffer without
    // keeping it alive.
    rig.samples[0].reset();
    EXPECT_FALSE (sound.hasLiveBuffer());
}

TEST_F (BriskoSoundTest, ReadsATempoBelowTheFloorOrNotANumberAsTwoBeatsPerSecond)
{
    // NaN needs its own case, because a plain less-than test against the floor is false for it and
    // would let it through.
    for (const auto tempo : { 0.0, 0.009, -3.0, std::nan ("") })
    {
        sound.setTransport (tempo, 0.0, false);
        EXPECT_EQ (sound.getTempo(), 2.0) << tempo;
    }

    // Tempo is in beats per second, so 2.5 is 150 beats per minute; a usable tempo is kept as
    // given.
    sound.setTransport (2.5, 1.5, true);
    EXPECT_EQ (sound.getTempo(), 2.5);
    EXPECT_EQ (sound.getBarPosition(), 1.5);
    EXPECT_TRUE (sound.isTransportPlaying());
}
