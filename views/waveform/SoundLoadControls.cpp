/*
 * Arranges a right-aligned row of file text, play button and load button, and switches the text
 * between the stored file name and a status. Both text setters end in resized, because the label
 * is only as wide as its text.
 */
#include "waveform/SoundLoadControls.h"

#include "IconArchive.h"

namespace
{
    std::unique_ptr<juce::Drawable> outlineOf (const juce::Path& shape)
    {
        auto drawable = std::make_unique<juce::DrawablePath>();
        drawable->setPath (shape);
        drawable->setFill (juce::Colours::transparentBlack);
        drawable->setStrokeFill (juce::Colours::white);
        drawable->setStrokeType (juce::PathStrokeType (0.8f, juce::PathStrokeType::beveled));
        return drawable;
    }
}

SoundLoadControls::SoundLoadControls()
{
    const auto folder = loadSvgIcon (IconNames::folder);
    loadButton.setImages (folder.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);

    juce::Path triangle;
    triangle.addTriangle (0.0f, 0.0f, 10.0f, 5.0f, 0.0f, 10.0f);
    juce::Path square;
    square.addRectangle (1.0f, 1.0f, 8.0f, 8.0f);
    const auto play = outlineOf (triangle);
    const auto stop = outlineOf (square);
    playButton.setImages (play.get(), play.get(), play.get(), play.get(), stop.get(), stop.get(), stop.get());
    // Each click flips the button's toggle state by itself, so code that ends a preview another
    // way has to reset that state.
    playButton.setClickingTogglesState (true);

    for (auto* button : { &loadButton, &playButton })
        button->setImageAlphas (0.3f, 0.6f, 1.0f, 0.9f, 1.0f, 0.6f, 0.6f);

    fileNameLabel.setFont (juce::Font (12.0f));
    fileNameLabel.setColour (juce::Label::textColourId, juce::Colour (defaultTextColour));
    fileNameLabel.setJustificationType (juce::Justification::centredRight);
    fileNameLabel.setBorderSize ({});
    fileNameLabel.setInterceptsMouseClicks (false, false);

    // Clicks between the buttons reach the waveform below.
    setInterceptsMouseClicks (false, true);

    addAndMakeVisible (fileNameLabel);
    addAndMakeVisible (loadButton);
    addAndMakeVisible (playButton);
}

void SoundLoadControls::setDefaultText (const juce::String& text)
{
    defaultText = text;

    // While a status is showing, the name is only stored; setFileName with an empty text brings it
    // out later.
    if (! showingStatus)
        fileNameLabel.setText (text, juce::dontSendNotification);

    resized();
}

void SoundLoadControls::setFileName (const juce::String& text, juce::Colour colour)
{
    showingStatus = text.isNotEmpty();
    fileNameLabel.setColour (juce::Label::textColourId, showingStatus ? colour : juce::Colour (defaultTextColour));
    fileNameLabel.setText (showingStatus ? text : defaultText, juce::dontSendNotification);
    fileNameLabel.repaint();
    resized();
}

void SoundLoadControls::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    // Positions build from the right edge. At 300 by 30 with a text 100 wide, load starts at 270,
    // play at 240 and the label at 128, ending at 236, 4 pixels before play. A text too long for
    // the strip runs out at the left, so its end stays visible.
    loadButton.setBounds (w - h, 0, h, h);
    playButton.setBounds (loadButton.getX() - h, 4, h, h - 8);

    const auto textWidth = (int) std::ceil (fileNameLabel.getFont().getStringWidthFloat (fileNameLabel.getText()));
    fileNameLabel.setBounds (playButton.getX() - textWidth - 12, 0, textWidth + 8, h);
}
