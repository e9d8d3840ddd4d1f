#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "SVGButton.h"

/** The strip at the waveform's top right: the folder button that opens the file dialog, the
    button that previews the slot's sample, and the label with the file's name, which also
    shows status texts. A status text stays until it is replaced or cleared; a new file name
    meanwhile is shown once it is cleared.
*/
class SoundLoadControls : public juce::Component
{
public:
    static constexpr juce::uint32 defaultTextColour = 0xff505050;

    SoundLoadControls();

    /** The shown file's name. */
    void setDefaultText (const juce::String& text);

    /** A status text in its colour; an empty text brings the file name back. */
    void setFileName (const juce::String& text, juce::Colour colour);

    SVGButton& getLoadButton() noexcept             { return loadButton; }
    SVGButton& getPlayButton() noexcept             { return playButton; }
    juce::Label& getFileNameLabel() noexcept        { return fileNameLabel; }

    void resized() override;

private:
    SVGButton loadButton { "loadButton", SVGButton::imageFitted };
    SVGButton playButton { "playButton", SVGButton::imageFitted };
    juce::String defaultText;
    juce::Label fileNameLabel { "Filename" };
    bool showingStatus = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SoundLoadControls)
};
