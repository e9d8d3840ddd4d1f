#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "clock/Clock.h"
#include "modulators/ModHandle.h"

#include "SVGButton.h"
#include "SkinModHandle.h"

/** "Position Locks": the switch that makes the grain position snap to the locks, the handle
    that is dragged onto the waveform to make a lock, and "delete all", which a second click
    within three seconds confirms. The panel keeps that armed state; SoundSetupController
    acts on the switch and on a confirmed delete.
*/
class PosLockSetup : public juce::Component,
                     private ClockTimer
{
public:
    static constexpr int armedMs = 3000;

    PosLockSetup();
    ~PosLockSetup() override;

    /** The controller of the switch and of "delete all". */
    void addListeners (juce::Button::Listener* listener);

    /** Shows the slot's lock switch; a slot other than the last one shown disarms "delete all". */
    void refreshFromSlot (int slot, bool locksEnabled);

    /** True while "delete all" waits for its confirming click. */
    bool isArmed() const noexcept                   { return armed; }

    /** True when the click being handled now confirmed "delete all". */
    bool wasDeleteConfirmed() const noexcept        { return deleteConfirmed; }

    void disarm();

    ModHandle& getDragHandle() noexcept             { return dragHandle; }
    juce::Button& getDeleteButton() noexcept        { return deleteButton; }
    juce::ToggleButton& getLockSwitch() noexcept    { return lockSwitch; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    /** Decides, before any listener hears the click, whether it arms or confirms. */
    class DeleteAllButton : public SVGButton
    {
    public:
        explicit DeleteAllButton (PosLockSetup& owner) : SVGButton ("deleteAll", imageLeftOfText), owner (owner) {}
        void clicked (const juce::ModifierKeys&) override    { owner.deleteClicked(); }

    private:
        PosLockSetup& owner;
    };

    void deleteClicked();
    void timerCallback() override;

    // Declared before the handle that draws with it.
    SkinModHandle handleSkin;

    ModHandle dragHandle;
    DeleteAllButton deleteButton { *this };
    juce::ToggleButton lockSwitch { "Enable locks" };
    juce::Label title { {}, "Position Locks" };
    juce::OwnedArray<juce::Label> helpLines;

    bool armed = false;
    bool deleteConfirmed = false;
    int shownSlot = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PosLockSetup)
};
