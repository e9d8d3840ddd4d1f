#include "matrix/ModMatrixTab.h"

ModMatrixTab::ModMatrixTab (const SlotParameters& parameters)
    : targetSelect (parameters)
{
    addAndMakeVisible (list);
    addAndMakeVisible (targetSelect);
    targetSelect.addListeners (this);
}

void ModMatrixTab::setRoutes (const std::vector<ModRoute>& routes)
{
    // Every field counts: a row shows the values it was built with, so a route whose
    // intensity or flags changed elsewhere (a preset, another host) needs a new row.
    if (routes == routeCopy)
        return;

    routeCopy = routes;
    rebuildRows();
}

void ModMatrixTab::rebuildRows()
{
    const auto y = list.getViewPositionY();

    list.clearRows();

    if (! shownTargets.isEmpty())
    {
        auto previousTarget = ModRoute::numTargets;

        for (auto& route : routeCopy)
        {
            if (! shownTargets.contains (route.target))
                continue;

            if (route.target != previousTarget)
                list.addRow (std::make_unique<TargetHeader> (targetSelect.getTargetName (route.target)));

            list.addRouteRow (route);
            previousTarget = route.target;
        }
    }

    list.setViewPosition (0, y);
}

void ModMatrixTab::setListeners (juce::Slider::Listener* sliderListener, juce::Button::Listener* buttonListener,
                                 juce::ComboBox::Listener* comboListener)
{
    list.setListeners (sliderListener, buttonListener, comboListener);
}

void ModMatrixTab::buttonClicked (juce::Button*)
{
    shownTargets = targetSelect.getSelectedTargets();
    rebuildRows();
}

void ModMatrixTab::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff303030));
}

void ModMatrixTab::resized()
{
    auto area = getLocalBounds();
    targetSelect.setBounds (area.removeFromLeft (juce::roundToInt (getWidth() * 0.3)).reduced (6));
    list.setBounds (area);
}
