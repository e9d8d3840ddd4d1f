/*
 * Handles the random page's button clicks. learnPage sees each button first; a click it does not
 * take is matched by the button's text to one of two switch parameters, stored as 1 or 0.
 */
#include "controllers/RndViewController.h"

#include "host/HostInterface.h"

namespace
{
    constexpr int impulse = 48, multipleValues = 49;
}

RndViewController::RndViewController (HostInterface& owner)
    : SourcePageController (owner, rnd1Page, "Rnd 1", "Rnd 2")
{
}

void RndViewController::buttonClicked (juce::Button* button)
{
    if (learnPage (*button))
        return;

    auto* parameters = processor.getSlotParameters (-1);
    const auto text = button->getButtonText();
    const auto parameter = text == "Impulse" ? impulse : (text == "Don't repeat" ? multipleValues : -1);

    if (parameters != nullptr && parameter >= 0)
        parameters->setPlainValue (row (parameter), button->getToggleState() ? 1.0 : 0.0, true);
}
