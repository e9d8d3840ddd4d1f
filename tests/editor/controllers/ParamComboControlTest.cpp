// The controller of the knob row's stage combo and setup popups: what each choice changes in
// the model, and what the popups show after the model changed.

#include "rig/EditorRig.h"
#include "rig/HostLog.h"

#include "controllers/ControllerSet.h"
#include "parameters/ScaleTable.h"
#include "parameters/TempoSyncLists.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
    // Parameter indexes within a slot. The tests here work on slot 0, where they are the host's
    // indexes as well.
    constexpr int rate = 2, pitch = 3, channelSwap = 9;

    // The combos use the hash of an entry's text as its id, so a test can select an entry by its
    // name.
    int idOf (const char* text)         { return juce::String (text).hashCode(); }

    // Reduces the names of the rate's quanta to the kinds among them, judged by the last letter:
    // \"3/8d\" is dotted, \"1/12t\" is a triplet, and a name with neither ending counts as
    // straight. Each kind appears once, in alphabetical order, so the text can be compared
    // whatever order the names came in.
    juce::String kindsOf (const Parameter& rateParameter)
    {
        juce::StringArray kinds;

        for (const auto& name : rateParameter.quantaNames)
            kinds.addIfNotAlreadyThere (name.endsWith ("d") ? "dotted" : name.endsWith ("t") ? "triplet" : "straight");

        kinds.sort (false);
        return kinds.joinIntoString (" ");
    }

    // Writes the popup's state as text in the order dotted, straight, triplet, with a dash for a
    // button that is off. Dotted and triplet under an active lock read \"d-t locked\".
    juce::String shown (TimingSetupPopup& popup)
    {
        const auto states = popup.getNoteValueStates();
        return juce::String (states.dotted ? "d" : "-") + (states.straight ? "s" : "-") + (states.triplet ? "t" : "-")
             + (popup.getLockActive() ? " locked" : "");
    }

    // One digit per choice, so \"010\" means that only the middle one is on. A text also reveals
    // two choices on at once, or none.
    juce::String shown (PanSetupPopup& popup)
    {
        juce::String on;
        for (int i = 0; i < PanSetupPopup::numChoices; ++i)
            on << (popup.getChoice (i).getToggleState() ? "1" : "0");
        return on;
    }
}

// Choosing a stage must change which parameter the Duration knob stands for, in the settings of
// the slot and in the knob itself.
TEST (ParamComboControl, TheStageComboSwitchesTheDurationKnob)
{
    struct Case { const char* stage; int parameter; const char* knobName; };

    for (auto c : { Case { "Attack", 15, "Attack" }, Case { "Total Length", 18, "Total Len" },
                    Case { "Sustain", 17, "Sustain" }, Case { "Release", 16, "Release" } })
    {
        SCOPED_TRACE (c.stage);
        // Set before the editor opens, so every refresh shows it, also the stage that was
        // selected already.
        EditorRig rig;
        // A plain value in the stage's own unit, set without quantising or telling anyone beyond
        // what the rig drains later.
        rig.processor().getSlotParameters (0)->setPlainValue (c.parameter, 0.5, false);
        auto& knobs = rig.openEditor().getMainKnobs();

        knobs.getStageCombo().setSelectedId (idOf (c.stage), juce::sendNotificationSync);
        EditorRig::pumpMessages();
        rig.drain();

        EXPECT_EQ (rig.processor().soundSettingsList.get (0)->getDurationKnobAffects(), c.parameter);
        // Slot 1 was not on show, so it keeps parameter 16, whichever stage was chosen for slot 0.
        EXPECT_EQ (rig.processor().soundSettingsList.get (1)->getDurationKnobAffects(), 16) << "only the slot on show";

        // The knob is still found as \"Duration\": its component name stays, while the text it
        // displays and its parameter index follow the stage.
        auto& knob = *knobs.findKnobByName ("Duration");
        EXPECT_EQ (knob.getParameterIndex(), c.parameter);
        EXPECT_EQ (knob.getNameText(), c.knobName);
        EXPECT_EQ (knobs.findKnobByParameter (c.parameter), &knob);
        // A knob works in normalised values, so it is compared with the normalised parameter and
        // not with the plain 0.5.
        EXPECT_NEAR (knob.getValue(), rig.processor().getSlotParameters (0)->getNormalisedValue (c.parameter), 0.001);
    }
}


// Goes through every scale in one editor, so each choice also has to replace the lock left by the
// one before, and then takes the lock off.
TEST (ParamComboControl, ThePitchPopupLocksThePitchToAScale)
{
    EditorRig rig;
    auto& knobs = rig.openEditor().getMainKnobs();
    auto& combo = knobs.getPitchPopup().getCombo();
    const auto& parameters = *rig.processor().getSlotParameters (0);

    for (const auto& name : ScaleTable::getScaleNames())
    {
        SCOPED_TRACE (name);
        combo.setSelectedId (name.hashCode(), juce::sendNotificationSync);
        rig.drain();

        const auto record = parameters.getParameterCopy (pitch);
        // The table holds a scale's ratios once; the parameter must hold them spread over the
        // octaves, exactly as the shared function builds them.
        EXPECT_EQ (record.quanta, expandRatiosOverOctaves (*ScaleTable::getInstance().findRatios (name.hashCode())));
        EXPECT_TRUE (record.quantized);
        EXPECT_EQ (record.quantizedLabel, "x");
        EXPECT_TRUE (knobs.getPitchPopup().getLockActive());

        // Shown again after a refresh, even where two scales share their ratios.
        rig.processor().setCurrentSlot (0);
        // Delivers the change message now. The popup then reads its selection back from the model,
        // where only the quanta are looked at to find the scale, so equal scales need the current
        // selection to tell them apart.
        rig.processor().dispatchPendingMessages();
        EXPECT_EQ (knobs.getPitchPopup().getSelectedId(), name.hashCode());
    }

    // This id stands for no lock: it must empty the quanta as well as clear the quantised flag.
    combo.setSelectedId (PitchSetupPopup::noPitchLockId, juce::sendNotificationSync);
    rig.drain();

    const auto unlocked = parameters.getParameterCopy (pitch);
    EXPECT_TRUE (unlocked.quanta.empty());
    EXPECT_FALSE (unlocked.quantized);
    EXPECT_FALSE (knobs.getPitchPopup().getLockActive());
    EXPECT_TRUE (rig.processor().getSlotParameters (1)->getParameterCopy (pitch).quanta.empty()) << "only the slot on show";
}

// Tests the search from a list of quanta back to a scale id, without an editor. Where several
// scales fit, the current selection wins if it is among them; otherwise the smallest id does.
TEST (ParamComboControl, APitchListShowsTheScaleItHolds)
{
    const auto& table = ScaleTable::getInstance();
    // Major and Ionian have the same ratios and so make the tie; Minor serves as a selection that
    // does not fit.
    const auto major = idOf ("Major"), ionian = idOf ("Ionian"), minor = idOf ("Minor");
    const auto majorRatios = *table.findRatios (major);

    // Here current is the id selected before the search and found is the id it must return.
    struct Case { const char* what; std::vector<double> quanta; int current; int found; };

    auto inside = expandRatiosOverOctaves (majorRatios);
    // With 0.2 in front the list no longer equals the scale, so the search has to accept a scale
    // contained in a longer list.
    inside.insert (inside.begin(), 0.2);

    const Case cases[] = {
        { "no quanta",                        {},                                        minor, PitchSetupPopup::noPitchLockId },
        { "a scale inside a longer list",     inside,                                    PitchSetupPopup::noPitchLockId,
          juce::jmin (major, ionian) },
        { "the selection wins a tie",         expandRatiosOverOctaves (majorRatios),     ionian, ionian },
        { "the other of the tie",             expandRatiosOverOctaves (majorRatios),     major, major },
        { "a selection that does not fit",    expandRatiosOverOctaves (majorRatios),     minor, juce::jmin (major, ionian) },
        { "nothing fits",                     { 0.3, 0.7 },                              minor, PitchSetupPopup::noPitchLockId },
    };

    for (const auto& c : cases)
        EXPECT_EQ (findScaleOfQuanta (c.quanta, c.current), c.found) << c.what;
}

// Clicks the note value buttons and follows the result through the rate's quanta, their names, its
// label and the popup's own display.
TEST (ParamComboControl, TheNoteValueButtonsLockTheRate)
{
    struct Case { const char* what; std::vector<TimingSetupPopup::NoteValue> clicks; bool straight, dotted, triplet; };

    const Case cases[] = {
        { "dotted only",              { TimingSetupPopup::dotted },                                  false, true,  false },
        { "straight and triplet",     { TimingSetupPopup::straight, TimingSetupPopup::triplet },     true,  false, true },
        { "all three",                { TimingSetupPopup::straight, TimingSetupPopup::triplet,
                                        TimingSetupPopup::dotted },                                  true,  true,  true },
        { "one on and off again",     { TimingSetupPopup::triplet, TimingSetupPopup::triplet },      false, false, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorRig rig;
        auto& popup = rig.openEditor().getMainKnobs().getTimingPopup();
        // Created after the editor is open, so it hears only what the clicks cause.
        HostLog log (rig.processor());

        for (auto which : c.clicks)
        {
            popup.getNoteValueButton (which).triggerClick();
            // Each click is handled before the next is sent. In the last case the second triplet
            // click must find the button on, to turn it off again.
            EditorRig::pumpMessages();
        }

        rig.drain();

        const auto record = rig.processor().getSlotParameters (0)->getParameterCopy (rate);
        // With no button left on, the rate must be unlocked: no quanta, no names, and the unit
        // \"s\" back in its label.
        const auto any = c.straight || c.dotted || c.triplet;
        EXPECT_EQ (record.quantized, any);
        // The values run from 1/64 (0.015625) to 4, and the list is the one the shared builder
        // gives for the same three buttons.
        EXPECT_EQ (record.quanta, any ? buildTempoSyncValues (0.015625, 4.0, c.straight, c.dotted, c.triplet) : std::vector<double>());
        EXPECT_EQ (record.quantaNames.size(), record.quanta.size());
        EXPECT_EQ (record.getLabel(), any ? "" : "s");

        // Added in alphabetical order, because kindsOf sorts its result.
        juce::StringArray kinds;
        if (c.dotted) kinds.add ("dotted");
        if (c.straight) kinds.add ("straight");
        if (c.triplet) kinds.add ("triplet");
        EXPECT_EQ (kindsOf (record), kinds.joinIntoString (" "));

        const auto expectedShown = juce::String (c.dotted ? "d" : "-") + (c.straight ? "s" : "-") + (c.triplet ? "t" : "-")
                                 + (any ? " locked" : "");
        EXPECT_EQ (shown (popup), expectedShown);
        EXPECT_TRUE (log.calls.isEmpty()) << "quantisation is not a host parameter change";
    }
}

// Checks the two quantise switches one after the other, so that each proves not to move the other,
// then drags the swing.
TEST (ParamComboControl, TheTimingPopupsSwitchesAndSwing)
{
    EditorRig rig;
    auto& popup = rig.openEditor().getMainKnobs().getTimingPopup();
    // A reference to the live settings, so the checks after each click see the current state
    // without asking again.
    const auto& settings = *rig.processor().soundSettingsList.get (0);
    ASSERT_TRUE (settings.isQuantisingFirstGrain());
    ASSERT_TRUE (settings.isQuantisingRateChanges());

    popup.getQuantiseStartSwitch().triggerClick();
    EditorRig::pumpMessages();
    EXPECT_FALSE (settings.isQuantisingFirstGrain());
    EXPECT_TRUE (settings.isQuantisingRateChanges());

    popup.getQuantiseChangesSwitch().triggerClick();
    EditorRig::pumpMessages();
    EXPECT_FALSE (settings.isQuantisingRateChanges());

    // Swing is host parameter 13, dragged as one gesture.
    HostLog log (rig.processor());
    auto& swing = popup.getSwingSlider();
    auto& controller = *ControllerSet::of (rig.processor())->paramComboControl;
    // The drag callbacks are called directly in place of a mouse. The start must open the host
    // gesture before the value arrives and the end must close it after, which gives b13, v13=0.50,
    // e13.
    controller.sliderDragStarted (&swing);
    swing.setValue (0.5, juce::sendNotificationSync);
    controller.sliderDragEnded (&swing);
    EXPECT_EQ (log.calls, juce::StringArray ({ "b13", "v13=0.50", "e13" }));
    EXPECT_NEAR (rig.processor().getSlotParameters (0)->getNormalisedValue (13), 0.5, 1e-6);
}

// The three choices behave like radio buttons and set the channel swap to 0, 1 or 2 in the slot on
// show.
TEST (ParamComboControl, ThePanPopupSetsTheChannelSwap)
{
    EditorRig rig;
    auto& popup = rig.openEditor().getMainKnobs().getPanPopup();
    const auto& parameters = *rig.processor().getSlotParameters (0);
    HostLog log (rig.processor());
    EXPECT_EQ (shown (popup), "100");

    struct Case { int click; double value; const char* on; };

    // Choice 2 is clicked twice: the second click must leave it on, not toggle it off.
    for (auto c : { Case { 1, 1.0, "010" }, Case { 2, 2.0, "001" }, Case { 2, 2.0, "001" }, Case { 0, 0.0, "100" } })
    {
        popup.getChoice (c.click).triggerClick();
        EditorRig::pumpMessages();
        rig.drain();

        EXPECT_EQ (parameters.getParameterCopy (channelSwap).getValue(), c.value);
        EXPECT_EQ (shown (popup), c.on) << "exactly one on after each click";
    }

    EXPECT_TRUE (log.calls.isEmpty()) << "the host is not told";
}

// The other direction: the model is changed without the popups, and they have to follow without
// writing anything back.
TEST (ParamComboControl, ThePopupsShowTheModel)
{
    EditorRig rig;
    auto& knobs = rig.openEditor().getMainKnobs();
    auto& parameters = *rig.processor().getSlotParameters (0);

    // A preset's rate locked to dotted values only.
    const auto dottedValues = buildTempoSyncValues (0.015625, 4.0, false, true, false);
    parameters.setQuanta (rate, dottedValues, {});
    // Names go in after the quanta they belong to, and are built from the same list so that both
    // have the same length and order.
    parameters.changeParameter (rate, [&] (Parameter& p) { p.setQuantaNames (buildTempoSyncNames (dottedValues, false)); });
    parameters.setQuantized (rate, true);

    // A channel swap outside 0..2, and the timing switches.
    parameters.setPlainValue (channelSwap, 2.6, true);
    rig.processor().soundSettingsList.setQuantiseFirstGrain (false, 0);
    parameters.setNormalisedValue (13, 0.4);
    rig.drain();

    EXPECT_EQ (shown (knobs.getTimingPopup()), "d-- locked");
    // 2.6 matches none of the three choices, so none is shown as on; it is not rounded to the
    // nearest one.
    EXPECT_EQ (shown (knobs.getPanPopup()), "000");

    // The quantise switches belong to the slot's settings and not to its parameters, so they are
    // refreshed by a change message. Dispatching it here makes the refresh happen before the
    // checks.
    rig.processor().sendChangeMessage();
    rig.processor().dispatchPendingMessages();
    EXPECT_FALSE (knobs.getTimingPopup().getQuantiseStartSwitch().getToggleState());
    EXPECT_TRUE (knobs.getTimingPopup().getQuantiseChangesSwitch().getToggleState());
    EXPECT_NEAR (knobs.getTimingPopup().getSwingSlider().getValue(), 0.4, 1e-6);
    EXPECT_TRUE (rig.processor().soundSettingsList.get (0)->isQuantisingRateChanges()) << "showing writes nothing back";
}

// Quanta and names are paired by index, and the two lists may differ in length. A quantum without
// a name counts as straight, and a name without a quantum is ignored.
TEST (ParamComboControl, TheTimingLockReadsEachQuantumWithItsOwnName)
{
    struct Case
    {
        const char* what;
        std::vector<double> quanta;
        std::vector<juce::String> names;
        bool quantised;
        const char* shows;
    };

    // In the second case 0.25 has the name \"1/4d\" and counts as dotted, while 0.5 and 1.0 have
    // none and count as straight, which gives \"ds- locked\". In the third, \"1/4t\" has no
    // quantum beside it, so no triplet shows. The last two show that a lock needs both the
    // quantised flag and at least one quantum.
    const Case cases[] = {
        { "named triplets and dotted values",  { 1.0 / 12.0, 0.375 }, { "1/12t", "3/8d" },   true,  "d-t locked" },
        { "more quanta than names",            { 0.25, 0.5, 1.0 },     { "1/4d" },            true,  "ds- locked" },
        { "more names than quanta",            { 0.375 },              { "3/8d", "1/4t" },    true,  "d-- locked" },
        { "quanta without names",              { 0.25, 0.5 },          {},                    true,  "-s- locked" },
        { "names of a rate not quantised",     { 0.375 },              { "3/8d" },            false, "---" },
        { "quantised without quanta",          {},                     { "3/8d" },            true,  "---" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorRig rig;
        auto& popup = rig.openEditor().getMainKnobs().getTimingPopup();
        auto& parameters = *rig.processor().getSlotParameters (0);

        // Quanta, names and flag are set one by one and the popup is read only after the drain, so
        // the final combination decides what it shows.
        parameters.setQuanta (rate, c.quanta, {});
        parameters.changeParameter (rate, [&c] (Parameter& p) { p.setQuantaNames (c.names); });
        parameters.setQuantized (rate, c.quantised);
        rig.drain();

        EXPECT_EQ (shown (popup), c.shows);
    }
}
