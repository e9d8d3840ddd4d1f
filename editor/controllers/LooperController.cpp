/*
 * Passes the looper view's slider and combo box events to the host as parameter edits. A slider
 * drag is framed by begin and end gesture calls, and the values in between are sent inside that
 * frame.
 */
#include "controllers/LooperController.h"

#include "controllers/ParameterEdits.h"
#include "host/HostInterface.h"
#include "position/LooperView.h"

namespace
{
    constexpr int speedParameter = 82;
    constexpr int amountParameter = 83;
    constexpr int unitParameter = 84;
}

LooperController::LooperController (HostInterface& owner)
    : EditorController (owner)
{
}

int LooperController::parameterOf (const juce::Slider& slider)
{
    // Any name other than "Amount" counts as speed, so a further slider needs a case of its own
    // here or it would edit parameter 82.
    return slider.getName() == "Amount" ? amountParameter : speedParameter;
}

void LooperController::sliderDragStarted (juce::Slider* slider)
{
    processor.beginParameterGesture (hostIndex (parameterOf (*slider)));
}

void LooperController::sliderDragEnded (juce::Slider* slider)
{
    processor.endParameterGesture (hostIndex (parameterOf (*slider)));
}

void LooperController::sliderValueChanged (juce::Slider* slider)
{
    // Inside a drag's gesture, or (a typed value) in one of its own.
    editParameterValueOnce (processor, hostIndex (parameterOf (*slider)), slider->getValue());
}

void LooperController::comboBoxChanged (juce::ComboBox* box)
{
    const auto id = box->getSelectedId();

    // An id that matches no unit leaves the parameter alone.
    for (int unit = 0; unit < LooperView::numUnits; ++unit)
    {
        if (id == LooperView::unitItemId (unit))
        {
            // The unit's index is sent as the value, not the combo box's item id.
            editParameterValueOnce (processor, hostIndex (unitParameter), unit);
            return;
        }
    }
}
