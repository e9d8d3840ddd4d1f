/*
 * Keeps three note boxes and the on-screen keyboard on the same minimum, maximum and centre. A key
 * clicked with a modifier changes the keyboard first; its change message then updates the boxes,
 * which notify their listeners. An edited box goes the other way, through sliderValueChanged,
 * which also moves the limit of the opposite box. refreshFromSound sets both sides from the
 * settings without notifying.
 */
#include "keymap/KeyMapSetup.h"

#include "slots/SoundSettings.h"

#include "SkinPalette.h"

#include <cmath>

KeyMapSetup::KeyMapSetup (ToggleModeState& instrumentKeys)
    : keyboard (playedKeys, instrumentKeys)
{
    keyboard.addChangeListener (this);
    addAndMakeVisible (keyboard);

    for (auto* box : { &minBox, &maxBox, &centreBox })
    {
        box->addListener (this);
        box->setColour (juce::Slider::trackColourId, SkinPalette[4].darker (0.25f));
        addAndMakeVisible (box);
    }

    for (auto* title : { &minTitle, &maxTitle, &centreTitle })
    {
        title->setJustificationType (juce::Justification::centred);
        title->setColour (juce::Label::textColourId, juce::Colour (0xff616161).brighter (0.5f));
        addAndMakeVisible (title);
    }

    for (auto* hint : { &shiftHint, &ctrlHint, &altHint })
    {
        hint->setJustificationType (juce::Justification::centred);
        hint->setColour (juce::Label::textColourId, juce::Colour (0xff616161));
        addAndMakeVisible (hint);
    }

    shiftHint.setTooltip ("Shift-click a key: lowest key of the range");
    ctrlHint.setTooltip ("Ctrl-click a key: centre note");
    altHint.setTooltip ("Alt-click or right-click a key: highest key of the range");
}

void KeyMapSetup::addListeners (juce::Slider::Listener* listener)
{
    for (auto* box : { &minBox, &maxBox, &centreBox })
        box->addListener (listener);
}

void KeyMapSetup::setMinBoxLimit (int max)
{
    // A maximum of 0 still gives a range of 0 to 1, since a slider needs its end above its start.
    // The interval of 0 means no snapping, so sliderValueChanged rounds the value itself.
    minBox.setRange (0.0, (double) juce::jmax (1, max), 0.0);
}

void KeyMapSetup::setMaxBoxLimit (int min)
{
    // The same rule at the top: a minimum of 127 gives 126 to 127.
    maxBox.setRange ((double) juce::jmin (126, min), 127.0, 0.0);
}

void KeyMapSetup::updateBoxes (juce::NotificationType notification)
{
    minBox.setValueAndUpdate (keyboard.getRangeMin(), notification);
    centreBox.setValueAndUpdate (keyboard.getCentreNote(), notification);
    maxBox.setValueAndUpdate (keyboard.getRangeMax(), notification);
}

void KeyMapSetup::refreshFromSound (const SoundSettings& settings)
{
    const auto min = settings.getNoteRangeMin();
    const auto max = settings.getNoteRangeMax();
    const auto centre = settings.getCentreNote();

    const auto keyWidth = keyboard.getKeyWidth();
    // An estimate of the keys in view: 640 wide with keys 16 wide is 40 white keys, and 40 * 1.33
    // gives 53. A key width of 0 yields 0 instead of a division by zero.
    const auto visible = keyWidth > 0.0f ? juce::roundToInt ((float) getWidth() / keyWidth * 1.33f) : 0;
    // The first key that would centre the range: with 53 visible and a range of 30 to 41, 30 - (53
    // - 11) / 2 = 9.
    const auto lowest = min - juce::roundToInt ((visible + min - max) * 0.5);

    // The limits come before the values, because a slider clips what it is given to its current
    // range.
    setMinBoxLimit (max);
    setMaxBoxLimit (min);

    keyboard.setRange (min, max, centre);

    // Shown, not edited: the boxes tell nobody, so a refresh never writes the model.
    updateBoxes (juce::dontSendNotification);

    const auto first = keyboard.getLowestVisibleKey();

    // Scrolls just when neither end of the range is in view, so a refresh otherwise keeps the
    // user's scroll position. The limit catches a negative start, as for a range near note 0.
    if (! (juce::isPositiveAndNotGreaterThan (min - first, visible) || juce::isPositiveAndNotGreaterThan (max - first, visible)))
        keyboard.setLowestVisibleKey (juce::jlimit (0, 127, lowest));
}

void KeyMapSetup::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // After a key clicked with a modifier the boxes tell the controller; after a scroll they
    // already show these values and stay silent.
    updateBoxes (juce::sendNotificationAsync);
}

void KeyMapSetup::sliderValueChanged (juce::Slider* slider)
{
    const auto v = juce::roundToInt (slider->getValue());

    if (slider == &minBox)
    {
        keyboard.setRangeMin (v);
        // Read back from the keyboard, not taken from v, because setRangeMin may have held the
        // note at the maximum.
        setMaxBoxLimit (keyboard.getRangeMin());
    }
    else if (slider == &centreBox)
    {
        keyboard.setCentreNote (v);
    }
    else if (slider == &maxBox)
    {
        keyboard.setRangeMax (v);
        setMinBoxLimit (keyboard.getRangeMax());
    }
}

void KeyMapSetup::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const juce::Font titleFont ((float) juce::jmax (1, juce::roundToInt (h * 0.08)));

    for (auto* title : { &minTitle, &maxTitle, &centreTitle })
        if (title->getFont() != titleFont)
            title->setFont (titleFont);

    auto widthOf = [&titleFont] (const juce::Label& label) { return (int) std::ceil (titleFont.getStringWidthFloat (label.getText())) + 6; };

    // The first title starts about 6 pixels from the left edge and the second column lies midway
    // between the outer ones. The third stays at 38% of the width, as KeyMapTab puts the pitch
    // setup over the right half.
    const auto c1 = juce::roundToInt (widthOf (minTitle) * 0.5) + 6;
    const auto c3 = juce::roundToInt (w * 0.38);
    const auto c2 = (c1 + c3) / 2;
    const auto fh = (int) titleFont.getHeight();

    const auto bw = juce::roundToInt (w * 0.09);
    const auto bh = juce::roundToInt (h * 0.15);
    const auto hh = juce::roundToInt (h * 0.07);
    const juce::Font hintFont ((float) juce::jmax (1, hh));

    const std::tuple<juce::Label*, MidiNoteNumberBox*, juce::Label*, int> columns[] =
        { { &minTitle, &minBox, &shiftHint, c1 }, { &centreTitle, &centreBox, &ctrlHint, c2 },
          { &maxTitle, &maxBox, &altHint, c3 } };

    for (auto [title, box, hint, centre] : columns)
    {
        const auto titleWidth = widthOf (*title);
        title->setBounds (centre - titleWidth / 2, 10, titleWidth, fh);
        box->setBounds (centre - bw / 2, title->getBottom() + 8, bw, bh);
        hint->setFont (hintFont);
        hint->setBounds (box->getX(), box->getBottom() + 2, bw, hh);
    }

    // Measured from the bottom, so the keys reach the last pixel row at odd heights too. KeyMapTab
    // reads this position right after setting this component's bounds.
    keyboard.setBounds (0, h - juce::roundToInt (h * 0.5), w, juce::roundToInt (h * 0.5));
}
