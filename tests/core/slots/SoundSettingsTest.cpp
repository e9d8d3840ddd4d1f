/*
 * Each test builds its own SoundSettingsList, changes it through setters that take a value and
 * then a slot index, and reads the result back from the record that get() returns for that slot.
 * Together they fix the starting values of the eight slots, how out-of-range input is stored, how
 * a slot index is resolved, and how mute and solo combine into isSilent(). No list is shared
 * between tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "slots/SoundSettingsList.h"

#include <limits>
#include <vector>

TEST (SoundSettings, NewSlotsCoverSuccessiveOctavesWithDefaultSwitches)
{
    SoundSettingsList list;
    ASSERT_EQ (list.getNumSlots(), 8);
    EXPECT_EQ (list.getCurrentSlot(), 0);

    struct Case { int slot; const char* name; int centre, low, high; };
    // Each slot starts 12 keys above the one before: lowest key and centre note are 24 + 12 *
    // slot, the highest key is 11 above. Slot 7 gives 24 + 84 = 108 up to 119, still inside the 0
    // to 127 key range.
    const Case cases[] = { { 0, "Slot 1", 24, 24, 35 }, { 1, "Slot 2", 36, 36, 47 }, { 7, "Slot 8", 108, 108, 119 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.slot);
        const auto& s = *list.get (c.slot);
        EXPECT_EQ (s.getSlot(), c.slot);
        EXPECT_EQ (s.getName(), c.name);
        EXPECT_EQ (s.getCentreNote(), c.centre);
        EXPECT_EQ (s.getNoteRangeMin(), c.low);
        EXPECT_EQ (s.getNoteRangeMax(), c.high);
        EXPECT_EQ (s.getSemitonesTune(), 0);
        EXPECT_EQ (s.getCentsTune(), 0);
        EXPECT_EQ (s.getFilterType(), 0);
        EXPECT_EQ (s.getDurationKnobAffects(), 16);
        EXPECT_FALSE (s.isToggleModeOn());
        EXPECT_TRUE (s.isMouseTriggerOn());
        EXPECT_FALSE (s.isSilent());
        EXPECT_TRUE (s.isQuantisingFirstGrain());
        EXPECT_TRUE (s.isQuantisingRateChanges());
        EXPECT_TRUE (s.doesPitchTrackKeys());
        EXPECT_EQ (s.getZoomStart(), 0.0);
        EXPECT_EQ (s.getZoomEnd(), 1.0);
    }
}

TEST (SoundSettings, ValuesThatIndexTablesAreLimitedWhenSet)
{
    using Setter = void (SoundSettingsList::*) (int, int) noexcept;
    using Getter = int (SoundSettings::*) () const noexcept;

    struct Case { const char* name; Setter set; Getter get; int input, stored; };
    // Notes and filter types go to the nearest limit (200 becomes 127, 7 becomes 3). The duration
    // knob works differently: a value outside its range falls back to 16, the starting value, so
    // 19 is stored as 16. Semitones may be negative and are stored unchanged.
    const Case cases[] = {
        { "centre note below 0",          &SoundSettingsList::setCentreNote, &SoundSettings::getCentreNote, -5, 0 },
        { "centre note above 127",        &SoundSettingsList::setCentreNote, &SoundSettings::getCentreNote, 200, 127 },
        { "lowest key above 127",         &SoundSettingsList::setNoteRangeMin, &SoundSettings::getNoteRangeMin, 130, 127 },
        { "highest key at int minimum",   &SoundSettingsList::setNoteRangeMax, &SoundSettings::getNoteRangeMax, std::numeric_limits<int>::min(), 0 },
        { "filter type below 0",          &SoundSettingsList::setFilterType, &SoundSettings::getFilterType, -1, 0 },
        { "filter type notch",            &SoundSettingsList::setFilterType, &SoundSettings::getFilterType, 3, 3 },
        { "filter type above 3",          &SoundSettingsList::setFilterType, &SoundSettings::getFilterType, 7, 3 },
        { "duration knob on sustain",     &SoundSettingsList::setDurationKnobAffects, &SoundSettings::getDurationKnobAffects, 17, 17 },
        { "duration knob below attack",   &SoundSettingsList::setDurationKnobAffects, &SoundSettings::getDurationKnobAffects, 14, 16 },
        { "duration knob past length",    &SoundSettingsList::setDurationKnobAffects, &SoundSettings::getDurationKnobAffects, 19, 16 },
        { "tuning is no index",           &SoundSettingsList::setSemitonesTune, &SoundSettings::getSemitonesTune, -48, -48 },
    };

    for (const auto& c : cases)
    {
        // A fresh list for each case keeps a value stored by an earlier row from passing for this
        // row's result.
        SoundSettingsList list;
        (list.*c.set) (c.input, 2);
        EXPECT_EQ ((list.get (2)->*c.get)(), c.stored) << c.name;
    }

    // A reversed key range is kept as stored: it simply matches no key.
    SoundSettingsList list;
    // Slot 0 starts with keys 24 to 35, so the range is already reversed after the first call.
    // Neither setter may move the other bound to repair it.
    list.setNoteRangeMin (60, 0);
    list.setNoteRangeMax (50, 0);
    EXPECT_EQ (list.get (0)->getNoteRangeMin(), 60);
    EXPECT_EQ (list.get (0)->getNoteRangeMax(), 50);
    EXPECT_FALSE (list.get (0)->isInKeyRange (55));
}

TEST (SoundSettings, MinusOneMeansTheCurrentSlotAndOtherIndicesAreRejected)
{
    SoundSettingsList list;
    list.setCurrentSlot (3);
    EXPECT_EQ (list.resolveSlot (-1), 3);
    // Compares addresses: -1 must give the very record of slot 3, not an equal copy.
    EXPECT_EQ (list.get (-1), list.get (3));
    EXPECT_EQ (&list.getCurrent(), list.get (3));

    list.setName ("Pad", -1);
    // This setter takes no slot index and writes to the current slot, which is 3 here.
    list.setCurrentRange (0.25, 0.5);
    EXPECT_EQ (list.get (3)->getName(), "Pad");
    EXPECT_EQ (list.get (3)->getZoomStart(), 0.25);
    EXPECT_EQ (list.get (3)->getZoomEnd(), 0.5);

    // Only -1 stands for the current slot. These indices must give null from get() and leave the
    // list unchanged when passed to a setter, which the checks after the loop confirm: slot 3
    // stays current, and no slot is muted, slot 3 included.
    for (int slot : { -2, 8, 100 })
    {
        EXPECT_EQ (list.get (slot), nullptr) << slot;
        list.setMuted (true, slot);
        list.setCurrentSlot (slot);
    }

    EXPECT_EQ (list.getCurrentSlot(), 3);

    for (int slot = 0; slot < 8; ++slot)
        EXPECT_FALSE (list.get (slot)->isMuted()) << slot;
}

TEST (SoundSettings, ZoomWindowStaysWithinTheFile)
{
    struct Case { double start, end, storedStart, storedEnd; };
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    // Values are clipped to 0 to 1 and a reversed pair is swapped. If one end is not a number the
    // whole window is reset, so the valid 0.5 in the last row is not kept.
    const Case cases[] = {
        { 0.1, 0.9, 0.1, 0.9 },
        { -0.5, 1.5, 0.0, 1.0 },
        { 0.8, 0.2, 0.2, 0.8 },
        { nan, 0.5, 0.0, 1.0 },
    };

    for (const auto& c : cases)
    {
        SoundSettingsList list;
        list.setCurrentRange (c.start, c.end);
        EXPECT_EQ (list.getCurrent().getZoomStart(), c.storedStart) << c.start << " " << c.end;
        EXPECT_EQ (list.getCurrent().getZoomEnd(), c.storedEnd) << c.start << " " << c.end;
    }
}

TEST (SoundSettings, SoloSilencesEveryOtherSlotUntilNoSlotIsSoloed)
{
    SoundSettingsList list;
    // Holds the list by reference, so each call reports the state at that moment, in ascending
    // slot order.
    auto silentSlots = [&list]
    {
        std::vector<int> slots;

        for (int slot = 0; slot < 8; ++slot)
            if (list.get (slot)->isSilent())
                slots.push_back (slot);

        return slots;
    };

    list.setSoloed (true, 1);
    list.setSoloed (true, 3);
    EXPECT_EQ (silentSlots(), (std::vector<int> { 0, 2, 4, 5, 6, 7 }));

    // Slot 3 is still soloed, so slot 1 now joins the silent ones.
    list.setSoloed (false, 1);
    EXPECT_EQ (silentSlots(), (std::vector<int> { 0, 1, 2, 4, 5, 6, 7 }));

    // Resetting the only soloed slot releases the others; the record stays where it was.
    auto* slot3 = list.get (3);
    list.setDefaults (3);
    EXPECT_EQ (list.get (3), slot3);
    EXPECT_EQ (silentSlots(), std::vector<int>());

    // Solo on slot 6 silences the other seven and its own mute silences slot 6, so nothing sounds.
    // Once the solo is gone only the mute is left.
    list.setMuted (true, 6);
    list.setSoloed (true, 6);
    EXPECT_EQ (silentSlots(), (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7 })) << "mute wins over solo";
    list.setSoloed (false, 6);
    EXPECT_EQ (silentSlots(), (std::vector<int> { 6 }));
}

TEST (SoundSettings, ToggleRangesComeInSlotOrder)
{
    SoundSettingsList list;
    EXPECT_EQ (list.getToggleRanges().size, 0);

    // Slot 4 is switched on before slot 0, so a result in order of switching would fail below.
    list.setToggleModeIsOn (true, 4);
    list.setToggleModeIsOn (true, 0);
    list.setNoteRangeMax (40, 0);

    const auto ranges = list.getToggleRanges();
    // The entries are indexed next, so a wrong size has to end the test here. Slot 0 keeps its low
    // key 24 with the new high key 40; slot 4 has its starting range, 24 + 48 = 72 to 83.
    ASSERT_EQ (ranges.size, 2);
    EXPECT_EQ (ranges.ranges[0].low, 24);
    EXPECT_EQ (ranges.ranges[0].high, 40);
    EXPECT_EQ (ranges.ranges[1].low, 72);
    EXPECT_EQ (ranges.ranges[1].high, 83);
}
