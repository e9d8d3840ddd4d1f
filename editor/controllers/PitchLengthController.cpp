#include "controllers/PitchLengthController.h"

#include "controllers/ParameterEdits.h"
#include "host/HostInterface.h"

namespace
{
    constexpr int pitchParameter = 10;
    constexpr int rateParameter = 11;
    constexpr int stageParameter = 12;

    /** The number a typed text begins with, or nothing when it does not begin with one. */
    std::optional<double> leadingNumber (const juce::String& text)
    {
        const auto trimmed = text.trim();
        const auto number = trimmed.initialSectionContainingOnly ("0123456789.-+");

        if (! number.containsAnyOf ("0123456789"))
            return {};

        return number.getDoubleValue();
    }
}

PitchLengthController::PitchLengthController (HostInterface& owner)
    : EditorController (owner)
{
}

int PitchLengthController::parameterOf (const juce::Component& widget)
{
    return widget.getName().startsWith ("Pitch") ? pitchParameter : rateParameter;
}

void PitchLengthController::sliderDragStarted (juce::Slider* slider)
{
    processor.beginParameterGesture (hostIndex (parameterOf (*slider)));
}

void PitchLengthController::sliderDragEnded (juce::Slider* slider)
{
    processor.endParameterGesture (hostIndex (parameterOf (*slider)));
}

void PitchLengthController::sliderValueChanged (juce::Slider* slider)
{
    editParameterOnce (processor, hostIndex (parameterOf (*slider)), (float) slider->getValue());
}

void PitchLengthController::labelTextChanged (juce::Label* label)
{
    const auto parameter = parameterOf (*label);

    if (auto value = leadingNumber (label->getText()))
        editParameterValueOnce (processor, hostIndex (parameter), *value);
    else if (auto* parameters = processor.getSlotParameters (-1))
        parameters->postDisplayRange (parameter, parameter);   // the label shows the value again
}

void PitchLengthController::mouseUp (const juce::MouseEvent& e)
{
    auto* slider = dynamic_cast<juce::Slider*> (e.eventComponent);

    // Sent also when the knob shows the centre already but the model has not caught up. An
    // Alt-drag is the framework's fine adjustment and keeps what it reached.
    if (slider != nullptr && ! e.mouseWasDraggedSinceMouseDown() && (e.getNumberOfClicks() > 1 || e.mods.isAltDown()))
    {
        editParameterOnce (processor, hostIndex (parameterOf (*slider)), 0.5f);
        slider->setValue (0.5, juce::dontSendNotification);
    }
}

void PitchLengthController::comboBoxChanged (juce::ComboBox* box)
{
    const auto id = box->getSelectedId();

    if (id > 0)
        editParameterValueOnce (processor, hostIndex (stageParameter), id - 1);
}
