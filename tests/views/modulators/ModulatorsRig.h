#pragma once

#include "rig/DesktopWindow.h"
#include "rig/EditorRig.h"

#include "controllers/ControllerSet.h"
#include "modulators/ModulationView.h"

#include <vector>

/** The editor open on the Modulators tab. Its 33 ms drain runs only when a test asks
    (drain()), so a test can look at what the model queued for the editor before it does.
*/
struct ModulatorsRig
{
    // The rig first: the references below are into what it builds.
    EditorRig rig;
    MainPlugWindow& window;
    ModulationView& view;
    ControllerSet& controllers;

    ModulatorsRig()
        : window (rig.openEditor()),
          view (window.getSlotTabs().getModulationView()),
          controllers (*ControllerSet::of (rig.processor()))
    {
        window.stopTimer();
        rig.drain();
    }

    HostInterface& processor() const noexcept       { return rig.processor(); }
    SlotParameters& parameters() const              { return *rig.processor().getSlotParameters (-1); }

    /** The host index of a parameter of the current slot. */
    int hostIndex (int parameter) const             { return rig.processor().getCurrentSlot() * 85 + parameter; }

    /** A click on the handle of a page, as the user makes it, without the drain after it. */
    void clickHandle (int page)
    {
        view.getHandle (page)->triggerClick();
        EditorRig::pumpMessages();
    }

    /** The page on show with the model's values on it. */
    void showPage (int page)
    {
        clickHandle (page);
        drain();
    }

    void drain()                                    { rig.drain(); }

    /** The display records queued for the editor and not yet drained, taken from the queue. */
    std::vector<ParameterDisplay> takeDisplays()
    {
        std::vector<ParameterDisplay> records;
        ParameterDisplay record;

        while (rig.processor().displayQueues.parameterDisplays.pop (record))
            records.push_back (record);

        return records;
    }

    /** Whether the model queued its step lists for the editor (the queue is emptied). */
    bool takeStepLists()
    {
        StepListAddress address;
        auto any = false;

        while (rig.processor().displayQueues.stepLists.pop (address))
            any = true;

        return any;
    }

    /** A record as the model posts it for a parameter of the current slot. */
    ParameterDisplay displayOf (int parameter) const
    {
        const auto copy = parameters().getParameterCopy (parameter);
        ParameterDisplay record;
        record.parameter = parameter;
        record.slot = (juce::uint8) rig.processor().getCurrentSlot();
        record.value = copy.getSnappedValue();
        record.normalised = copy.getValuePosition();
        record.text = copy.getValueText();
        return record;
    }

};
