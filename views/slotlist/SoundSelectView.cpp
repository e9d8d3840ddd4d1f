#include "slotlist/SoundSelectView.h"

#include "slots/SoundSettingsList.h"

SoundSelectView::SoundSelectView (juce::MidiKeyboardState& keyboard, int slotCount, SoundSettingsList& settingsList)
    : numSlots (slotCount),
      settings (settingsList),
      keyboardState (keyboard)
{
    keyboardState.addListener (this);

    for (int slot = 0; slot < numSlots; ++slot)
    {
        auto* row = rows.add (new SoundSelect ("Sound " + juce::String (slot + 1), slot));
        row->setChildLookAndFeel (&rowLaf);
        addAndMakeVisible (row);
    }

    selectRow (0);
    notesChanged = false;
    startTimer (timerIntervalMs);
}

SoundSelectView::~SoundSelectView()
{
    stopTimer();
    keyboardState.removeListener (this);
}

void SoundSelectView::addListeners (juce::Slider::Listener* sliderListener, juce::Label::Listener* labelListener,
                                    juce::MouseListener* mouseListener, juce::ChangeListener* changeListener,
                                    juce::Button::Listener* buttonListener)
{
    addMouseListener (mouseListener, true);

    for (auto* row : rows)
        row->addListeners (sliderListener, labelListener, changeListener, buttonListener);
}

void SoundSelectView::setRowNames()
{
    for (auto* row : rows)
    {
        if (const auto* slotSettings = settings.get (row->getSlot()))
        {
            row->setLabelText (slotSettings->getName());
            row->setSwitches (slotSettings->isMuted(), slotSettings->isSoloed());
        }
    }
}

void SoundSelectView::setRowValue (int slot, double normalisedGain)
{
    if (juce::isPositiveAndBelow (slot, rows.size()))
        rows[slot]->setSliderValue (normalisedGain);
}

void SoundSelectView::selectRow (int slot)
{
    for (auto* row : rows)
        row->setSelected (row->getSlot() == slot);
}

//==============================================================================
void SoundSelectView::handleNoteOn (juce::MidiKeyboardState*, int, int, float)
{
    notesChanged = true;
}

void SoundSelectView::handleNoteOff (juce::MidiKeyboardState*, int, int, float)
{
    notesChanged = true;
}

void SoundSelectView::timerCallback()
{
    // Cleared before the keys are read: a note that changes during the scan is seen on the
    // next tick.
    if (! notesChanged.exchange (false))
        return;

    for (auto* row : rows)
    {
        row->flashOff();

        const auto* slotSettings = settings.get (row->getSlot());

        if (slotSettings == nullptr)
            continue;

        const auto lowest = SoundSettings::limitNote (slotSettings->getNoteRangeMin());
        const auto highest = SoundSettings::limitNote (slotSettings->getNoteRangeMax());

        for (int note = lowest; note <= highest; ++note)
        {
            if (keyboardState.isNoteOnForChannels (0xffff, note))
            {
                row->flashOn();
                break;
            }
        }
    }
}

//==============================================================================
void SoundSelectView::resized()
{
    const auto rowHeight = juce::roundToInt (0.125 * getHeight());
    int y = 0;

    for (auto* row : rows)
    {
        row->setBounds (0, y, getWidth(), rowHeight);
        y = row->getBottom();
    }
}
