#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ShownMenu.h"

/** One row of the sound-slot list: the slot's play button, gain slider, name, solo and
    mute. A right click on the row, its play button, slider or name opens the row's menu
    (copy, paste parts of the clipboard, reset); a choice is kept as the pending action and
    announced with a change message, which the controller reads.
*/
class SoundSelect : public juce::Component,
                    public juce::ChangeBroadcaster
{
public:
    /** What the row's menu asked for. */
    enum Action
    {
        noAction = 0,
        copy,
        pasteAudio,
        pasteAllParameters,
        pasteSoundParameters,
        pasteEverything,
        pasteSequences,
        reset
    };

    SoundSelect (const juce::String& name, int slot);

    int getSlot() const noexcept                    { return slot; }

    void addListeners (juce::Slider::Listener* sliderListener, juce::Label::Listener* labelListener,
                       juce::ChangeListener* changeListener, juce::Button::Listener* buttonListener);

    void setLabelText (const juce::String& text);
    void setSliderValue (double value);
    void setSwitches (bool muted, bool soloed);

    void setSelected (bool shouldBeSelected);
    bool isSelected() const noexcept                { return selected; }

    /** The play button on and shown pressed; off and shown normally again. */
    void flashOn();
    void flashOff();

    /** The pending action, cleared. */
    int takePendingAction();

    /** What a menu choice (an item id) does: a known item becomes the pending action and is
        announced; 0 (dismissed) and unknown ids change nothing.
    */
    void menuItemChosen (int itemId);
    bool isMenuOpen() const noexcept                { return menuOpen; }

    void setChildLookAndFeel (juce::LookAndFeel* lookAndFeel);

    juce::DrawableButton& getPlayButton() noexcept  { return playButton; }
    juce::TextButton& getSoloButton() noexcept      { return soloButton; }
    juce::TextButton& getMuteButton() noexcept      { return muteButton; }
    juce::Slider& getGainSlider() noexcept          { return gainSlider; }
    juce::Label& getNameLabel() noexcept            { return nameLabel; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    /** A right click on the gain opens the row's menu; it must not also move the gain. */
    class GainSlider : public juce::Slider
    {
    public:
        void mouseDown (const juce::MouseEvent& e) override     { if (! e.mods.isPopupMenu()) juce::Slider::mouseDown (e); }
        void mouseDrag (const juce::MouseEvent& e) override     { if (! e.mods.isPopupMenu()) juce::Slider::mouseDrag (e); }
        void mouseUp (const juce::MouseEvent& e) override       { if (! e.mods.isPopupMenu()) juce::Slider::mouseUp (e); }
    };

    void showMenu();
    int topHeight() const;

    juce::DrawableButton playButton { "playButton", juce::DrawableButton::ImageFitted };
    juce::TextButton soloButton { "S" };
    juce::TextButton muteButton { "M" };
    GainSlider gainSlider;
    juce::Label nameLabel;
    int pendingAction = noAction;
    const int slot;
    bool selected = false;
    bool menuOpen = false;

    // An open menu draws with the editor's look-and-feel: it closes with the row, as the
    // framework's own combo box closes its menu, and no other menu.
    ShownMenu shownMenu;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SoundSelect)
};
