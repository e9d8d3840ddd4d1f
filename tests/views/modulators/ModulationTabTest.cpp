// The Modulators tab: its handles select pages and have the model send their values, hover
// shows one source's ranges, and display records and step lists reach only the page on show.

#include "ModulatorsRig.h"
#include "rig/ManualClock.h"

#include "modulation/ModSourceId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// Drives the tab through a ModulatorsRig whose own timer is stopped, so what the model queues
// reaches a page only when a test drains it. Tests either click a handle and inspect the queues
// before that drain, or use showPage, which clicks and then drains. Others hand records and step
// lists straight to the view to see which ones the page on show takes. The hover test calls the
// handle controller's mouse methods itself and moves a manual clock past the restore delay.
TEST (ModulationTab, EachHandleShowsItsPageAndTheModelSendsThatPagesValues)
{
    struct Case
    {
        int page;
        const char* handle;
        const char* title;              // the page view's name, empty where it shows none
        // Both ends are included: 24 to 28 is five parameters.
        int first, last;                // the parameters posted
        bool stepLists;
    };

    const Case cases[] = {
        { 0,  "Grain Env",    "Grain Env", 15, 17, false },
        { 1,  "Voice Env",    "Voice Env", 19, 23, false },
        { 2,  "Env 1",        "Env 1",     24, 28, false },
        { 3,  "Env 2",        "Env 2",     29, 33, false },
        { 4,  "LFO 1",        "LFO 1",     34, 39, false },
        { 5,  "LFO 2",        "LFO 2",     40, 45, false },
        { 6,  "Rnd 1",        "Rnd 1",     46, 51, false },
        { 7,  "Rnd 2",        "Rnd 2",     52, 57, false },
        { 8,  "1 Seq",        "",          58, 62, true },
        { 9,  "2 Seq",        "",          63, 67, true },
        { 10, "3 Seq",        "",          68, 72, true },
        { 11, "4 Seq",        "",          73, 77, true },
        { 12, "MIDI & Macro", "",          78, 81, false },
    };

    ModulatorsRig m;

    // Clicked twice: the handle already on sends its page's values again.
    for (auto& c : cases)
    {
        for (int click = 0; click < 2; ++click)
        {
            SCOPED_TRACE (juce::String (c.handle) + ", click " + juce::String (click + 1));
            // Both queues are emptied first, so that what is counted below was caused by this
            // click alone.
            m.takeDisplays();
            m.takeStepLists();

            ASSERT_EQ (m.view.getHandle (c.page)->getName(), c.handle);
            m.clickHandle (c.page);

            EXPECT_EQ (m.view.getPage(), c.page);
            EXPECT_TRUE (m.view.getHandle (c.page)->getToggleState());

            // Sets ignore the order of the records and any repeats, but a missing parameter or one
            // of another page still fails.
            std::set<int> posted, expected;

            for (auto& record : m.takeDisplays())
                posted.insert (record.parameter);

            for (int p = c.first; p <= c.last; ++p)
                expected.insert (p);

            EXPECT_EQ (posted, expected);
            // The step lists have a queue of their own, which must stay empty for pages without a
            // sequencer.
            EXPECT_EQ (m.takeStepLists(), c.stepLists);

            auto* shown = m.view.getShownPageView();
            ASSERT_NE (shown, nullptr);

            if (juce::String (c.title).isNotEmpty())
            {
                EXPECT_EQ (shown->getName(), c.title);
            }

            // Several pages share one view, so the view alone cannot tell Env 1 from Env 2; the
            // parameters posted do that. Page 9, for instance, fails the first three tests and
            // passes the fourth, giving the sequencer view. The casts give the branches one common
            // type.
            const auto expectedView = c.page < 4 ? (juce::Component*) &m.view.getEnvelopeView()
                                    : c.page < 6 ? (juce::Component*) &m.view.getLfoView()
                                    : c.page < 8 ? (juce::Component*) &m.view.getRndView()
                                    : c.page < 12 ? (juce::Component*) &m.view.getSeqView()
                                    : (juce::Component*) &m.view.getMidiMacroView();
            EXPECT_EQ (shown, expectedView);
        }
    }

    // Page 12 was clicked last, so its handle must be on and the twelve others off again.
    for (int page = 0; page < ModulationView::numPages; ++page)
        EXPECT_EQ (m.view.getHandle (page)->getToggleState(), page == 12) << "one handle is on";

    // Each controller keeps the last page of its own kind, even though page 12 is now on show.
    EXPECT_EQ (m.controllers.lfoViewController->getPage(), 5) << "the last LFO handle clicked";
    EXPECT_EQ (m.controllers.rndViewController->getPage(), 7);
    EXPECT_EQ (m.controllers.seqViewController->getPage(), 11);
}

TEST (ModulationTab, ThePageShowsTheModelsValuesAtTheNextDrain)
{
    ModulatorsRig m;
    auto& parameters = m.parameters();
    // All values are written before their page opens, so each page has to fetch them when it is
    // shown.
    parameters.setPlainValue (40, 3.0, false);          // LFO 2: pulse
    parameters.setPlainValue (52, 0.25, false);         // Rnd 2 mean
    parameters.setPlainValue (27, 0.75, false);         // Env 1 sustain level
    // Lists and steps count from 0, so list 2 belongs to page 10 (10 - 8).
    parameters.setStep (2, 5, { 0.3f, 0.0f, false });   // Seq 3, step 6

    m.showPage (5);
    EXPECT_EQ (m.view.getLfoView().getWaveShape(), 3);
    EXPECT_TRUE (m.view.getLfoView().getShapeButton (3).getToggleState());

    m.showPage (7);
    EXPECT_FLOAT_EQ (m.view.getRndView().getMean(), 0.25f);

    m.showPage (2);
    EXPECT_FLOAT_EQ (m.view.getEnvelopeView().getSustainLevel(), 0.75f);
    EXPECT_EQ (m.view.getEnvelopeView().getTitle(), "Env 1");
    // Pages 0 to 3 share this view, so grain mode has to be off on any page but the first.
    EXPECT_FALSE (m.view.getEnvelopeView().isGrainMode());

    m.showPage (10);
    EXPECT_FLOAT_EQ (m.view.getSeqView().getSteps()[5].hi, 0.3f) << "the third list reaches the page";
    // The slider is checked apart from the page's copy of the steps, since either could be left
    // behind.
    EXPECT_FLOAT_EQ ((float) m.view.getSeqView().getStepSlider (5).getValue(), 0.3f);
}

TEST (ModulationTab, DisplayRecordsAndStepListsReachOnlyThePageOnShow)
{
    ModulatorsRig m;
    auto& lfo = m.view.getLfoView();
    auto& envelope = m.view.getEnvelopeView();
    auto& seq = m.view.getSeqView();

    // LFO 2's wave shape changes the LFO page only while LFO 2 is on show.
    m.showPage (4);
    // Only this record is changed, not the model, so a shape of 2 can come from nowhere but the
    // record.
    auto lfo2Shape = m.displayOf (40);
    lfo2Shape.value = 2.0;
    m.view.parameterChanged (lfo2Shape);
    EXPECT_EQ (lfo.getWaveShape(), 0) << "dropped on page 4";

    m.showPage (5);
    // The same record is taken now, because 40 is within page 5's range of 40 to 45.
    m.view.parameterChanged (lfo2Shape);
    EXPECT_EQ (lfo.getWaveShape(), 2);

    // The grain length multiplier is not on the grain envelope's page.
    m.showPage (0);
    const auto before = envelope.getDecayTime();
    // Parameter 18 lies between page 0's last, 17, and page 1's first, 19.
    auto multiply = m.displayOf (18);
    multiply.value = 4.0;
    m.view.parameterChanged (multiply);
    EXPECT_FLOAT_EQ (envelope.getDecayTime(), before);

    // Step lists are only taken on a sequencer page, and then the list of its sequencer. Every
    // list differs from what the page shows, so whichever one a page took would show.
    auto lists = m.parameters().getStepLists();
    // One value for each list, so there must be no more than four lists. Page 10 has to pick the
    // third, 0.125.
    const float firstSteps[] = { 0.375f, 0.625f, 0.125f, 0.875f };

    for (size_t list = 0; list < lists.size(); ++list)
        lists[list][0] = { firstSteps[list], 0.0f, false };

    const auto sameSteps = [] (const SlotParameters::StepList& a, const SlotParameters::StepList& b)
    {
        // With both end iterators given, lists of different lengths compare unequal. The floats
        // can be compared exactly because they are copied, not calculated.
        return std::equal (a.begin(), a.end(), b.begin(), b.end(), [] (const SequencerStep& x, const SequencerStep& y)
        {
            return x.hi == y.hi && x.lo == y.lo && x.isRndRange == y.isRndRange;
        });
    };

    m.showPage (12);
    // A copy, so that it cannot change along with the page.
    const auto shownBefore = seq.getSteps();
    m.view.setSequenceSteps (lists);
    EXPECT_TRUE (sameSteps (seq.getSteps(), shownBefore)) << "ignored on page 12";

    // The page is switched without the rig's click and drain, so the first step checked below
    // comes from the lists passed here and not from the model.
    m.view.setPage (10);
    m.view.showPage (10, 10);
    m.view.setSequenceSteps (lists);
    EXPECT_FLOAT_EQ (seq.getSteps()[0].hi, 0.125f);

    // Another slot's lists never reach this slot's page.
    auto& otherSlot = *m.processor().getSlotParameters (3);
    // This is the same list and step that page 10 shows, so the slot is all that differs. If it
    // got through, 0.5 would replace 0.125.
    otherSlot.setStep (2, 0, { 0.5f, 0.0f, false });
    m.window.sequenceStepsChanged (otherSlot);
    EXPECT_FLOAT_EQ (seq.getSteps()[0].hi, 0.125f);
}

TEST (ModulationTab, PagesOutsideTheTabAreRefused)
{
    ModulatorsRig m;
    m.showPage (4);

    // One below the first page, one past the last, and one far outside. Page 4 must stay on show
    // after each.
    for (auto page : { -1, 13, 8000 })
    {
        m.view.setPage (page);
        m.view.showPage (page, page);
        EXPECT_EQ (m.view.getPage(), 4);
        EXPECT_EQ (m.view.getShownPageView(), &m.view.getLfoView());
        // Callers get a null pointer here, so the rig's clickHandle, which does not check for it,
        // needs a page from 0 to 12.
        EXPECT_EQ (m.view.getHandle (page), nullptr);
    }

    EXPECT_EQ (ModulationView::sourceOfPage (13), ModSourceId::none);
    EXPECT_EQ (ModulationView::firstParameterOfPage (-1), -1);
}

TEST (ModulationTab, HoveringAHandleShowsItsSourceAndLeavingRestoresThePages)
{
    // Declared before the rig, so the clock is destroyed after it.
    ManualClock clock;
    ModulatorsRig m;
    auto& handles = *m.controllers.modViewController;
    auto& macroPage = m.view.getMidiMacroView();

    auto enter = [&] (ModHandle& handle)
    {
        handles.mouseEnter (mouseEventOn (handle, { 2.0f, 2.0f }, {}));
    };

    auto leave = [&] (ModHandle& handle)
    {
        handles.mouseExit (mouseEventOn (handle, { -2.0f, -2.0f }, {}));
    };

    m.showPage (4);
    EXPECT_EQ (handles.getShownSource(), ModSourceId::lfo1) << "the page's own source";

    struct Case
    {
        const char* what;
        ModHandle& handle;
        // An int, so that an entry can be counted from a named source: macro1 + 2 is the third
        // macro.
        int shown;
    };

    const Case cases[] = {
        { "Voice Env", *m.view.getHandle (1), ModSourceId::voiceEnvelope },
        { "3 (Seq 3)", *m.view.getHandle (10), ModSourceId::seq3 },
        { "Rnd 2", *m.view.getHandle (7), ModSourceId::rnd2 },
        { "Velocity", macroPage.getMidiHandle (0), ModSourceId::velocity },
        { "Keyboard", macroPage.getMidiHandle (2), ModSourceId::key },
        { "Macro3", macroPage.getMacroHandle (2), ModSourceId::macro1 + 2 },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        enter (c.handle);
        EXPECT_EQ (handles.getShownSource(), c.shown);
        EXPECT_EQ (m.window.getMainKnobs().getShownSource(), c.shown) << "the knob row shows the same source";
        // From the second case on, the previous leave has started the timer, so this also shows
        // that entering a handle cancels a pending restore.
        EXPECT_FALSE (handles.isTimerRunning());

        leave (c.handle);
        EXPECT_TRUE (handles.isTimerRunning()) << "the page's ranges come back later";
    }

    // Moving on to the next handle within 250 ms shows it without the page's in between, and
    // the page's do not come back while the mouse is on it.
    clock.advance (ModViewController::restoreDelayMs - 1);
    EXPECT_EQ (handles.getShownSource(), ModSourceId::macro1 + 2);
    enter (*m.view.getHandle (2));
    EXPECT_EQ (handles.getShownSource(), ModSourceId::env1);
    // Far longer than the delay: a timer that had survived the enter would have fired by now.
    clock.advance (10000.0);
    EXPECT_EQ (handles.getShownSource(), ModSourceId::env1);

    // Handles that drag nothing change nothing.
    enter (*m.view.getHandle (0));
    enter (*m.view.getHandle (12));
    EXPECT_EQ (handles.getShownSource(), ModSourceId::env1);

    // Leaving the handles, the page's ranges come back 250 ms later, once.
    leave (*m.view.getHandle (2));
    clock.advance (ModViewController::restoreDelayMs - 1);
    EXPECT_EQ (handles.getShownSource(), ModSourceId::env1);
    EXPECT_EQ (m.window.getMainKnobs().getShownSource(), ModSourceId::env1);

    // The last millisecond: 249 + 1 completes the delay. Page 4 is still on show, so lfo1 returns.
    clock.advance (1.0);
    EXPECT_FALSE (handles.isTimerRunning());
    EXPECT_EQ (handles.getShownSource(), ModSourceId::lfo1) << "back to the page's source";
    EXPECT_EQ (m.window.getMainKnobs().getShownSource(), ModSourceId::lfo1);

    // The learned controller's handle shows the controller it has now.
    macroPage.setLearnedCc (64);
    EditorRig::pumpMessages();
    enter (macroPage.getControllerHandle());
    // A controller's source is its number moved up by an offset, so it follows whichever number
    // was learned.
    EXPECT_EQ (handles.getShownSource(), 64 + ModSourceId::controllerOffset);

    leave (macroPage.getControllerHandle());
    // The page changes while the restore is pending, so what shows after the delay must belong to
    // page 0 and not be page 4's lfo1.
    m.showPage (0);
    clock.advance (ModViewController::restoreDelayMs);
    EXPECT_EQ (handles.getShownSource(), ModSourceId::none) << "the grain envelope's page has no source";
}
