// The MIDI and macro page: the macro knobs reach the host, and the controller handle learns
// the controllers the engine receives.

#include "ModulatorsRig.h"
#include "rig/HostLog.h"

#include "modulation/ModSourceId.h"

#include <gtest/gtest.h>

// Calling the drag callbacks around a synchronous setValue acts out a whole mouse drag, so the
// host log should hold one begin and one end for the macro's parameter.
TEST (MidiMacroPage, EachMacroKnobIsAHostParameter)
{
    ModulatorsRig m;
    m.showPage (12);
    auto& page = m.view.getMidiMacroView();
    auto& controller = *m.controllers.macroController;

    for (int macro = 0; macro < MIDI_MacroView::numMacros; ++macro)
    {
        SCOPED_TRACE (macro);
        auto& slider = page.getMacroKnob (macro).getSlider();
        // A fresh log for each knob keeps the gestures of the knobs before it out of the expected
        // pair.
        HostLog log (m.processor());

        controller.sliderDragStarted (&slider);
        // Each knob gets a value of its own, so one wired to its neighbour's parameter would fail:
        // index 2 sets parameter 80 to 0.75.
        slider.setValue (0.25 * (macro + 1), juce::sendNotificationSync);
        controller.sliderDragEnded (&slider);

        EXPECT_NEAR (m.parameters().getNormalisedValue (78 + macro), 0.25 * (macro + 1), 1e-6);
        const auto index = juce::String (m.hostIndex (78 + macro));
        EXPECT_EQ (log.gestures(), juce::StringArray ("b" + index, "e" + index));
        EXPECT_EQ (page.getMacroKnob (macro).getName(), "Macro" + juce::String (macro + 1));
        EXPECT_EQ (page.getMacroHandle (macro).getSourceId(), ModSourceId::macro1 + macro);
    }

    // A host automating macro 3 turns its dial without telling the controller back.
    HostLog log (m.processor());
    // JUCE marks setParameter as deprecated; the warning is silenced around this one call.
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    m.processor().setParameter (m.hostIndex (80), 0.125f);
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE
    m.drain();
    // Macro 3 counts from one: index 2, parameter 78 + 2 = 80.
    EXPECT_NEAR (page.getMacroKnob (2).getValue(), 0.125, 1e-3);
    EXPECT_TRUE (log.calls.isEmpty());
}

TEST (MidiMacroPage, TheControllerHandleLearnsControllers1To119FromTheEngine)
{
    ModulatorsRig m;
    m.showPage (12);
    auto& page = m.view.getMidiMacroView();
    auto& handle = page.getControllerHandle();

    // A note keeps a voice listening to the controllers.
    juce::MidiBuffer note;
    // No note-off follows, so the note stays held through all the cases below.
    note.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    m.rig.processBlock (note);

    struct Case
    {
        int controller;
        int learned;                    // the controller the handle stands for after it
    };

    // The order matters, as one handle runs through all cases: 120, 127 and 0 must leave the 119
    // learned before them, and 74 shows that learning still works afterwards.
    const Case cases[] = { { 64, 64 }, { 1, 1 }, { 119, 119 }, { 120, 119 }, { 127, 119 }, { 0, 119 }, { 74, 74 } };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.controller);
        juce::MidiBuffer controller;
        controller.addEvent (juce::MidiMessage::controllerEvent (1, c.controller, 90), 0);
        m.rig.processBlock (controller);
        m.drain();
        EditorRig::pumpMessages();

        EXPECT_EQ (handle.getButtonText(), "CC " + juce::String (c.learned));
        EXPECT_EQ (handle.getSourceId(), c.learned + ModSourceId::controllerOffset);
        EXPECT_EQ (page.getControllerBox().getDisplayText(), juce::String (c.learned));
    }
}

TEST (MidiMacroPage, ItsHandlesNeitherToggleNorChangeThePage)
{
    ModulatorsRig m;
    m.showPage (12);
    auto& page = m.view.getMidiMacroView();

    for (auto* handle : { &page.getMacroHandle (0), &page.getMidiHandle (0), &page.getControllerHandle() })
    {
        SCOPED_TRACE (handle->getName());
        // triggerClick only posts the click. Without pumping the messages first, the checks below
        // would pass before anything had happened.
        handle->triggerClick();
        EditorRig::pumpMessages();
        EXPECT_FALSE (handle->getToggleState());
        EXPECT_EQ (m.view.getPage(), 12);
        // The page's own handle stays lit, unlike the handles clicked on it.
        EXPECT_TRUE (m.view.getHandle (12)->getToggleState());
        EXPECT_TRUE (handle->isDraggable());
    }
}
