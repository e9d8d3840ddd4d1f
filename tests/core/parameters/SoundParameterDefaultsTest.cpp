/*
 * Ties the free functions for sound parameter defaults to the slot table, and checks which value
 * is used when an engine parameter cannot be read as a number.
 */
#include <gtest/gtest.h>

#include "parameters/SlotParameters.h"
#include "parameters/SoundParameterDefaults.h"

#include <cmath>

TEST (SoundParameterDefaults, MatchTheSlotTable)
{
    ParameterQueues parameterQueues;
    DisplayQueues displayQueues;
    SlotParameters slot (0, parameterQueues, displayQueues);

    for (int i = 0; i < SoundParameterDefaults::numSoundParameters; ++i)
        EXPECT_EQ (soundParameterDefault (i), slot.getParameterCopy (i).defaultValue) << i;
}

TEST (SoundParameterDefaults, ValuesThatAreNotNumbersReadAsDefaults)
{
    std::vector<EngineParameter> parameters (85);
    parameters[2].value = 0.5;
    parameters[3].value = std::nan ("");
    parameters[6].value = -std::numeric_limits<double>::infinity();

    EXPECT_EQ (soundParameterValue (parameters, 2), 0.5);
    EXPECT_EQ (soundParameterValue (parameters, 3), 1.0);
    // Infinity gives the default of 20000, not the 17000 a fresh slot starts with.
    EXPECT_EQ (soundParameterValue (parameters, 6), 20000.0);
    // A missing entry reads as its default; index 99, which has no default either, gives 0.
    EXPECT_EQ (soundParameterValue ({}, 16), 0.2);
    EXPECT_EQ (soundParameterValue (parameters, 99), 0.0);
}
