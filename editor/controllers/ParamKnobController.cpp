/*
 * Connects a knob's slider, value label and drop events to the host and the route list. Every
 * handler gets its parameter number from the knob itself, so one controller serves the whole row.
 * A drag opens a gesture that its end, or the editor's closing, ends. A drop and a right-click
 * both lead to the matrix popup, the drop after trying to add its route.
 */
#include "controllers/ParamKnobController.h"

#include "host/HostInterface.h"
#include "modulation/RouteList.h"
#include "window/MainPlugWindow.h"

#include "Knob_M.h"

namespace
{
    // Works for the slider and the label alike, since both are direct children of the knob.
    // Anything else gives null.
    Knob_M* knobOf (juce::Component* component)
    {
        return component != nullptr ? dynamic_cast<Knob_M*> (component->getParentComponent()) : nullptr;
    }
}

ParamKnobController::ParamKnobController (HostInterface& owner)
    : EditorController (owner)
{
}

// Builds a route that covers 0 to 0.2, is not bipolar, has no via source and is active at once, as
// bypassed is false.
ModRoute ParamKnobController::newRoute (int source, int target)
{
    ModRoute route;
    route.IntensityHi = 0.2f;
    route.bipolar = false;
    route.modulator = source;
    route.via = ModSourceId::none;
    route.target = target;
    route.IntensityLo = 0.0f;
    route.zoom = 1.0f;
    route.quantised = true;
    route.bypassed = false;
    return route;
}

//==============================================================================
void ParamKnobController::sliderDragStarted (juce::Slider* slider)
{
    if (auto* knob = knobOf (slider))
    {
        drag.startPress();
        drag.begin (hostIndex (knob->getParameterIndex()));
    }
}

void ParamKnobController::sliderDragEnded (juce::Slider*)
{
    // Ends what the press opened without looking up the knob, so the gesture closes whichever
    // slider reports the end.
    drag.endAll();
}

void ParamKnobController::sliderValueChanged (juce::Slider* slider)
{
    if (auto* knob = knobOf (slider))
        editParameterOnce (processor, hostIndex (knob->getParameterIndex()), (float) slider->getValue());
}

void ParamKnobController::labelTextChanged (juce::Label* label)
{
    auto* knob = knobOf (label);

    if (knob == nullptr)
        return;

    const auto parameter = knob->getParameterIndex();

    // Text with no value in it changes nothing: the knob shows the model's text again.
    if (! editParameterFromText (processor, hostIndex (parameter), label->getText()))
        if (auto* parameters = processor.getSlotParameters (-1))
            knob->setValueText (parameters->getValueText (parameter));
}

void ParamKnobController::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* knob = dynamic_cast<Knob_M*> (source);
    auto* routes = processor.getRouteList (-1);

    if (knob == nullptr || routes == nullptr)
        return;

    // The knob is the broadcaster: it keeps the dropped source until this callback asks for it,
    // and its own parameter is the route's target.
    const auto parameter = knob->getParameterIndex();

    // A source dropped twice makes one route, but opens the popup both times.
    if (routes->addRoute (newRoute (knob->getDroppedSource(), parameter)))
        if (auto* window = findWindow())
            window->showPageModulationRanges();

    openMatrixPopup (*knob, parameter);
}

// Waits for the release, since only then is it known whether the press became a drag. The right
// button opens the popup. A double-click, or a click with Ctrl or Alt held, sets the default,
// which is sent as a plain value and not a normalised one. A single click without those keys does
// nothing.
void ParamKnobController::mouseUp (const juce::MouseEvent& e)
{
    auto* knob = knobOf (e.eventComponent);

    // The knob's other children, such as its value label, have the same parent, so the slider
    // itself is checked for. Otherwise a double-click on the label would reset the value.
    if (knob == nullptr || e.eventComponent != &knob->getSlider())
        return;

    const auto parameter = knob->getParameterIndex();

    // JUCE still reports the released button in the modifiers of a mouse-up, so the test works
    // here.
    if (e.mods.isRightButtonDown())
    {
        openMatrixPopup (*knob, parameter);
        return;
    }

    // A press that moved was a drag (with Ctrl or Alt held, the framework's fine adjustment):
    // it keeps what it reached. Only a click resets.
    if (e.mouseWasDraggedSinceMouseDown())
        return;

    // Ctrl-click as well as Alt-click, since window managers often take Alt-clicks.
    if (e.mods.isAltDown() || e.mods.isCtrlDown() || e.getNumberOfClicks() > 1)
        if (auto* parameters = processor.getSlotParameters (-1))
            editParameterValueOnce (processor, hostIndex (parameter), parameters->getParameterCopy (parameter).defaultValue);
}

void ParamKnobController::openMatrixPopup (juce::Component& knob, int parameterIndex)
{
    // A component's bounds are relative to its parent, so the conversion starts from the parent.
    // Starting from the knob would add its position twice.
    if (auto* window = findWindow())
        window->showMatrixPopup (window->getLocalArea (knob.getParentComponent(), knob.getBounds()), parameterIndex);
}

void ParamKnobController::editorClosed()
{
    // Closes a gesture still open when the editor goes away during a drag.
    drag.endAll();
}
