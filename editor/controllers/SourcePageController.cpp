/*
 * Turns the knob events of a two-source page into host parameter edits. learnPage, open to
 * subclasses, sets the page; from then on a knob event maps its knob to a first-source number,
 * shifts it with row and passes the host index on.
 */
#include "controllers/SourcePageController.h"

#include "controllers/PageKnobEdits.h"
#include "controllers/ParameterEdits.h"
#include "host/HostInterface.h"

SourcePageController::SourcePageController (HostInterface& owner, int first,
                                            const juce::String& firstName, const juce::String& secondName)
    : EditorController (owner),
      firstPage (first),
      firstHandleName (firstName),
      secondHandleName (secondName),
      page (first)
{
}

// A button with neither name leaves the page unchanged and gives false.
bool SourcePageController::learnPage (const juce::Button& button)
{
    const auto name = button.getName();

    if (name == firstHandleName)
        page = firstPage;
    else if (name == secondHandleName)
        page = firstPage + 1;
    else
        return false;

    return true;
}

// With the second source shown, parameter 20 becomes 26; with the first it stays 20.
int SourcePageController::row (int parameter) const noexcept
{
    return page == firstPage ? parameter : parameter + secondSourceOffset;
}

void SourcePageController::sliderDragStarted (juce::Slider* slider)
{
    // A negative number means that the slider stands for no parameter, so no gesture begins.
    const auto parameter = parameterOfKnobChild (*slider);

    if (parameter >= 0)
        processor.beginParameterGesture (hostIndex (row (parameter)));
}

void SourcePageController::sliderValueChanged (juce::Slider* slider)
{
    const auto parameter = parameterOfKnobChild (*slider);

    // Inside a drag this only sets; a move of its own (the wheel) is a gesture of its own.
    if (parameter >= 0)
        editParameterOnce (processor, hostIndex (row (parameter)), (float) slider->getValue());
}

void SourcePageController::sliderDragEnded (juce::Slider* slider)
{
    const auto parameter = parameterOfKnobChild (*slider);

    if (parameter >= 0)
        processor.endParameterGesture (hostIndex (row (parameter)));
}

void SourcePageController::labelTextChanged (juce::Label* label)
{
    const auto parameter = parameterOfKnobChild (*label);

    if (parameter >= 0)
        editParameterFromText (processor, row (parameter), hostIndex (row (parameter)), label->getText());
}
