/*
 * Checks the editor's setup page in three ways: where panels and widgets sit, what they show once
 * the model has changed, and a picture of the page with unusual values. The last two share one
 * path: a preset with embedded audio is made from the rig's sample file, loaded and waited for,
 * then settings and voice numbers are set on the processor. One change message and a message pump
 * carry them to the page, and the widgets are read only after that.
 */
#include "rig/EditorRig.h"
#include "rig/PresetTestSupport.h"

#include <gtest/gtest.h>

namespace
{
    using Rect = juce::Rectangle<int>;

    // The write is checked with EXPECT because a fatal ASSERT returns nothing and so cannot stand
    // in a function with a result. After a failed write the path is still returned.
    juce::File writeEmbeddedPreset (const EditorRig& rig, const PresetFolder& folder)
    {
        const auto preset = folder / "embedded.bsk";
        EXPECT_TRUE (PresetFolder::writeEmbeddedPreset (preset, rig.getSampleFile()));
        return preset;
    }

    /** Settings that differ from every default, and a preset with embedded audio loaded. */
    void setNonDefaultOptions (EditorRig& rig, const juce::File& embeddedPreset)
    {
        auto& p = rig.processor();
        // The load is finished before any value is set, so nothing it does can arrive late and
        // overwrite them.
        p.presetManager.loadPresetFile (embeddedPreset);
        // A failure here leaves only this function; the calling test runs on.
        ASSERT_TRUE (awaitPresetWork (p));

        auto& settings = p.globalSettings;
        settings.setMaxGrainsDisplayed (77);
        settings.setGrainSize (31.5f);
        settings.setEmbedAudioBsk (true);
        settings.setEmbedAudioDaw (false);
        settings.setCompressEmbeddedAudio (false);
        settings.setColour (0, juce::Colour (0xff2a4d69));
        settings.setColour (1, juce::Colour (0xff4b86b4));
        settings.setColour (2, juce::Colour (0xffadcbe3));
        p.setNumVoices (5);
        p.setMaxGrainsPerVoice (123);

        // One message covers all the setters above. It is delivered asynchronously, so without the
        // pump the caller would still see the old widgets.
        p.sendChangeMessage();
        EditorRig::pumpMessages();
    }
}

TEST (GlobalSetupTab, LaysItsPanelsAndTheirWidgetsOutInProportion)
{
    EditorRig rig;
    auto& setup = rig.openEditor().getSetupPage();
    // The rectangles below hold for this page size alone, so another size stops the test here
    // instead of failing line after line.
    ASSERT_EQ (setup.getBounds().getWidth(), 590);
    ASSERT_EQ (setup.getBounds().getHeight(), 336);

    auto& voices = setup.getVoiceOptions();
    auto& display = setup.getDisplayOptions();
    auto& colours = setup.getColourOptions();
    auto& presets = setup.getPresetOptions();

    // Bounds are relative to each component's parent. The left panels stack with gaps of 17: 0 +
    // 89 + 17 = 106, then 106 + 89 + 17 = 212. Rows inside a panel are 30 apart: 36, 66, 96.
    const std::pair<juce::Component*, Rect> expected[] = {
        { &voices, { 0, 0, 219, 89 } },
        { &voices.getNumVoicesBox(), { 0, 36, 53, 22 } },
        { &voices.getMaxGrainsBox(), { 0, 66, 53, 22 } },
        { &display, { 0, 106, 219, 89 } },
        { &display.getMaxGrainsBox(), { 0, 36, 53, 22 } },
        { &display.getGrainSizeBox(), { 0, 66, 53, 22 } },
        { &colours, { 0, 212, 219, 118 } },
        { &colours.getColourButton (0), { 0, 36, 219, 22 } },
        { &colours.getColourButton (2), { 0, 96, 219, 22 } },
        { &colours.getDefaultButton(), { 164, 0, 55, 20 } },
        { &presets, { 254, 0, 307, 215 } },
        { &presets.getEmbedInPresetsButton(), { 0, 36, 307, 22 } },
        { &presets.getCompressButton(), { 0, 96, 307, 22 } },
        { &presets.getExtractButton(), { 0, 158, 184, 30 } },
    };

    for (auto [component, bounds] : expected)
        EXPECT_EQ (component->getBounds(), bounds) << component->getName();

    EXPECT_EQ (presets.getStatusLabel().getBounds(), Rect (17, 128, 307, 22));

    const char* bands[] = { "Low frequencies", "Mid frequencies", "High frequencies" };

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (colours.getColourButton (i).getButtonText(), bands[i]);
}

TEST (GlobalSetupTab, ShowsTheSettingsAndTheVoicesAfterEveryChangeMessage)
{
    PresetFolder folder;
    EditorRig rig;
    const auto embedded = writeEmbeddedPreset (rig, folder);
    // Opened before anything changes, so a page that read the settings only while being built
    // would fail below.
    auto& setup = rig.openEditor().getSetupPage();
    auto& presets = setup.getPresetOptions();

    EXPECT_FALSE (presets.getEmbeddedAudioState());
    EXPECT_EQ (presets.getStatusLabel().getText(), "Audio not embedded in current preset");
    // Without embedded audio the button is detached from the panel, not just hidden, so its parent
    // is what counts.
    EXPECT_EQ (presets.getExtractButton().getParentComponent(), nullptr);

    setNonDefaultOptions (rig, embedded);

    EXPECT_EQ (setup.getDisplayOptions().getMaxGrainsBox().getDisplayText(), "77");
    EXPECT_EQ (setup.getDisplayOptions().getGrainSizeBox().getDisplayText(), "31.5");
    EXPECT_EQ (setup.getVoiceOptions().getNumVoicesBox().getDisplayText(), "5");
    EXPECT_EQ (setup.getVoiceOptions().getMaxGrainsBox().getDisplayText(), "123");
    EXPECT_TRUE (presets.getEmbedInPresetsButton().getToggleState());
    EXPECT_FALSE (presets.getEmbedInHostButton().getToggleState());
    EXPECT_FALSE (presets.getCompressButton().getToggleState());

    // Compared with the stored colours, not the literals: the buttons must follow the model.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (setup.getColourOptions().getColourButton (i).findColour (juce::TextButton::buttonColourId),
                   rig.processor().globalSettings.getColour (i)) << i;

    EXPECT_TRUE (presets.getEmbeddedAudioState());
    EXPECT_EQ (presets.getStatusLabel().getText(), "Preset has embedded audio");
    EXPECT_EQ (presets.getExtractButton().getParentComponent(), &presets);
    EXPECT_TRUE (presets.getExtractButton().isVisible());

    // A preset without audio takes the button away again.
    ASSERT_TRUE (PresetFolder::writePreset (folder / "plain.bsk", 0.0));
    // No change message or pump is added here; loading and waiting must be enough to update the
    // page.
    rig.processor().presetManager.loadPresetFile (folder / "plain.bsk");
    ASSERT_TRUE (awaitPresetWork (rig.processor()));
    EXPECT_FALSE (presets.getEmbeddedAudioState());
    EXPECT_EQ (presets.getExtractButton().getParentComponent(), nullptr);
}

TEST (GlobalSetupTab, PicturesWithOptionsThatAreNotTheDefaults)
{
    PresetFolder folder;
    EditorRig rig;
    const auto embedded = writeEmbeddedPreset (rig, folder);
    ASSERT_TRUE (writePresetFolder (folder.root));
    auto& window = rig.openEditor();
    window.getTopbar().getSetupButton().triggerClick();
    EditorRig::pumpMessages();
    ASSERT_TRUE (window.isInSetupMode());
    // Taken on the setup page already, so a later difference cannot come from switching pages.
    const auto defaults = rig.takePictures();

    setNonDefaultOptions (rig, embedded);
    // Checked again because a page left during the load would make the pictures differ for the
    // wrong reason.
    ASSERT_TRUE (window.isInSetupMode());

    const auto options = rig.takePictures();
    EXPECT_TRUE (EditorRig::differ (options, defaults));
    EXPECT_TRUE (EditorRig::writePictures ("setup-options", options));
}
