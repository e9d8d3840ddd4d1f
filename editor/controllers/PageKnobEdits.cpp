#include "controllers/PageKnobEdits.h"

#include "controllers/ParameterEdits.h"
#include "host/HostInterface.h"

#include "Knob_M.h"

#include <algorithm>

namespace
{
    const juce::String numberCharacters ("0123456789.,-");

    /** Whether the parameter reads the text as a value: a named parameter reads a name (or a
        plain number), any other a leading number. What it reads as nothing is no value.
    */
    bool readsAsValue (const Parameter& parameter, const juce::String& text)
    {
        if (parameter.hasActiveQuanta() && ! parameter.quantaNames.empty() && ! text.containsOnly (numberCharacters))
            return std::find (parameter.quantaNames.begin(), parameter.quantaNames.end(), text) != parameter.quantaNames.end();

        return text.initialSectionContainingOnly (numberCharacters).containsAnyOf ("0123456789");
    }
}

int parameterOfKnobChild (const juce::Component& sliderOrLabel)
{
    const auto* knob = dynamic_cast<const Knob_M*> (sliderOrLabel.getParentComponent());

    if (knob == nullptr || ! SlotParameters::isValidNumber (knob->getParameterIndex()))
        return -1;

    return knob->getParameterIndex();
}

void editParameterFromText (HostInterface& processor, int parameter, int hostIndex, const juce::String& text)
{
    auto* parameters = processor.getSlotParameters (-1);

    if (parameters == nullptr || ! SlotParameters::isValidNumber (parameter))
        return;

    const auto typed = text.trim();

    if (! readsAsValue (parameters->getParameterCopy (parameter), typed))
    {
        parameters->postDisplay (parameter);
        return;
    }

    parameters->setValueFromText (parameter, typed);
    editParameterOnce (processor, hostIndex, (float) parameters->getNormalisedValue (parameter));
}
