// The load strip's label: the file's name in grey, status texts in their colours over it.

#include "rig/EditorRig.h"

#include <gtest/gtest.h>

TEST (SoundLoadControls, StatusTextsShowOverTheFileNameUntilCleared)
{
    EditorRig rig;
    auto& window = rig.openEditor();
    auto& controls = window.getWaveform().getLoadControls();
    auto& label = controls.getFileNameLabel();
    const auto grey = juce::Colour (SoundLoadControls::defaultTextColour);
    const auto name = rig.getSampleFile().getFileName();

    EXPECT_EQ (controls.getBounds(), juce::Rectangle<int> (window.getWaveform().getWidth() - 200, 5, 195, 22));
    EXPECT_EQ (label.getText(), name);
    EXPECT_EQ (label.findColour (juce::Label::textColourId), grey);

    // The preset machinery's texts come through the processor.
    rig.processor().setStatusMessage ("Loading", juce::Colour (0xffff0000));
    EXPECT_EQ (label.getText(), "Loading");
    EXPECT_EQ (label.findColour (juce::Label::textColourId), juce::Colour (0xffff0000));

    // A file shown meanwhile waits until the status is cleared.
    controls.setDefaultText ("other.wav");
    EXPECT_EQ (label.getText(), "Loading");
    window.setFileNameLabel ({}, juce::Colour (0xff0000ff));
    EXPECT_EQ (label.getText(), "other.wav");
    EXPECT_EQ (label.findColour (juce::Label::textColourId), grey);

    // The label grows leftwards from the play button with its text.
    const auto play = controls.getPlayButton().getBounds();
    EXPECT_EQ (label.getRight(), play.getX() - 4);
    const auto shortWidth = label.getWidth();
    controls.setDefaultText ("a-much-longer-file-name-than-before.wav");
    EXPECT_GT (label.getWidth(), shortWidth);
    EXPECT_EQ (label.getRight(), play.getX() - 4);
    EXPECT_EQ (controls.getLoadButton().getBounds(), juce::Rectangle<int> (195 - 22, 0, 22, 22));
    EXPECT_EQ (play, juce::Rectangle<int> (195 - 44, 4, 22, 14));
}

TEST (SoundLoadControls, ThePlayButtonStartsAndStopsThePreview)
{
    EditorRig rig;
    auto& play = rig.openEditor().getWaveform().getLoadControls().getPlayButton();

    play.triggerClick();
    EditorRig::pumpMessages();
    EXPECT_TRUE (play.getToggleState());
    EXPECT_TRUE (rig.processor().isPreviewPlaying());

    play.triggerClick();
    EditorRig::pumpMessages();
    EXPECT_FALSE (rig.processor().isPreviewPlaying());
}

TEST (SoundLoadControls, ThePlayButtonTurnsOffWhenThePreviewReachesTheEnd)
{
    EditorRig rig;
    auto& play = rig.openEditor().getWaveform().getLoadControls().getPlayButton();

    play.triggerClick();
    EditorRig::pumpMessages();
    rig.drain();
    ASSERT_TRUE (play.getToggleState());

    // The sample lasts half a second: a second of blocks plays it to its end.
    for (int block = 0; block < 100 && rig.processor().isPreviewPlaying(); ++block)
        rig.processBlock();

    ASSERT_FALSE (rig.processor().isPreviewPlaying());
    EXPECT_TRUE (play.getToggleState()) << "the button follows on the editor's next tick";
    rig.drain();
    EXPECT_FALSE (play.getToggleState());
}
