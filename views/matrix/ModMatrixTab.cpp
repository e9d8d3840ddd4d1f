/*
 * Keeps a copy of the slot's routes and lists those whose target passes the filter, under target
 * headers. New routes arrive through setRoutes and a new filter through buttonClicked; both end in
 * rebuildRows, which reads only the copy and the shown targets.
 */
#include "matrix/ModMatrixTab.h"

ModMatrixTab::ModMatrixTab (const SlotParameters& parameters)
    : targetSelect (parameters)
{
    addAndMakeVisible (list);
    addAndMakeVisible (targetSelect);
    targetSelect.addListeners (this);
}

bool ModMatrixTab::routesDiffer (const std::vector<ModRoute>& a, const std::vector<ModRoute>& b)
{
    if (a.size() != b.size())
        return true;

    for (size_t i = 0; i < a.size(); ++i)
        if (! a[i].isSameRoute (b[i].modulator, b[i].target))
            return true;

    return false;
}

void ModMatrixTab::setRoutes (const std::vector<ModRoute>& routes)
{
    if (routes == routeCopy)
        return;

    // Compared before the copy is overwritten, otherwise the lists would always match and no row
    // would be rebuilt.
    const auto rebuild = routesDiffer (routes, routeCopy);
    routeCopy = routes;

    // The same routes with other values (an edit, a load of the same routes) keep their
    // rows, with hover and keyboard focus; only other routes need new rows.
    if (rebuild)
        rebuildRows();
    else
        list.showRouteValues (routeCopy);
}

void ModMatrixTab::rebuildRows()
{
    // Read before the rows go, because emptying the list shrinks the content and loses the scroll
    // position.
    const auto y = list.getViewPositionY();

    list.clearRows();

    if (! shownTargets.isEmpty())
    {
        auto previousTarget = ModRoute::numTargets;

        for (auto& route : routeCopy)
        {
            if (! shownTargets.contains (route.target))
                continue;

            // A header starts each run of equal targets, so grouping relies on the order of the
            // routes: targets 0, 0, 3 give two headers, 0, 3, 0 give three. Filtered routes do not
            // break a run.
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
    // Whichever button was clicked, the whole selection is read again.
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
