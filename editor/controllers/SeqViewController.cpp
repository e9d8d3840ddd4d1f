/*
 * Writes edits on the sequencer page into the current slot, with the page member deciding which of
 * four sequencers they reach. A click on a page handle changes only that member, and later edits
 * pick it up through sequencer() and row(). Controls are told apart by name, and those for steps,
 * length and time must sit directly in a SeqView.
 */
#include "controllers/SeqViewController.h"

#include "host/HostInterface.h"
#include "modulators/SeqView.h"

namespace
{
    // These are the first sequencer's numbers; row() adds 5 for each further one, so length is 58
    // + 10 = 68 for the third.
    constexpr int length = 58, stepByGrain = 59, tempoSync = 60, grainsPerStep = 61, timePerStep = 62;
    constexpr int unitGrains = 1, unitSeconds = 2, unitBeats = 3;

    // The order matters, as the index becomes the page: "3 Seq" has index 2 and gives page 10.
    const char* const pageHandleNames[] = { "1 Seq", "2 Seq", "3 Seq", "4 Seq" };
}

SeqViewController::SeqViewController (HostInterface& owner)
    : EditorController (owner)
{
}

void SeqViewController::buttonClicked (juce::Button* button)
{
    const auto name = button->getName();

    for (int s = 0; s < (int) std::size (pageHandleNames); ++s)
    {
        if (name == pageHandleNames[s])
        {
            page = seq1Page + s;
            return;
        }
    }

    const auto step = SeqView::stepOfName (name);
    auto* view = dynamic_cast<SeqView*> (button->getParentComponent());
    auto* parameters = processor.getSlotParameters (-1);

    if (step < 0 || view == nullptr || parameters == nullptr)
        return;

    parameters->setStepIsRndRange (sequencer(), step, button->getToggleState());
    // The step is read back from the parameters, so the view shows what was stored.
    view->setStep (step, parameters->getStep (sequencer(), step));
}

void SeqViewController::sliderValueChanged (juce::Slider* slider)
{
    auto* view = dynamic_cast<SeqView*> (slider->getParentComponent());
    auto* parameters = processor.getSlotParameters (-1);

    if (view == nullptr || parameters == nullptr)
        return;

    const auto name = slider->getName();

    if (name == "numStepsBox" || name == "stepTimeBox")
    {
        // The step time box serves two parameters; the unit the view shows picks the one written.
        const auto parameter = name == "numStepsBox" ? length : (view->isUnitGrains() ? grainsPerStep : timePerStep);
        parameters->setPlainValue (row (parameter), slider->getValue(), true);
        return;
    }

    const auto step = SeqView::stepOfName (name);

    if (step >= 0 && dynamic_cast<SeqSlider*> (slider) != nullptr)
        parameters->setStep (sequencer(), step, SeqView::stepOfSlider (*slider));
}

void SeqViewController::comboBoxChanged (juce::ComboBox* combo)
{
    auto* parameters = processor.getSlotParameters (-1);
    const auto id = combo->getSelectedId();

    if (parameters == nullptr || (id != unitGrains && id != unitSeconds && id != unitBeats))
        return;

    // The display records come back in this order, so the page ends on the unit chosen.
    parameters->setPlainValue (row (stepByGrain), id == unitGrains ? 1.0 : 0.0, true);
    // Grains store stepByGrain 1 and tempoSync 0, seconds 0 and 0, beats 0 and 1. Seconds and
    // beats share timePerStep.
    parameters->setPlainValue (row (tempoSync), id == unitBeats ? 1.0 : 0.0, true);
    parameters->postDisplay (row (id == unitGrains ? grainsPerStep : timePerStep));
}
