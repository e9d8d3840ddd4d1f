#include "slotlist/SoundSelect.h"

namespace
{
    std::unique_ptr<juce::Drawable> square (juce::Colour colour)
    {
        auto drawable = std::make_unique<juce::DrawableRectangle>();
        drawable->setRectangle (juce::Parallelogram<float> (juce::Rectangle<float> (0.0f, 0.0f, 30.0f, 30.0f)));
        drawable->setFill (colour);
        return drawable;
    }

    const juce::Colour nameColour (0xff424242), selectedNameColour (juce::Colours::white);

    // The menu's item ids and the actions they ask for.
    struct MenuChoice
    {
        int itemId;
        SoundSelect::Action action;
    };

    constexpr MenuChoice menuChoices[] = { { 3, SoundSelect::copy },
                                           { 4, SoundSelect::pasteEverything },
                                           { 5, SoundSelect::pasteAudio },
                                           { 6, SoundSelect::pasteAllParameters },
                                           { 7, SoundSelect::pasteSoundParameters },
                                           { 8, SoundSelect::pasteSequences },
                                           { 9, SoundSelect::reset } };
}

SoundSelect::SoundSelect (const juce::String& name, int slotIndex)
    : juce::Component (name),
      slot (slotIndex)
{
    const auto normal = square (juce::Colour (0xff666666)), over = square (juce::Colour (0xff767676)),
               down = square (juce::Colour (0xffeec710)), disabled = square (juce::Colour (0xffd35f5f)),
               on = square (juce::Colour (0xffeec710));
    playButton.setImages (normal.get(), over.get(), down.get(), disabled.get(), on.get());

    gainSlider.setSliderStyle (juce::Slider::LinearBar);
    gainSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    gainSlider.setRange (0.0, 1.0);
    gainSlider.setValue (0.5, juce::dontSendNotification);
    gainSlider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    gainSlider.setTooltip ("Gain (Alt- or Ctrl-click: 1)");

    nameLabel.setText (name, juce::dontSendNotification);
    nameLabel.setEditable (false, true, false);
    nameLabel.setColour (juce::Label::textWhenEditingColourId, juce::Colours::white);
    nameLabel.setColour (juce::TextEditor::highlightColourId, juce::Colour (0xff5994b1));
    nameLabel.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    nameLabel.setColour (juce::Label::textColourId, nameColour);
    nameLabel.setBorderSize (juce::BorderSize<int> (0));

    for (auto* button : { &soloButton, &muteButton })
        button->setClickingTogglesState (true);

    soloButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff008000).withSaturation (0.6f));
    muteButton.setColour (juce::TextButton::buttonOnColourId, juce::Colours::red.darker (0.2f));

    for (auto* child : std::initializer_list<juce::Component*> { &playButton, &gainSlider, &nameLabel, &soloButton, &muteButton })
        addAndMakeVisible (child);

    // A right click on any of these opens the row's menu.
    for (auto* child : std::initializer_list<juce::Component*> { &gainSlider, &playButton, &nameLabel })
        child->addMouseListener (this, true);
}

void SoundSelect::addListeners (juce::Slider::Listener* sliderListener, juce::Label::Listener* labelListener,
                                juce::ChangeListener* changeListener, juce::Button::Listener* buttonListener)
{
    gainSlider.addListener (sliderListener);
    nameLabel.addListener (labelListener);
    addChangeListener (changeListener);
    soloButton.addListener (buttonListener);
    muteButton.addListener (buttonListener);
}

void SoundSelect::setLabelText (const juce::String& text)
{
    // Setting the text would close the editor and throw away a name being typed.
    if (! nameLabel.isBeingEdited())
        nameLabel.setText (text, juce::dontSendNotification);
}

void SoundSelect::setSliderValue (double value)
{
    gainSlider.setValue (value, juce::dontSendNotification);
}

void SoundSelect::setSwitches (bool muted, bool soloed)
{
    muteButton.setToggleState (muted, juce::dontSendNotification);
    soloButton.setToggleState (soloed, juce::dontSendNotification);
}

void SoundSelect::setSelected (bool shouldBeSelected)
{
    if (selected == shouldBeSelected)
        return;

    selected = shouldBeSelected;
    nameLabel.setColour (juce::Label::textColourId, selected ? selectedNameColour : nameColour);
    repaint();
}

void SoundSelect::flashOn()
{
    playButton.setToggleState (true, juce::dontSendNotification);
    playButton.setState (juce::Button::buttonDown);
}

void SoundSelect::flashOff()
{
    if (! playButton.getToggleState())
        return;

    playButton.setToggleState (false, juce::dontSendNotification);
    playButton.setState (juce::Button::buttonOver);
    playButton.setState (juce::Button::buttonNormal);
}

int SoundSelect::takePendingAction()
{
    const auto action = pendingAction;
    pendingAction = noAction;
    return action;
}

void SoundSelect::setChildLookAndFeel (juce::LookAndFeel* lookAndFeel)
{
    for (auto* child : std::initializer_list<juce::Component*> { &gainSlider, &nameLabel, &soloButton, &muteButton })
        child->setLookAndFeel (lookAndFeel);
}

//==============================================================================
void SoundSelect::mouseUp (const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown())
        showMenu();
}

void SoundSelect::showMenu()
{
    if (menuOpen)
        return;

    juce::PopupMenu paste;
    paste.addItem (4, "Everything");
    paste.addItem (5, "Sound file only");
    paste.addItem (6, "Settings only");
    paste.addItem (7, "Settings except position");
    paste.addItem (8, "Sequences only");

    juce::PopupMenu menu;
    menu.setLookAndFeel (&getLookAndFeel());
    menu.addItem (3, "Copy");
    menu.addSubMenu ("Paste", paste);
    menu.addItem (9, "Reset to default");

    menuOpen = true;

    // The row may be gone (the editor closed) when the menu reports back.
    shownMenu.show (menu, juce::PopupMenu::Options().withDeletionCheck (*this),
                    [safeThis = juce::Component::SafePointer<SoundSelect> (this)] (int itemId)
                    {
                        if (safeThis == nullptr)
                            return;

                        safeThis->menuOpen = false;
                        safeThis->menuItemChosen (itemId);
                    });
}

void SoundSelect::menuItemChosen (int itemId)
{
    for (const auto& choice : menuChoices)
    {
        if (choice.itemId == itemId)
        {
            pendingAction = choice.action;
            sendChangeMessage();
            return;
        }
    }
}

//==============================================================================
int SoundSelect::topHeight() const
{
    return juce::roundToInt (0.59 * getHeight());
}

void SoundSelect::paint (juce::Graphics& g)
{
    const auto background = findColour (juce::ResizableWindow::backgroundColourId);
    g.fillAll (selected ? background.brighter (0.05f) : background);

    g.setColour (juce::Colours::black);
    g.fillRect (0, 0, getWidth(), topHeight());

    if (selected)
    {
        g.setColour (juce::Colour (0xff474747));
        g.drawRect (getLocalBounds(), 1);
    }
}

void SoundSelect::resized()
{
    auto top = getLocalBounds();
    auto bottom = top.removeFromBottom (getHeight() - topHeight());

    playButton.setBounds (top.removeFromLeft (top.getHeight()).reduced (2));
    gainSlider.setBounds (top.reduced (0, 2));

    const auto h = (playButton.getWidth() - 2) / 2;
    auto band = bottom.withSizeKeepingCentre (bottom.getWidth(), juce::jmax (0, h));

    muteButton.setBounds (band.removeFromLeft (h + 2).withTrimmedLeft (2));
    soloButton.setBounds (band.removeFromLeft (h + 2).withTrimmedLeft (2));
    nameLabel.setBounds (band.withTrimmedLeft (2));
    nameLabel.setFont (juce::Font (juce::jlimit (0.1f, 10000.0f, (float) h)));
}
