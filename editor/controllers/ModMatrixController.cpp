/*
 * Applies the edits made in a route row to the route list of the current slot. Each callback finds
 * the row as the widget's parent, takes source and target from it and changes that route through
 * the list. Change messages go out after a bipolar change, a removal and the end of a slider drag,
 * but not for each value a slider passes through.
 */
#include "controllers/ModMatrixController.h"

#include "host/HostInterface.h"
#include "matrix/MatrixModItem.h"
#include "matrix/ModMatrixViewport.h"
#include "modulation/RouteList.h"
#include "window/MainPlugWindow.h"

namespace
{
    // Looks at the direct parent only, so a widget nested deeper in a row would not be found. Null
    // makes the callers do nothing.
    MatrixModItem* rowOf (juce::Component* widget)
    {
        return widget != nullptr ? dynamic_cast<MatrixModItem*> (widget->getParentComponent()) : nullptr;
    }
}

ModMatrixController::ModMatrixController (HostInterface& owner)
    : EditorController (owner)
{
}

void ModMatrixController::comboBoxChanged (juce::ComboBox* box)
{
    auto* row = rowOf (box);
    auto* routes = processor.getRouteList (-1);
    // JUCE reports id 0 when nothing is selected, so 0 is not stored as a via.
    const auto via = box->getSelectedId();

    if (row == nullptr || routes == nullptr || via == 0)
        return;

    routes->setVia (via, row->getSource(), row->getTarget());

    // The slider changes between one and two values: it shows the route's own values.
    if (auto route = routes->findRoute (row->getSource(), row->getTarget()))
        row->showRoute (*route);
}

void ModMatrixController::buttonClicked (juce::Button* button)
{
    auto* row = rowOf (button);
    auto* routes = processor.getRouteList (-1);

    if (row == nullptr || routes == nullptr)
        return;

    // Name, state, source and target are read before any edit, because the "deleteMod" branch can
    // destroy both the row and the button.
    const auto name = button->getName();
    const auto state = button->getToggleState();
    const auto source = row->getSource();
    const auto target = row->getTarget();

    if (name == "modBypass")
    {
        routes->setBypassed (state, source, target);
    }
    else if (name == "lock")
    {
        // The button named "lock" carries the route's quantised flag.
        routes->setQuantised (state, source, target);
    }
    else if (name == "bipolar")
    {
        routes->setBipolar (state, source, target);
        processor.sendChangeMessage();
    }
    else if (name == "deleteMod")
    {
        routes->removeRoute (source, target);
        processor.sendChangeMessage();

        // Deletes the row and the button being clicked: nothing of either is touched after.
        if (dynamic_cast<ModViewportComp*> (row->getParentComponent()) != nullptr)
            if (auto* list = row->findParentComponentOfClass<ModMatrixViewport>())
                list->removeRouteRow (source, target);
    }
}

void ModMatrixController::sliderValueChanged (juce::Slider* slider)
{
    auto* row = rowOf (slider);
    auto* routes = processor.getRouteList (-1);

    if (row == nullptr || routes == nullptr)
        return;

    const auto name = slider->getName();

    if (name == "Intensity")
    {
        editIntensity (*slider, *row);
    }
    else if (name == "zoomBox")
    {
        // Stored also when typed outside a drag, so the row shows it when it is built again.
        const juce::ScopedLock sl (routes->getLock());
        // setZoom names no route and works on the selected one, so selecting, setting and clearing
        // must stay together under the lock.
        routes->selectRoute (row->getSource(), row->getTarget());
        routes->setZoom ((float) MatrixModItem::limitZoom (slider->getValue()));
        routes->clearSelection();
    }
}

// Writes the slider's value or values to the row's route, then has the window refresh that route
// from a copy.
void ModMatrixController::editIntensity (juce::Slider& slider, const MatrixModItem& row)
{
    auto* routes = processor.getRouteList (-1);
    std::optional<ModRoute> edited;

    {
        // One lock around the lookup and both values: a voice copies both ends or neither.
        const juce::ScopedLock sl (routes->getLock());
        routes->selectRoute (row.getSource(), row.getTarget());

        if (slider.isTwoValue())
        {
            routes->setIntensityLo ((float) slider.getMinValue());
            routes->setIntensityHi ((float) slider.getMaxValue());
        }
        else
        {
            // With a single value only the high end is written, and the low end keeps what it had.
            routes->setIntensityHi ((float) slider.getValue());
        }

        // Has to be read before the selection is cleared. Being a copy, it can be used once the
        // lock is released, so the window's refresh does not keep other threads waiting for the
        // routes.
        edited = routes->getSelectedRoute();
        routes->clearSelection();
    }

    if (edited.has_value())
        if (auto* window = findWindow())
            window->refreshRoute (*edited);
}

void ModMatrixController::sliderDragEnded (juce::Slider* slider)
{
    if (rowOf (slider) != nullptr)
        processor.sendChangeMessage();
}
