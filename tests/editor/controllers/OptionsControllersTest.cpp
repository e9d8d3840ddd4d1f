/*
 * Drives the widgets of the setup page and checks that their controllers carry each change into
 * the processor, its global settings and the stored settings. Each test opens an editor on a rig,
 * acts on a widget, pumps messages where the change travels asynchronously, and then reads the
 * model. Closing the editor is part of several tests, since a drag, a folder request or a colour
 * picker may still be open then.
 */
#include "rig/EditorRig.h"
#include "rig/PresetTestSupport.h"

#include "controllers/ControllerSet.h"
#include "state/GlobalSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace
{
    // Counts the processor's change broadcasts. These are delivered by the message loop and may be
    // merged, so the count says whether there was one, not how many were sent.
    struct ChangeCounter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override    { ++count; }
        int count = 0;
    };

    /** The settings as the file holds them now. */
    juce::XmlElement storedSettings()
    {
        // Returned by value, so the copy stays valid after the element it was found in is gone.
        return *GlobalSettings::getSettingsElement()->getChildByName ("settings");
    }

    bool hasDisplay()
    {
        return std::getenv ("DISPLAY") != nullptr;
    }

    // Calls the box's own mouse handler directly, with a y in the box's coordinates. A drag in
    // these tests is press, then dragTo, then release, in that order.
    void press (NumberBox& box, float y)
    {
        box.mouseDown (mouseEventOn (box, { 5.0f, y }, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier)));
    }

    void dragTo (NumberBox& box, float y)
    {
        box.mouseDrag (mouseEventOn (box, { 5.0f, y }, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 1, true));
    }

    // No modifier is passed, as the button is no longer down when a mouse-up arrives.
    void release (NumberBox& box, float y)
    {
        box.mouseUp (mouseEventOn (box, { 5.0f, y }, juce::ModifierKeys(), 1, true));
    }
}

// One table row per widget: act uses the widget, check reads the model, and each row gets a rig of
// its own so that no setting carries over to the next.
TEST (OptionsControllers, EachWidgetChangesTheValueItNames)
{
    struct Case
    {
        const char* what;
        std::function<void (GlobalSetupTab&)> act;
        std::function<void (HostInterface&)> check;
        // Whether the processor must tell its change listeners. The three embedding and
        // compression switches must not; they are checked in the stored settings instead.
        bool broadcasts;
    };

    const Case cases[] = {
        { "grains displayed",
          [] (GlobalSetupTab& t) { t.getDisplayOptions().getMaxGrainsBox().setValue (55.0, juce::sendNotificationSync); },
          [] (HostInterface& p) { EXPECT_EQ (p.globalSettings.getMaxGrainsDisplayed(), 55); }, true },
        { "grain size",
          [] (GlobalSetupTab& t) { t.getDisplayOptions().getGrainSizeBox().setValue (31.5, juce::sendNotificationSync); },
          [] (HostInterface& p) { EXPECT_FLOAT_EQ (p.globalSettings.getGrainSize(), 31.5f); }, true },
        { "a fractional number of voices is rounded",
          [] (GlobalSetupTab& t) { t.getVoiceOptions().getNumVoicesBox().setValue (7.6, juce::sendNotificationSync); },
          [] (HostInterface& p) { EXPECT_EQ (p.synth.getNumVoices(), 8); }, true },
        { "grains per voice, set outside a drag (typed)",
          [] (GlobalSetupTab& t) { t.getVoiceOptions().getMaxGrainsBox().setValue (450.0, juce::sendNotificationSync); },
          [] (HostInterface& p) { EXPECT_EQ (p.getMaxGrainsPerVoice(), 450); }, true },
        { "\"Default\" restores the three band colours",
          [] (GlobalSetupTab& t) { t.getColourOptions().getDefaultButton().triggerClick(); },
          [] (HostInterface& p)
          {
              // Colours 0 to 2 must be back at their defaults, while colour 3 must keep the value
              // the loop below gave it before the click.
              for (int i = 0; i < 3; ++i)
                  EXPECT_EQ (p.globalSettings.getColour (i), GlobalSettings::getDefaultColour (i)) << i;

              EXPECT_EQ (p.globalSettings.getColour (3), juce::Colour (0xff123456)) << "not a band colour";
          }, true },
        { "embedding in preset files, saved at once",
          [] (GlobalSetupTab& t) { t.getPresetOptions().getEmbedInPresetsButton().triggerClick(); },
          [] (HostInterface& p)
          {
              EXPECT_TRUE (p.globalSettings.getEmbedAudioBsk());
              // An attribute that was not written reads as false, so this fails if the click
              // changed only the settings in memory.
              EXPECT_TRUE (storedSettings().getBoolAttribute ("embedAudioBsk"));
          }, false },
        { "embedding in host state, saved at once",
          [] (GlobalSetupTab& t) { t.getPresetOptions().getEmbedInHostButton().triggerClick(); },
          [] (HostInterface& p)
          {
              EXPECT_TRUE (p.globalSettings.getEmbedAudioDaw());
              EXPECT_TRUE (storedSettings().getBoolAttribute ("embedAudioDaw"));
          }, false },
        { "compression, saved at once",
          [] (GlobalSetupTab& t) { t.getPresetOptions().getCompressButton().triggerClick(); },
          [] (HostInterface& p)
          {
              EXPECT_FALSE (p.globalSettings.getCompressEmbeddedAudio());
              // The fallback is true here, so a missing attribute fails the check: only a stored
              // false passes.
              EXPECT_FALSE (storedSettings().getBoolAttribute ("compressEmbeddedAudio", true));
          }, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EditorRig rig;
        auto& p = rig.processor();

        // Every colour starts away from its default, otherwise a \"Default\" button that did
        // nothing could pass. This comes before the editor opens, so the page is built with these
        // colours.
        for (int i = 0; i < GlobalSettings::numColours; ++i)
            p.globalSettings.setColour (i, juce::Colour (0xff123456));

        auto& setup = rig.openEditor().getSetupPage();
        // Registered after the editor is open and removed before the counter goes out of scope, as
        // the processor keeps only a pointer to it.
        ChangeCounter changes;
        p.addChangeListener (&changes);

        c.act (setup);
        EditorRig::pumpMessages();

        c.check (p);
        // Compares yes or no, since several changes may arrive as one message.
        EXPECT_EQ (changes.count > 0, c.broadcasts);
        p.removeChangeListener (&changes);
    }
}

// Follows the grain count through a whole drag: the box moves at once, but the processor takes the
// new count only on release or when the editor closes.
TEST (OptionsControllers, GrainPoolsAreResizedOnceWhenTheDragEnds)
{
    EditorRig rig;
    auto& p = rig.processor();
    auto& box = rig.openEditor().getSetupPage().getVoiceOptions().getMaxGrainsBox();
    // Gives the box a known size, so that y = 10 is its middle and the drag distances below are
    // plain pixels.
    box.setBounds (0, 0, 50, 20);
    ASSERT_EQ (p.getMaxGrainsPerVoice(), 300);

    press (box, 10.0f);
    dragTo (box, -20.0f);
    // Upwards raises the value: from y = 10 to -20 and then -40 makes 50 pixels. Two steps show
    // that no intermediate value reaches the voices either.
    dragTo (box, -40.0f);
    // The box may stop at a fraction while the processor holds whole grains, so the rounded value
    // is what must arrive.
    const auto reached = juce::roundToInt (box.getValue());
    ASSERT_GT (reached, 300);

    // While the drag goes on, the voices keep their pools.
    EXPECT_EQ (p.getMaxGrainsPerVoice(), 300);

    release (box, -40.0f);
    EXPECT_EQ (p.getMaxGrainsPerVoice(), reached);

    // An editor closed mid-drag still sets the count the drag reached.
    press (box, 10.0f);
    // 50 pixels down from the press, which lowers the count. No release follows, so closing the
    // editor is the only thing that can commit it.
    dragTo (box, 60.0f);
    const auto lowered = juce::roundToInt (box.getValue());
    ASSERT_LT (lowered, reached);
    rig.closeEditor();
    EXPECT_EQ (p.getMaxGrainsPerVoice(), lowered);
}

// Loads a preset that carries its audio, clicks the extract button and answers the folder request
// from a script instead of a real dialog.
TEST (OptionsControllers, ExtractingAsksForAFolderAndWritesTheEmbeddedAudioThere)
{
    PresetFolder folder;
    EditorRig rig;
    auto& p = rig.processor();

    const auto preset = folder / "embedded.bsk";
    ASSERT_TRUE (PresetFolder::writeEmbeddedPreset (preset, rig.getSampleFile()));

    auto& setup = rig.openEditor().getSetupPage();
    // The record is shared with the dialogs given to the controller, so the test can still read it
    // after the editor has closed.
    auto dialogs = std::make_shared<ScriptedDialogs::Record>();
    // Must come before the click, or the request would go to the dialogs the controller had until
    // then.
    ControllerSet::of (p)->presetOptionsControl->setDialogs (std::make_unique<ScriptedDialogs> (dialogs));

    p.presetManager.loadPresetFile (preset);
    // The load is not finished when loadPresetFile returns; the button is looked at only after the
    // work is done.
    ASSERT_TRUE (awaitPresetWork (p));
    ASSERT_NE (setup.getPresetOptions().getExtractButton().getParentComponent(), nullptr);

    setup.getPresetOptions().getExtractButton().triggerClick();
    EditorRig::pumpMessages();

    auto* request = dialogs->open ("folder");
    ASSERT_NE (request, nullptr);
    EXPECT_EQ (request->title, "Extract audio to folder...");
    // An empty File means the request names no folder to start in.
    EXPECT_EQ (request->initialFolder, juce::File());

    const auto out = folder / "out";
    ASSERT_TRUE (out.createDirectory());
    dialogs->answer ("folder", out);
    // The preset was written with one sample, so exactly one file is expected.
    EXPECT_EQ (out.getNumberOfChildFiles (juce::File::findFiles), 1);

    // The dialog goes with the editor.
    setup.getPresetOptions().getExtractButton().triggerClick();
    EditorRig::pumpMessages();
    rig.closeEditor();
    // The second request was never answered; it must be gone from the record once the editor is
    // closed.
    EXPECT_TRUE (dialogs->requests.empty());
}

// Opens the picker of colour 1, changes it twice, and closes the editor right after the second
// change.
TEST (OptionsControllersOnScreen, TheColourPickerRecoloursAtOnceAndClosesWithTheEditor)
{
    if (! hasDisplay())
        GTEST_SKIP() << "no display";

    EditorRig rig;
    auto& p = rig.processor();
    auto& window = rig.openEditor();
    window.getTopbar().getSetupButton().triggerClick();
    EditorRig::pumpMessages();

    auto& colours = window.getSetupPage().getColourOptions();
    const auto before = colours.getColourButton (1).findColour (juce::TextButton::buttonColourId);
    colours.getColourButton (1).triggerClick();
    EditorRig::pumpMessages();

    auto* selector = colours.getOpenSelector();
    juce::Component::SafePointer<juce::CallOutBox> callOut (colours.getOpenCallOut());
    ASSERT_NE (selector, nullptr);
    ASSERT_NE (callOut, nullptr);
    // The selector carries the index of its colour as its name, which ties a change to the right
    // button.
    EXPECT_EQ (selector->getName(), "1");
    EXPECT_EQ (selector->getCurrentColour(), before);
    EXPECT_TRUE (callOut->isCurrentlyModal());

    // Each change reaches the button and the settings.
    const juce::Colour red (0xffff0000), blue (0xff0000ff);
    selector->setCurrentColour (red);
    // The selector reports changes through the message loop, so button and settings follow only
    // after this pump.
    EditorRig::pumpMessages();
    EXPECT_EQ (colours.getColourButton (1).findColour (juce::TextButton::buttonColourId), red);
    EXPECT_EQ (p.globalSettings.getColour (1), red);

    // A change just before the editor closes is kept; the box goes at once, its selector with it.
    selector->setCurrentColour (blue);
    // Nothing is pumped between the change to blue and this call, so the pending colour has to be
    // taken over while the editor closes.
    rig.closeEditor();
    EXPECT_EQ (p.globalSettings.getColour (1), blue);
    // Hidden and no longer modal, but not yet deleted; the deletion comes with the pump below,
    // where the SafePointer turns null.
    ASSERT_NE (callOut, nullptr);
    EXPECT_FALSE (callOut->isVisible());
    EXPECT_FALSE (callOut->isCurrentlyModal());

    EditorRig::pumpMessages();
    EXPECT_EQ (callOut, nullptr);
    // The neighbouring colour was not touched by either change.
    EXPECT_EQ (p.globalSettings.getColour (0), GlobalSettings::getDefaultColour (0));
}
