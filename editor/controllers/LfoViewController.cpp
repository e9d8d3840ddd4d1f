#include "controllers/LfoViewController.h"

#include "host/HostInterface.h"
#include "modulators/LfoView_M.h"
#include "parameters/TempoSyncLists.h"

namespace
{
    constexpr int waveShape = 34, rate = 35, syncSwitch = 38, randomPhase = 39;
}

LfoViewController::LfoViewController (HostInterface& owner)
    : SourcePageController (owner, lfo1Page, "LFO 1", "LFO 2")
{
}

void LfoViewController::buttonClicked (juce::Button* button)
{
    if (learnPage (*button))
        return;

    auto* parameters = processor.getSlotParameters (-1);

    if (parameters == nullptr)
        return;

    for (int shape = 0; shape < LfoView_M::numShapes; ++shape)
    {
        if (button->getName() == LfoView_M::shapeNames[shape])
        {
            // Shapes are no host parameter: written straight in, the host is not told.
            if (button->getToggleState())
                parameters->setPlainValue (row (waveShape), shape, true);

            return;
        }
    }

    const auto text = button->getButtonText();

    if (text == "LFO Sync")
        setSync (*button);
    else if (text == "Random Phase")
        parameters->setPlainValue (row (randomPhase), button->getToggleState() ? 1.0 : 0.0, false);
}

void LfoViewController::setSync (juce::Button& toggle)
{
    auto& parameters = *processor.getSlotParameters (-1);
    const auto on = toggle.getToggleState();

    if (auto* view = dynamic_cast<LfoView_M*> (toggle.getParentComponent()))
        view->setSync (on);

    // A rate without note values gets them the first time it is synced.
    if (on && parameters.getParameterCopy (row (rate)).quantaNames.empty())
    {
        const auto values = buildTempoSyncValues (1.0 / 64.0, 32.0, true, true, true);
        parameters.setQuanta (row (rate), values, {});
        parameters.changeParameter (row (rate), [&values] (Parameter& p) { p.setQuantaNames (buildTempoSyncNames (values, true)); });
    }

    parameters.setPlainValue (row (syncSwitch), on ? 1.0 : 0.0, false);

    // Synced, the rate snaps to its note values and its knob names them.
    parameters.setQuantized (row (rate), on);
}
