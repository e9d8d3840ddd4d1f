#include "slotlist/SoundSelectView.h"

#include "engine/KeyboardKeys.h"
#include "slots/SoundSettingsList.h"

SoundSelectView::SoundSelectView (const KeyboardKeys& keys, int slotCount, SoundSettingsList& settingsList)
    : numSlots (slotCount),
      settings (settingsList),
      heldKeys (keys),
      keysShown (keys.getChangeCount() - 1)   // the first tick shows what is held
{
    for (int slot = 0; slot < numSlots; ++slot)
    {
        auto* row = rows.add (new SoundSelect ("Sound " + juce::String (slot + 1), slot));
        row->setChildLookAndFeel (&rowLaf);
        addAndMakeVisible (row);
    }

    selectRow (0);
    startTimer (timerIntervalMs);
}

SoundSelectView::~SoundSelectView()
{
    stopTimer();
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
void SoundSelectView::timerCallback()
{
    // Taken before the keys are read: a note that changes during the scan is seen on the
    // next tick.
    const auto changeCount = heldKeys.getChangeCount();

    if (changeCount == keysShown)
        return;

    keysShown = changeCount;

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
            if (heldKeys.isDown (note))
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
