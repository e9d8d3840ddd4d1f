#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "host/EditorConnection.h"
#include "modulation/ModRoute.h"
#include "queues/QueueRecords.h"

#include "SkinParams.h"
#include "filter/FilterControl.h"
#include "mainknobs/MainParamsView.h"
#include "matrix/MatrixView.h"
#include "options/GlobalSetupTab.h"
#include "presets/PresetSelector.h"
#include "slotlist/SoundSelectView.h"
#include "slottabs/SlotTabView.h"
#include "topbar/Topbar.h"
#include "trigger/TriggerOptions.h"
#include "waveform/WaveformDisplay.h"

class ControllerSet;
class DisplayQueues;
class EngineEventQueues;
class HostInterface;

/** The instrument's editor. It owns every panel, lays them out in proportion to its size,
    swaps the performance panels for the options page, hosts the matrix popup, is the
    container in which modulation sources are dragged, and every 33 ms hands the records
    that the processor queued for it to the panels that show them.

    It holds no pointer into the engine: the processor's controllers, attached to its widgets
    when it is built, change the model, and reach it again through findOpenWindow.
*/
class MainPlugWindow : public juce::AudioProcessorEditor,
                       public juce::DragAndDropContainer,
                       public juce::Button::Listener,
                       public juce::ChangeListener,
                       public juce::Timer,
                       public EditorConnection
{
public:
    static constexpr int timerIntervalMs = 33;

    // A flood of records must not freeze the window: each queue gives at most this many a
    // tick, and the rest wait for the next one.
    static constexpr int maxRecordsPerTick = 512;

    static constexpr int minWidth = 300, maxWidth = 1000;
    static constexpr int minHeight = 200, maxHeight = 850;
    static constexpr int defaultWidth = 720, defaultHeight = 620;
    static constexpr int resizeCornerSize = 16;

    /** Built only by the processor's createEditor. */
    MainPlugWindow (HostInterface& processor, DisplayQueues& displayQueues, EngineEventQueues& engineEvents);
    ~MainPlugWindow() override;

    /** The processor's open editor, or null when it has none or it is closing. */
    static MainPlugWindow* findOpenWindow (HostInterface& processor);

    HostInterface& getHostInterface() const noexcept        { return processor; }

    //==============================================================================
    /** Opens the matrix popup for a parameter of the current slot next to the anchor (in this
        window's coordinates).
    */
    void showMatrixPopup (juce::Rectangle<int> anchor, int parameterIndex);
    bool isMatrixPopupVisible() const;

    /** Shows on every display the ranges through which the source moves the current slot. */
    void showModulationRanges (int sourceId);

    /** showModulationRanges with the source of the Modulators page on show. */
    void showPageModulationRanges();

    /** One route of the current slot was edited: the displays of its target follow. */
    void refreshRoute (const ModRoute& route);

    /** The waveform's file-name label, which also shows status texts. */
    void setFileNameLabel (const juce::String& text, juce::Colour colour);
    void showStatusMessage (const juce::String& text, juce::Colour colour) override;

    // The dispatch of the queues' records, one at a time.
    void applyParameterDisplay (const ParameterDisplay& record);
    void addGrainEvent (const GrainEvent& event);
    void showPlayingStep (int slot, int sequencer, int step);
    void sequenceStepsChanged (const SlotParameters& slotParameters);

    bool isInSetupMode() const noexcept             { return setupPage.getParentComponent() == this; }

    //==============================================================================
    Topbar& getTopbar() noexcept                    { return topbar; }
    WaveformDisplay& getWaveform() noexcept         { return waveform; }
    SoundSelectView& getSlotList() noexcept         { return slotList; }
    MainParamsView& getMainKnobs() noexcept         { return mainKnobs; }
    FilterControl& getFilter() noexcept             { return filter; }
    TriggerOptions& getTriggerOptions() noexcept    { return triggerOptions; }
    PresetSelector& getPresetSelector() noexcept    { return presetSelector; }
    SlotTabView& getSlotTabs() noexcept             { return slotTabs; }
    GlobalSetupTab& getSetupPage() noexcept         { return setupPage; }
    MatrixView& getMatrixPopup() noexcept           { return matrixPopup; }
    juce::ResizableCornerComponent& getResizeCorner() noexcept { return resizeCorner; }

    //==============================================================================
    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseUp (const juce::MouseEvent&) override;

    /** Escape closes the matrix popup. */
    bool keyPressed (const juce::KeyPress&) override;

    bool hitTest (int x, int y) override;
    void parentHierarchyChanged() override;

    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void timerCallback() override;

private:
    void connectControllers (ControllerSet& controllers);

    /** Each queue until it is empty, its lock is busy or it gave maxRecordsPerTick records. */
    void drainQueues();

    /** Hides an open matrix popup; the displays show the ranges of the page's source again. */
    void hideMatrixPopup();

    /** Everything re-read from the model of the current slot (after a load, a slot change). */
    void refreshFromModel();

    void showPerformPanels();
    void showSetupPage();

    /** Whether the Position tab is on screen once this click of a top-bar or tab button is
        done: the position locks are edited exactly then.
    */
    bool isPositionTabShownAfter (const juce::Button& clicked);

    juce::Rectangle<int> storedSize() const;

    HostInterface& processor;

    // Declared first, so that it outlives every panel that draws with it.
    SkinParams skin;

    Topbar topbar;
    WaveformDisplay waveform;
    SoundSelectView slotList;
    MainParamsView mainKnobs;
    FilterControl filter;
    TriggerOptions triggerOptions;
    PresetSelector presetSelector;
    SlotTabView slotTabs;
    GlobalSetupTab setupPage;
    MatrixView matrixPopup;

    EngineEventQueues* engineEvents;
    DisplayQueues* displayQueues;

    juce::ComponentBoundsConstrainer constrainer;
    juce::ResizableCornerComponent resizeCorner { this, &constrainer };

    // Shows the panels' tooltips (the second ways of Alt-clicks among them).
    juce::TooltipWindow tooltips { this };

    bool closing = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainPlugWindow)
};
