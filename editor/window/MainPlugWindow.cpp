/*
 * Builds the editor window, lays out its panels and keeps them in step with the processor. User
 * input goes out through the controllers that connectControllers attaches. State comes back in two
 * ways: a change message makes refreshFromModel reread the whole current slot, while the timer
 * drains the engine's and the parameters' queues and applies their records one by one. Both run on
 * the message thread. The setup page and the performing panels take turns in the same area, and
 * one matrix popup serves every parameter.
 */
#include "window/MainPlugWindow.h"
#include "window/DesktopOrder.h"

#include "controllers/ControllerSet.h"
#include "host/HostInterface.h"
#include "modulation/ModSourceId.h"

namespace
{
    constexpr int margin = 12;
    constexpr int gapBelowPanel = 12;
    // The one display parameter whose records are shown for slots other than the current one.
    constexpr int gainParameter = 14;

    /** Takes records from the queue until it is empty, its lock is busy or the tick's share
        is used up, handing each to dispatch.
    */
    template <typename Record, typename Dispatch>
    void drain (LockedRingFifo<Record>& fifo, Dispatch&& dispatch)
    {
        Record record;

        // The count is tested before pop, so a record is never taken and then dropped when the
        // share is used up; the rest wait for the next tick.
        for (int count = 0; count < MainPlugWindow::maxRecordsPerTick && fifo.pop (record); ++count)
            dispatch (record);
    }
}

//==============================================================================
MainPlugWindow::MainPlugWindow (HostInterface& owner, DisplayQueues& displays, EngineEventQueues& events)
    : juce::AudioProcessorEditor (owner),
      processor (owner),
      slotList (owner.toggleMode.heldKeys, owner.numSlots, owner.soundSettingsList),
      slotTabs (owner.toggleMode, *owner.getSlotParameters (-1)),
      engineEvents (&events),
      displayQueues (&displays)
{
    processor.setEditorOpen (true);

    // The window's own skin, inherited by every panel without one of its own. The desktop's
    // default look-and-feel is shared by every instance in the host, so it is left alone.
    setLookAndFeel (&skin);

    // The setup page is left out, since showSetupPage adds it on demand.
    for (auto* panel : std::initializer_list<juce::Component*> { &topbar, &presetSelector, &waveform, &slotList,
                                                                 &mainKnobs, &filter, &triggerOptions, &slotTabs })
        addAndMakeVisible (panel);

    // Added without being shown; showMatrixPopup makes it visible.
    addChildComponent (matrixPopup);
    matrixPopup.setAlwaysOnTop (true);

    constrainer.setSizeLimits (minWidth, minHeight, maxWidth, maxHeight);
    setConstrainer (&constrainer);
    // The host may resize the window, but the framework's own corner is turned off, as
    // resizeCorner below takes its place.
    setResizable (true, false);
    resizeCorner.setAlwaysOnTop (true);
    addAndMakeVisible (resizeCorner);
    // Lets mouseUp hear the double click that restores the default size.
    resizeCorner.addMouseListener (this, false);

    if (auto* controllers = ControllerSet::of (processor))
        connectControllers (*controllers);

    // The message is delivered later on the message thread and brings the first refreshFromModel,
    // so the listener has to be registered by then.
    processor.addChangeListener (this);
    processor.sendChangeMessage();

    // setSize leads to resized, which places the panels added above and writes the size back to
    // the settings.
    const auto size = storedSize();
    setSize (size.getWidth(), size.getHeight());

    // Filled once for parameter 2 and hidden again, so that the popup has a title, routes and a
    // place before it is first opened.
    showMatrixPopup ({ 0, 0, 1, 1 }, 2);
    matrixPopup.setVisible (false);

    startTimer (timerIntervalMs);
}

MainPlugWindow::~MainPlugWindow()
{
    // Set first: from here on findOpenWindow gives nullptr, so whatever the closing controllers
    // set off does not find a window half torn down through it.
    closing = true;
    stopTimer();

    // The controllers live on after the window, so they are told to end what is still open, for
    // instance a grain count being dragged.
    if (auto* controllers = ControllerSet::of (processor))
        controllers->editorClosed();

    // A drag cut short by the closing window still ends its gestures.
    processor.endAllParameterGestures();
    processor.setEditorOpen (false);
    processor.removeChangeListener (this);
    processor.globalSettings.save();

    // The skin is a member, and a look-and-feel must not go while a component still uses it.
    setLookAndFeel (nullptr);
}

MainPlugWindow* MainPlugWindow::findOpenWindow (HostInterface& owner)
{
    auto* window = dynamic_cast<MainPlugWindow*> (owner.getActiveEditor());
    // No editor, an editor of another type and one being destroyed all give nullptr.
    return window != nullptr && ! window->closing ? window : nullptr;
}

juce::Rectangle<int> MainPlugWindow::storedSize() const
{
    const auto width = processor.globalSettings.getSizeX();
    const auto height = processor.globalSettings.getSizeY();

    // One side out of range discards the pair: a fitting width with a height below minHeight still
    // gives the default size.
    if (width < minWidth || width > maxWidth || height < minHeight || height > maxHeight)
        return { defaultWidth, defaultHeight };

    return { width, height };
}

//==============================================================================
void MainPlugWindow::connectControllers (ControllerSet& c)
{
    // The window itself hears the top bar, since its buttonClicked switches the pages.
    topbar.addListeners (this);
    presetSelector.getDropdown().addChangeListener (c.presetDropControl.get());

    // A left click anywhere outside the matrix popup closes it: the window hears these
    // panels' clicks as it hears those of the panels below.
    for (auto* panel : std::initializer_list<juce::Component*> { &topbar, &presetSelector, &triggerOptions })
        panel->addMouseListener (this, true);

    auto* waveformController = c.waveformDisplayController.get();
    waveform.addListeners (waveformController, waveformController, waveformController);
    // The controller outlives the editor and holds the user's choice.
    waveform.getResaveToggle().setToggleState (waveformController->isResavingWhenFound(), juce::dontSendNotification);
    waveform.getPositionLocks().addListeners (c.positionQuantController.get(), c.positionQuantController.get());
    // Without nested components: the controller hears the mouse on the lock view itself, not on
    // its children.
    waveform.getPositionLocks().addMouseListener (waveformController, false);
    waveform.addMouseListener (this, true);

    auto* slotController = c.soundSelectController.get();
    slotList.addListeners (slotController, slotController, slotController, slotController, slotController);
    slotList.addMouseListener (this, true);

    // One controller serves the popup and, further down, the matrix tab's list, so edits in either
    // take the same path.
    auto* matrixController = c.modMatrixController.get();
    matrixPopup.setListeners (matrixController, matrixController, matrixController);

    auto* knobController = c.paramKnobController.get();
    auto* comboController = c.paramComboControl.get();
    mainKnobs.addKnobListeners (knobController, knobController, knobController, knobController);
    mainKnobs.addComboListeners (comboController, comboController, comboController);
    mainKnobs.addMouseListener (this, true);

    auto* filterController = c.filterController.get();
    filter.addListeners (filterController, filterController, filterController);
    filter.addMouseListener (this, true);

    triggerOptions.addListeners (c.triggerOptionsController.get(), c.triggerOptionsController.get());

    slotTabs.addTabListener (this);

    // The key map, pitch and position-lock panels share one controller, which tells their controls
    // apart itself.
    auto* setupController = c.soundSetupController.get();
    auto& keyMapTab = slotTabs.getKeyMapTab();
    auto& positionTab = slotTabs.getPositionTab();
    keyMapTab.getKeyMapSetup().addListeners (setupController);
    keyMapTab.getPitchSetup().addListeners (setupController, setupController);
    positionTab.getPosLockSetup().addListeners (setupController);

    positionTab.getLooperView().addListeners (c.looperController.get(), c.looperController.get());

    auto* pitchLengthController = c.pitchLengthController.get();
    positionTab.getPitchLengthLink().addListeners (pitchLengthController, pitchLengthController,
                                                   pitchLengthController, pitchLengthController);

    slotTabs.getModMatrixTab().getList().setListeners (matrixController, matrixController, matrixController);

    slotTabs.addMouseListener (this, true);

    auto& modulation = slotTabs.getModulationView();
    auto* handleController = c.modViewController.get();
    modulation.addHandleListeners (handleController, handleController);
    modulation.addMidiMacroHandleListener (handleController);

    modulation.addLfoListeners (c.lfoViewController.get(), c.lfoViewController.get(), c.lfoViewController.get());
    modulation.addEnvelopeListeners (c.ampEnvController.get(), c.ampEnvController.get(), c.ampEnvController.get());
    modulation.addEnvelopeListeners (c.grainEnvController.get(), c.grainEnvController.get(), c.grainEnvController.get());

    modulation.getMidiMacroView().addKnobListeners (c.macroController.get());
    modulation.getMidiMacroView().addMacroLabelListeners (handleController);

    modulation.addRndListeners (c.rndViewController.get(), c.rndViewController.get(), c.rndViewController.get());
    modulation.addSeqListeners (c.seqViewController.get(), c.seqViewController.get(), c.seqViewController.get());

    // Both envelope controllers depend on the page of the modulation view and start out with the
    // one it shows now.
    c.grainEnvController->setPage (modulation.getPage());
    c.ampEnvController->setPage (modulation.getPage());

    // The setup page is wired although it is not a child yet, so that showing it later needs no
    // connecting.
    setupPage.getPresetOptions().addListeners (c.presetOptionsControl.get());
    setupPage.getColourOptions().addListeners (c.colourOptionsControl.get(), c.colourOptionsControl.get());
    setupPage.getDisplayOptions().addListeners (c.displayOptionsControl.get());
    setupPage.getVoiceOptions().addListeners (c.voiceOptionsControl.get());

    // The grain envelope's values reach the first page through the queue.
    processor.getSlotParameters (-1)->postDisplayRange (15, 17);
}

//==============================================================================
void MainPlugWindow::paint (juce::Graphics& g)
{
    g.fillAll (findColour (juce::ResizableWindow::backgroundColourId));
}

void MainPlugWindow::resized()
{
    const auto w = (double) getWidth();
    const auto h = (double) getHeight();

    // Each removeFrom call takes a strip off the area and leaves the rest, so the order of the
    // calls is the layout. The shares are of the whole window: at a height of 700 the top strip is
    // 49 high.
    auto area = getLocalBounds().reduced (margin);

    auto topStrip = area.removeFromTop (juce::roundToInt (0.07 * h));
    topbar.setBounds (topStrip);

    const auto presetInset = juce::roundToInt (0.15 * topStrip.getHeight());
    // Cut from a strip that the top bar has already been given whole, so the selector lies over
    // the bar's right end, in front because it was added later.
    presetSelector.setBounds (topStrip.removeFromRight (juce::roundToInt (0.315 * w)).reduced (0, presetInset));

    waveform.setBounds (area.removeFromTop (juce::roundToInt (0.33 * h)));
    area.removeFromTop (gapBelowPanel);

    // withX moves the list to the window's left edge, across the margin, and leaves its width.
    slotList.setBounds (area.removeFromLeft (juce::roundToInt (0.12 * w)).withX (0));

    // Placed before the knob strip is cut off, so the page covers the room of both the knobs and
    // the tabs that it replaces.
    setupPage.setBounds (area.reduced (10, 0));

    auto knobStrip = area.removeFromTop (juce::roundToInt (0.2 * h));
    triggerOptions.setBounds (knobStrip.removeFromRight (juce::roundToInt (0.09 * w)));
    filter.setBounds (knobStrip.removeFromRight (juce::roundToInt (0.18 * w)).reduced (2, 0));
    mainKnobs.setBounds (knobStrip.withTrimmedRight (4));
    area.removeFromTop (gapBelowPanel);

    slotTabs.setBounds (area);

    resizeCorner.setBounds (getWidth() - resizeCornerSize, getHeight() - resizeCornerSize,
                            resizeCornerSize, resizeCornerSize);

    // Written to the settings file when the editor closes.
    processor.globalSettings.setSizeX (getWidth());
    processor.globalSettings.setSizeY (getHeight());
}

//==============================================================================
void MainPlugWindow::mouseUp (const juce::MouseEvent& e)
{
    // A right click is what opens the popup on knobs and displays, so it must not close it.
    if (e.eventComponent != &matrixPopup && ! e.mods.isRightButtonDown())
        hideMatrixPopup();

    if (e.eventComponent == &resizeCorner && e.getNumberOfClicks() > 1)
        setSize (defaultWidth, defaultHeight);
}

bool MainPlugWindow::keyPressed (const juce::KeyPress& key)
{
    // False leaves the key to others, so Escape is used up only while there is a popup to close.
    if (key != juce::KeyPress::escapeKey || ! matrixPopup.isVisible())
        return false;

    hideMatrixPopup();
    return true;
}

void MainPlugWindow::hideMatrixPopup()
{
    // Clicks that find no popup stop here and cost no redraw of the ranges.
    if (! matrixPopup.isVisible())
        return;

    matrixPopup.setVisible (false);
    // The routes may have been edited while the popup was open, so the ranges are drawn afresh for
    // the page shown.
    showPageModulationRanges();
}

bool MainPlugWindow::hitTest (int x, int y)
{
    // Asked before the framework decides which of its windows holds the pointer: with two
    // editors embedded in two host windows it would otherwise pick the one clicked last.
    DesktopOrder::claimFrontWhenUnderPointer (*this, { x, y });
    return true;
}

void MainPlugWindow::parentHierarchyChanged()
{
    // The plug-in wrapper's window that holds the editor passes its hit tests on to the
    // editor's, so that the editor's runs first.
    if (auto* parent = getParentComponent(); parent != nullptr && parent == getTopLevelComponent())
        parent->setInterceptsMouseClicks (false, true);
}

void MainPlugWindow::buttonClicked (juce::Button* button)
{
    const auto name = button->getName();

    if (name == "Perform")
        showPerformPanels();
    else if (button->getButtonText() == "Show grains")
        waveform.getGrainAnimator().setShowGrains (button->getToggleState());
    else if (name == "Setup")
        showSetupPage();

    // Runs last, after a click on Perform or Setup has added or removed the tabs, whose parent the
    // test looks at.
    waveform.getPositionLocks().setMarkersEnabled (isPositionTabShownAfter (*button));
}

bool MainPlugWindow::isPositionTabShownAfter (const juce::Button& clicked)
{
    // While the setup page is shown the tabs have no parent, so no tab counts as shown.
    if (slotTabs.getParentComponent() != this)
        return false;

    // The window hears a tab's click before the tab view changes its page.
    for (int i = 0; i < SlotTabView::numTabs; ++i)
        if (&clicked == &slotTabs.getTab (i))
            return clicked.getName() == "Position";

    // A button that is no tab changes no tab page, so the present one decides.
    return slotTabs.getShownPage() == &slotTabs.getPositionTab();
}

void MainPlugWindow::showPerformPanels()
{
    // Removing a member component only takes it off the window; it keeps its state and listeners
    // for its return.
    removeChildComponent (&setupPage);

    for (auto* panel : std::initializer_list<juce::Component*> { &mainKnobs, &triggerOptions, &filter, &slotTabs })
        addAndMakeVisible (panel);
}

void MainPlugWindow::showSetupPage()
{
    matrixPopup.setVisible (false);

    for (auto* panel : std::initializer_list<juce::Component*> { &mainKnobs, &triggerOptions, &filter, &slotTabs })
        removeChildComponent (panel);

    addAndMakeVisible (setupPage);
}

//==============================================================================
void MainPlugWindow::showMatrixPopup (juce::Rectangle<int> anchor, int parameterIndex)
{
    auto* parameters = processor.getSlotParameters (-1);
    auto* routes = processor.getRouteList (-1);

    // Without the slot prefix: slot 1's "s1 Grain rate" is titled "Grain rate".
    const auto title = parameters->getName (parameterIndex).fromFirstOccurrenceOf (" ", false, false);

    matrixPopup.setTitle (title, parameterIndex);
    // A missing route list shows as an empty popup.
    matrixPopup.setRoutes (routes != nullptr ? routes->getRoutesOfTarget (parameterIndex) : std::vector<ModRoute>());
    // Both rectangles are in the window's coordinates, which is why openMatrixPopupFor in the
    // waveform's controller converts its anchor first.
    matrixPopup.placeNear (anchor, getLocalBounds());
    matrixPopup.toFront (false);
    matrixPopup.setVisible (true);
}

bool MainPlugWindow::isMatrixPopupVisible() const
{
    return matrixPopup.isVisible();
}

void MainPlugWindow::showModulationRanges (int sourceId)
{
    auto* routes = processor.getRouteList (-1);
    const auto& parameters = *processor.getSlotParameters (-1);

    // A slot change brings another list, so the knobs and the filter get theirs before the
    // refreshes below.
    mainKnobs.setRouteList (routes);
    filter.setRouteList (routes);
    waveform.getXyControls().setModulationRanges (routes, sourceId);
    slotTabs.getModMatrixTab().setRoutes (routes != nullptr ? routes->getAllRoutes() : std::vector<ModRoute>());
    filter.refreshModulation (sourceId, parameters);
    mainKnobs.setModeAndRefresh (sourceId, parameters);
}

void MainPlugWindow::showPageModulationRanges()
{
    // The page of the modulation view decides which source's ranges are drawn.
    showModulationRanges (ModulationView::sourceOfPage (slotTabs.getModulationView().getPage()));
}

void MainPlugWindow::refreshRoute (const ModRoute& route)
{
    // A route without a valid target has no parameter to copy, and the lookup below needs one.
    if (! route.hasTargetInRange())
        return;

    const auto target = processor.getSlotParameters (-1)->getParameterCopy (route.target);

    mainKnobs.refreshRouteRange (route, target);

    // Only the panels that show the target follow: 6 and 7 belong to the filter, 0 and 1 to the
    // waveform's crosshair, while the knobs are handed each valid route.
    if (route.target == 6 || route.target == 7)
        filter.refreshRoute (route, target);

    if (route.target == 0 || route.target == 1)
        waveform.getXyControls().refreshRouteRange (route);
}

void MainPlugWindow::setFileNameLabel (const juce::String& text, juce::Colour colour)
{
    waveform.getLoadControls().setFileName (text, colour);
}

void MainPlugWindow::showStatusMessage (const juce::String& text, juce::Colour colour)
{
    setFileNameLabel (text, colour);
}

//==============================================================================
void MainPlugWindow::changeListenerCallback (juce::ChangeBroadcaster*)
{
    refreshFromModel();
}

void MainPlugWindow::refreshFromModel()
{
    // Read once and used throughout, so that the panels describe the same slot.
    const auto slot = processor.getCurrentSlot();
    const auto& parameters = *processor.getSlotParameters (slot);
    const auto& settings = *processor.soundSettingsList.get (slot);
    const auto& globals = processor.globalSettings;

    presetSelector.getDropdown().selectPresetByPath (processor.presetManager.getPresetPath());

    waveform.setAudioFile (processor.getSampleFilePath (slot), processor.sampleTable.shareBuffer (slot));
    waveform.setZoomRange (settings.getZoomStart(), settings.getZoomEnd(), true);
    waveform.getPositionLocks().setMarkers (parameters.getParameterCopy (0).getQuanta());
    waveform.getGrainAnimator().setMaxShown (globals.getMaxGrainsDisplayed());
    waveform.getGrainAnimator().setMaxSize (globals.getGrainSize());
    waveform.setWaveColours (globals.getColour (0), globals.getColour (1), globals.getColour (2));

    mainKnobs.refreshFromModel (settings, parameters);
    filter.setFilterType (settings.getFilterType());
    triggerOptions.refresh (settings);

    slotList.setRowNames();
    slotList.selectRow (slot);

    slotTabs.getKeyMapTab().getKeyMapSetup().refreshFromSound (settings);
    slotTabs.getKeyMapTab().getPitchSetup().refreshFromSound (settings);
    slotTabs.getPositionTab().getPosLockSetup().refreshFromSlot (slot, parameters.getParameterCopy (0).quantized);

    setupPage.refreshFromSettings (globals);
    setupPage.getVoiceOptions().setValues (processor.synth.getNumVoices(), processor.getMaxGrainsPerVoice());
    setupPage.getPresetOptions().setEmbeddedAudioState (processor.presetManager.getHadEmbeddedAudio());

    showPageModulationRanges();

    // An open popup follows a load or a slot change: it shows the routes as they now are.
    if (matrixPopup.isVisible())
    {
        auto* routes = processor.getRouteList (slot);
        const auto current = routes != nullptr ? routes->getRoutesOfTarget (matrixPopup.getParameterIndex())
                                               : std::vector<ModRoute>();

        // Compared first, so that a change message that leaves these routes alone does not reset
        // the popup's contents.
        if (current != matrixPopup.getRoutes())
            matrixPopup.setRoutes (current);
    }
}

//==============================================================================
void MainPlugWindow::timerCallback()
{
    drainQueues();

    // A preview that played to the end of its sample turns its button off.
    auto& playButton = waveform.getLoadControls().getPlayButton();
    const auto previewPlays = processor.isPreviewPlaying();

    // The state comes from the processor, so listeners are not told; the button's click handler
    // would hand it straight back to setPreviewPlaying.
    if (playButton.getToggleState() != previewPlays)
        playButton.setToggleState (previewPlays, juce::dontSendNotification);
}

void MainPlugWindow::drainQueues()
{
    // Each queue has its own share of the tick, so a flood of grains does not use up the room of
    // the parameter displays.
    drain (engineEvents->grainEvents, [this] (const GrainEvent& event) { addGrainEvent (event); });

    drain (engineEvents->stepPositions, [this] (const StepPosition& position)
    {
        showPlayingStep (position.slot, position.sequencer, position.step);
    });

    drain (engineEvents->controllerNumbers, [this] (const ControllerNumber& controller)
    {
        slotTabs.getModulationView().getMidiMacroView().setLearnedCc (controller.number);
    });

    drain (displayQueues->parameterDisplays, [this] (const ParameterDisplay& record) { applyParameterDisplay (record); });

    drain (displayQueues->stepLists, [this] (const StepListAddress& address)
    {
        // The record carries only an address; the steps are read from the slot's parameters at
        // this moment, so several records for one slot all show its present list.
        if (address.slotParameters != nullptr)
            sequenceStepsChanged (*address.slotParameters);
    });
}

void MainPlugWindow::addGrainEvent (const GrainEvent& event)
{
    // The slot may have changed since the event was queued; an event of a slot not shown is
    // dropped.
    if (event.slot == processor.getCurrentSlot())
        waveform.getGrainAnimator().addGrain (event);
}

void MainPlugWindow::showPlayingStep (int slot, int sequencer, int step)
{
    auto& modulation = slotTabs.getModulationView();

    // The sequencers' pages start at 8: sequencer 1 is drawn only while page 9 is shown.
    if (slot == processor.getCurrentSlot() && sequencer + 8 == modulation.getPage())
        modulation.setPlayingStep (sequencer, step);
}

void MainPlugWindow::sequenceStepsChanged (const SlotParameters& slotParameters)
{
    // Another slot's steps must not be drawn on the one shown.
    if (slotParameters.getSlot() == processor.getCurrentSlot())
        slotTabs.getModulationView().setSequenceSteps (slotParameters.getStepLists());
}

void MainPlugWindow::applyParameterDisplay (const ParameterDisplay& record)
{
    const int parameter = record.parameter;

    // Checked before the switch, whose default case would pass any number on.
    if (! SlotParameters::isValidNumber (parameter))
        return;

    // Gain moves the row of any slot; everything else belongs to the slot shown.
    if (parameter == gainParameter)
    {
        // The row is picked by the record's slot, so a number outside the slots is ignored.
        if (juce::isPositiveAndBelow ((int) record.slot, processor.numSlots))
            slotList.setRowValue (record.slot, record.normalised);

        return;
    }

    // Records of a slot not shown can be dropped, since refreshFromModel reads that slot's values
    // from the model itself.
    if ((int) record.slot != processor.getCurrentSlot())
        return;

    const auto& parameters = *processor.getSlotParameters (record.slot);
    auto& modulation = slotTabs.getModulationView();

    // A number goes to the panels that display it; 15 to 18 belong to a knob as well as to the
    // modulation view, so both are updated.
    switch (parameter)
    {
        case 0:     waveform.getXyControls().setXValue (record.normalised); break;
        case 1:     waveform.getXyControls().setYValue (record.normalised); break;

        case 6: case 7: case 8:
            filter.setParameterValue (record);
            break;

        case 10: case 11: case 12:
            slotTabs.getPositionTab().getPitchLengthLink().setParameterValue (record);
            break;

        case 15: case 16: case 17: case 18:
            mainKnobs.refreshKnob (parameters, parameter, false);
            modulation.parameterChanged (record);
            break;

        case 2: case 3: case 4: case 5: case 9: case 13:
            mainKnobs.refreshKnob (parameters, parameter, false);
            break;

        // What no case above names is offered to both the modulation and the looper view; 83 also
        // moves the loop marker on the waveform.
        default:
            modulation.parameterChanged (record);
            slotTabs.getPositionTab().getLooperView().setParameterValue (record);

            if (parameter == 83)
                waveform.setLoopMarker (record.normalised);

            break;
    }
}
