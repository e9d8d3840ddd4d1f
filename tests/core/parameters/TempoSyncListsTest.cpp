/*
 * Checks the builders of tempo-synced value lists and their names, and the two ratio tests. A list
 * is built from a lower and an upper bound plus three switches for straight, triplet and dotted
 * values; the names are then derived from the finished values in one of two modes. The long table
 * serves as the reference for all three kinds in both modes.
 */
#include <gtest/gtest.h>

#include "parameters/TempoSyncLists.h"

#include <cmath>

namespace
{
    // One expected list entry. With per-beat naming off the name gives the value itself, as in
    // "1/4" for 0.25; with it on the name gives the reciprocal, "4". Triplets are 2/3 and dotted
    // values 3/2 of the straight value they are named after.
    struct NamedValue
    {
        double value;
        const char* perBeatOff;
        const char* perBeatOn;
    };

    // Every value of the LFO rate list, ascending, with its names in both modes.
    const NamedValue lfoRateNames[] = {
        { 1.0 / 96.0,  "1/64t", "64t"    }, { 1.0 / 64.0,  "1/64",  "64"     },
        { 1.0 / 48.0,  "1/32t", "32t"    }, { 3.0 / 128.0, "1/64d", "64d"    },
        { 1.0 / 32.0,  "1/32",  "32"     }, { 1.0 / 24.0,  "1/16t", "16t"    },
        { 3.0 / 64.0,  "1/32d", "32d"    }, { 1.0 / 16.0,  "1/16",  "16"     },
        { 1.0 / 12.0,  "1/8t",  "8t"     }, { 3.0 / 32.0,  "1/16d", "16d"    },
        { 1.0 / 8.0,   "1/8",   "8"      }, { 1.0 / 6.0,   "1/4t",  "4t"     },
        { 3.0 / 16.0,  "1/8d",  "8d"     }, { 1.0 / 4.0,   "1/4",   "4"      },
        { 1.0 / 3.0,   "1/2t",  "2t"     }, { 3.0 / 8.0,   "1/4d",  "4d"     },
        { 1.0 / 2.0,   "1/2",   "2"      }, { 2.0 / 3.0,   "1/1t",  "1t"     },
        { 3.0 / 4.0,   "1/2d",  "2d"     }, { 1.0,         "1",     "1/1"    },
        { 4.0 / 3.0,   "2t",    "1/2t"   }, { 1.5,         "1d",    "1/1d"   },
        { 2.0,         "2",     "1/2"    }, { 8.0 / 3.0,   "4t",    "1/4t"   },
        { 3.0,         "2d",    "1/2d"   }, { 4.0,         "4",     "1/4"    },
        { 16.0 / 3.0,  "8t",    "1/8t"   }, { 6.0,         "4d",    "1/4d"   },
        { 8.0,         "8",     "1/8"    }, { 32.0 / 3.0,  "16t",   "1/16t"  },
        { 12.0,        "8d",    "1/8d"   }, { 16.0,        "16",    "1/16"   },
        { 64.0 / 3.0,  "32t",   "1/32t"  }, { 24.0,        "16d",   "1/16d"  },
        { 32.0,        "32",    "1/32"   }, { 48.0,        "32d",   "1/32d"  },
    };
}

TEST (TempoSyncLists, LfoRateListHasEveryKindInAscendingOrderWithItsNames)
{
    // The bounds apply to the straight values, of which there are twelve from 1/64 to 32. Their
    // triplets and dotted forms bring the list to 36 and may lie outside the bounds: 1/96 is the
    // triplet of 1/64, and 48 is 32 dotted.
    const auto values = buildTempoSyncValues (1.0 / 64.0, 32.0, true, true, true);
    ASSERT_EQ (values.size(), std::size (lfoRateNames));

    const auto namesOff = buildTempoSyncNames (values, false);
    const auto namesOn = buildTempoSyncNames (values, true);
    ASSERT_EQ (namesOff.size(), values.size());
    ASSERT_EQ (namesOn.size(), values.size());

    for (size_t i = 0; i < values.size(); ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_NEAR (values[i], lfoRateNames[i].value, 1.0e-12);
        EXPECT_EQ (namesOff[i], juce::String (lfoRateNames[i].perBeatOff));
        EXPECT_EQ (namesOn[i], juce::String (lfoRateNames[i].perBeatOn));
    }
}

TEST (TempoSyncLists, GrainRateListIsStraightValuesOnly)
{
    const std::vector<double> expected { 1.0 / 64, 1.0 / 32, 1.0 / 16, 1.0 / 8, 0.25, 0.5, 1, 2, 4 };
    EXPECT_EQ (buildTempoSyncValues (1.0 / 64.0, 4.0, true, false, false), expected);
    // An upper bound between two steps adds nothing: after 4 the next straight value would be 8,
    // which is above 5. Powers of two are exact in a double, so the lists can be compared with ==.
    EXPECT_EQ (buildTempoSyncValues (1.0 / 64.0, 5.0, true, false, false), expected);

    const std::vector<juce::String> names { "1/64", "1/32", "1/16", "1/8", "1/4", "1/2", "1", "2", "4" };
    EXPECT_EQ (buildTempoSyncNames (expected, false), names);
}

TEST (TempoSyncLists, DegenerateBoundsGiveAnEmptyList)
{
    const double nan = std::nan ("");
    const double inf = HUGE_VAL;

    // Covers a lower bound that is zero, negative or NaN, an upper bound that is infinite or NaN,
    // no kind selected, and bounds in reverse order. Each yields an empty list.
    EXPECT_TRUE (buildTempoSyncValues (0.0, 4.0, true, true, true).empty());
    EXPECT_TRUE (buildTempoSyncValues (-1.0, 4.0, true, true, true).empty());
    EXPECT_TRUE (buildTempoSyncValues (nan, 4.0, true, true, true).empty());
    EXPECT_TRUE (buildTempoSyncValues (1.0, inf, true, true, true).empty());
    EXPECT_TRUE (buildTempoSyncValues (1.0, nan, true, true, true).empty());
    EXPECT_TRUE (buildTempoSyncValues (1.0 / 64.0, 4.0, false, false, false).empty());
    EXPECT_TRUE (buildTempoSyncValues (8.0, 4.0, true, true, true).empty());
}

TEST (TempoSyncLists, ValueBetweenTheKindsHasOnlyItsPrefix)
{
    // Neither number is a straight, triplet or dotted value, so no digits follow. The prefix still
    // depends on the side of 1: below it "1/" belongs to the plain mode, above it to per-beat
    // naming.
    const auto off = buildTempoSyncNames ({ 0.35, 1.1 }, false);
    const auto on = buildTempoSyncNames ({ 0.35, 1.1 }, true);

    EXPECT_EQ (off[0], "1/");
    EXPECT_EQ (on[0], "");
    EXPECT_EQ (off[1], "");
    EXPECT_EQ (on[1], "1/");
}

TEST (TempoSyncLists, MultipleAndIntegerRatioTests)
{
    // The first test asks whether a is a whole multiple of b: 0.75 is three times 0.25, while 0.8
    // is 3.2 times. In these cases the second holds exactly where a times b is whole: 0.75 by 4
    // gives 3, but 3 by 1.5 gives 4.5.
    struct Case { double a, b; bool multiple, integerRatio; };

    const Case cases[] = {
        { 0.75, 0.25, true,  false },
        { 0.75, 4.0,  false, true  },
        { -0.1, 0.25, true,  false },   // a negative remainder lies below the tolerance
        { 0.8,  0.25, false, false },
        { 3.0,  1.5,  true,  false },
        { 2.0,  4.0,  false, true  },
        { 1.0,  0.5,  true,  false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.a) + " " + juce::String (c.b));
        EXPECT_EQ (isMultipleOf (c.a, c.b), c.multiple);
        EXPECT_EQ (isIntegerRatio (c.a, c.b), c.integerRatio);
    }
}
