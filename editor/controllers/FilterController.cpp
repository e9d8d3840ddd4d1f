/*
 * Translates mouse, slider and drop events on the filter display into changes of cutoff, resonance
 * and stereo. partOf() first sorts out which part an event came from, as one listener serves the
 * display and its children. mouseDown records the starting values and opens gestures, mouseDrag
 * sends new values, and mouseUp handles right clicks and resets before closing the gestures. The
 * stereo slider's values arrive through the slider callbacks instead. A drop on the display adds a
 * modulation route for the region it landed on.
 */
#include "controllers/FilterController.h"

#include "filter/FilterControl.h"
#include "host/HostInterface.h"
#include "modulation/RouteList.h"
#include "window/MainPlugWindow.h"

namespace
{
    constexpr int cutoffParameter = 6;
    constexpr int resonanceParameter = 7;
    constexpr int stereoParameter = 8;

    bool isReset (const juce::MouseEvent& e)
    {
        // Alt-click is often the window manager's on X11: a double click does the same.
        return e.mods.isAltDown() || e.getNumberOfClicks() > 1;
    }
}

FilterController::FilterController (HostInterface& owner)
    : EditorController (owner)
{
}

// Tests the handle first, then the display itself, then anything inside it. The display can be set
// even when the result is Part::none, so callers must go by the part and not by the pointer.
FilterController::Part FilterController::partOf (const juce::MouseEvent& e, FilterControl*& display) const
{
    auto* component = e.eventComponent;
    display = nullptr;

    if (component == nullptr)
        return Part::none;

    if (dynamic_cast<FilterHandle*> (component) != nullptr)
    {
        display = dynamic_cast<FilterControl*> (component->getParentComponent());
        return display != nullptr ? Part::handle : Part::none;
    }

    if ((display = dynamic_cast<FilterControl*> (component)) != nullptr)
        return Part::display;

    display = component->findParentComponentOfClass<FilterControl>();

    if (display == nullptr)
        return Part::none;

    auto& slider = display->getStereoSlider();
    // The slider's own child components count as the slider too.
    return component == &slider || slider.isParentOf (component) ? Part::stereoSlider : Part::none;
}

// Takes a value in the host's normalised range from 0 to 1, not in the parameter's own units.
void FilterController::send (int parameter, float normalised)
{
    processor.setNormalisedValueNotifyingHost (hostIndex (parameter), normalised);
}

//==============================================================================
void FilterController::mouseDown (const juce::MouseEvent& e)
{
    FilterControl* display = nullptr;
    const auto part = partOf (e, display);

    // The stereo slider is left out because its gestures come from sliderDragStarted() and
    // sliderDragEnded().
    if (part != Part::handle && part != Part::display)
        return;

    gestures.startPress();
    // Events from the handle use the handle's own coordinates, so positions are converted to the
    // display's.
    pressPosition = e.getEventRelativeTo (display).position;

    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    cutoffAtPress = processor.getParameter (hostIndex (cutoffParameter));
    resonanceAtPress = processor.getParameter (hostIndex (resonanceParameter));
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE

    if (part == Part::handle)
    {
        // The handle moves in two directions and edits both parameters, so each needs its gesture.
        gestures.begin (hostIndex (cutoffParameter));
        gestures.begin (hostIndex (resonanceParameter));
        return;
    }

    // A right press changes no value; mouseUp() opens the matrix popup for it.
    if (e.mods.isRightButtonDown())
        return;

    // The curve takes precedence over the resonance area, the same order as in mouseDrag() and
    // mouseUp().
    if (display->wasPressedOnCurve())
        gestures.begin (hostIndex (cutoffParameter));
    else if (display->wasPressedInResonanceArea())
        gestures.begin (hostIndex (resonanceParameter));
}

void FilterController::mouseDrag (const juce::MouseEvent& e)
{
    FilterControl* display = nullptr;
    const auto part = partOf (e, display);

    if (part == Part::handle)
    {
        // The handle sets values from its absolute position: x = 150 in a display 600 wide sends a
        // cutoff of 0.25.
        const auto position = e.getEventRelativeTo (display).position;
        send (cutoffParameter, display->getWidth() > 0 ? position.x / (float) display->getWidth() : 0.0f);
        send (resonanceParameter, display->resonanceAt (position.y));
        return;
    }

    if (part != Part::display || e.mods.isRightButtonDown())
        return;

    // The offset is taken from the press, not from the last event, so rounding does not build up
    // over a drag. From a cutoff of 0.3, moving 120 pixels right in a width of 600 gives 0.3 + 0.5
    // * 120 / 600 = 0.4. Resonance subtracts the offset because y grows downwards, so dragging up
    // raises it.
    const auto offset = (e.getEventRelativeTo (display).position - pressPosition).roundToInt();

    // A drag across the whole width moves the cutoff by half its travel.
    if (display->wasPressedOnCurve() && display->getWidth() > 0)
        send (cutoffParameter, juce::jlimit (0.0f, 1.0f, cutoffAtPress + 0.5f * (float) offset.x / (float) display->getWidth()));
    else if (display->wasPressedInResonanceArea() && display->getHeight() > 0)
        send (resonanceParameter, juce::jlimit (0.0f, 1.0f, resonanceAtPress - (float) offset.y / (float) display->getHeight()));
}

void FilterController::mouseUp (const juce::MouseEvent& e)
{
    FilterControl* display = nullptr;
    const auto part = partOf (e, display);

    if (part == Part::none)
        return;

    if (e.mods.isRightButtonDown())
    {
        // A right click on the handle matches none of these cases and opens nothing.
        if (part == Part::stereoSlider)
            showMatrixPopup (*display, stereoParameter);
        else if (part == Part::display && display->wasPressedOnCurve())
            showMatrixPopup (*display, cutoffParameter);
        else if (part == Part::display && display->wasPressedInResonanceArea())
            showMatrixPopup (*display, resonanceParameter);
    }
    else if (isReset (e))
    {
        resetClickedParameter (part, *display);
    }

    // Runs after a reset or popup as well, so gestures opened in mouseDown() do not stay open.
    gestures.endAll();
}

// The handle resets both of its parameters, while the curve and the resonance area reset just
// their own.
void FilterController::resetClickedParameter (Part part, const FilterControl& display)
{
    if (part == Part::handle)
    {
        // Fully open, no resonance.
        editParameterOnce (processor, hostIndex (cutoffParameter), 1.0f);
        editParameterOnce (processor, hostIndex (resonanceParameter), 0.0f);
    }
    else if (part == Part::stereoSlider)
    {
        // Half of the normalised range puts the stereo parameter at mid-travel.
        editParameterOnce (processor, hostIndex (stereoParameter), 0.5f);
    }
    else if (display.wasPressedOnCurve())
    {
        editParameterOnce (processor, hostIndex (cutoffParameter), 1.0f);
    }
    else if (display.wasPressedInResonanceArea())
    {
        editParameterOnce (processor, hostIndex (resonanceParameter), 0.0f);
    }
}

void FilterController::showMatrixPopup (const FilterControl& display, int parameter)
{
    auto* window = findWindow();

    if (window == nullptr)
        return;

    // The popup is placed by the slider for stereo and by the whole display for the others.
    const auto anchor = parameter == stereoParameter ? display.getStereoSliderBounds() : display.getLocalBounds();
    window->showMatrixPopup (window->getLocalArea (&display, anchor), parameter);
}

//==============================================================================
void FilterController::sliderValueChanged (juce::Slider* slider)
{
    // The slider's value is sent as it is, so the slider must run from 0 to 1. None of the three
    // slider callbacks checks the sender, so attach them to the stereo slider alone.
    send (stereoParameter, (float) slider->getValue());
}

void FilterController::sliderDragStarted (juce::Slider*)
{
    processor.beginParameterGesture (hostIndex (stereoParameter));
}

void FilterController::sliderDragEnded (juce::Slider*)
{
    processor.endParameterGesture (hostIndex (stereoParameter));
}

void FilterController::changeListenerCallback (juce::ChangeBroadcaster* broadcaster)
{
    auto* display = dynamic_cast<FilterControl*> (broadcaster);
    auto* routes = processor.getRouteList (-1);

    if (display == nullptr || routes == nullptr)
        return;

    // What lay under the drop, not what lies under the mouse by the time this message arrives.
    int target = -1;

    // Every region sets a target except none, which returns, so a route is never added with a
    // target of -1.
    switch (display->getDropRegion())
    {
        case FilterControl::onCurve:        target = cutoffParameter; break;
        case FilterControl::resonanceArea:  target = resonanceParameter; break;
        case FilterControl::aboveGraph:     target = stereoParameter; break;
        case FilterControl::none:           return;
    }

    ModRoute route;
    // The display still holds the dropped source when its change message is handled here.
    route.modulator = display->getDroppedSource();
    route.target = target;
    routes->addRoute (route);

    showMatrixPopup (*display, target);
}

void FilterController::editorClosed()
{
    // An editor closed in the middle of a drag may never deliver the mouseUp, so open gestures are
    // ended here.
    gestures.endAll();
}
