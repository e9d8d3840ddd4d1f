/*
 * Routes slider moves and graph drags to host parameters for whichever envelope page is on show.
 * Page handle clicks set the page, which decides whether this controller acts and how far its
 * parameter numbers are shifted. On the graph, mouseDown picks a corner and opens the gesture,
 * mouseDrag turns the position into a time or level, and mouseUp closes the gesture. Sliders
 * follow the same begin, change and end sequence through their own callbacks.
 */
#include "controllers/EnvelopeController.h"

#include "host/HostInterface.h"
#include "modulators/AmpEnvView.h"

namespace
{
    // The position in this list is the page number that servesPage() and parameterOffset()
    // receive, so the order matters.
    const char* const pageHandleNames[] = { "Grain Env", "Voice Env", "Env 1", "Env 2" };
}

EnvelopeController::EnvelopeController (HostInterface& owner, Layout layoutToUse)
    : EditorController (owner),
      layout (std::move (layoutToUse)),
      press (owner)
{
}

void EnvelopeController::buttonClicked (juce::Button* button)
{
    // A button with any other name leaves the page as it was.
    for (int p = 0; p < (int) std::size (pageHandleNames); ++p)
        if (button->getName() == pageHandleNames[p])
            page = p;
}

int EnvelopeController::pageHostIndex (int parameter) const
{
    // Applies the page offset first, then the slot's. For Env 2 (page 3) the voice attack 19
    // becomes 19 + 10 = 29 within the slot.
    return hostIndex (parameter + parameterOffset (page));
}

int EnvelopeController::parameterOfSlider (const juce::Slider& slider) const
{
    for (auto& [name, parameter] : layout.sliders)
        if (slider.getName() == name)
            return parameter;

    // No parameter is negative, so callers take this as a slider that is not part of the envelope.
    return -1;
}

int EnvelopeController::parameterOfPart (int part) const noexcept
{
    switch (part)
    {
        case AmpEnvView::attackCorner:  return layout.attack;
        case AmpEnvView::decayCorner:   return layout.middle;
        case AmpEnvView::sustainPoint:  return layout.sustainLevel;
        case AmpEnvView::releaseCorner: return layout.release;
        default:                        return -1;
    }
}

// Reverses parameterOfPart() by trying each part. Velocity has no corner and gives noPart. Callers
// must rule out -1 first, as it would match a part the layout lacks.
int EnvelopeController::partOfParameter (int parameter) const noexcept
{
    for (auto part : { AmpEnvView::attackCorner, AmpEnvView::decayCorner, AmpEnvView::sustainPoint, AmpEnvView::releaseCorner })
        if (parameterOfPart (part) == parameter)
            return part;

    return AmpEnvView::noPart;
}

//==============================================================================
void EnvelopeController::sliderDragStarted (juce::Slider* slider)
{
    const auto parameter = parameterOfSlider (*slider);

    if (! servesPage (page) || parameter < 0)
        return;

    if (auto* view = slider->findParentComponentOfClass<AmpEnvView>())
    {
        // The corner of the slider lights up, and the scale stays put while it moves.
        if (const auto part = partOfParameter (parameter); part != AmpEnvView::noPart)
            view->setHoverPart (part);

        view->stopReadoutTimer();
    }

    processor.beginParameterGesture (pageHostIndex (parameter));
}

void EnvelopeController::sliderValueChanged (juce::Slider* slider)
{
    const auto parameter = parameterOfSlider (*slider);

    if (servesPage (page) && parameter >= 0)
        editParameterOnce (processor, pageHostIndex (parameter), (float) slider->getValue());
}

void EnvelopeController::sliderDragEnded (juce::Slider* slider)
{
    const auto parameter = parameterOfSlider (*slider);

    if (servesPage (page) && parameter >= 0)
        processor.endParameterGesture (pageHostIndex (parameter));
}

//==============================================================================
void EnvelopeController::mouseDown (const juce::MouseEvent& e)
{
    press.startPress();
    // Cleared before any early return, so that a press on no corner leaves mouseDrag() nothing to
    // move.
    picked = 0;

    auto* view = dynamic_cast<AmpEnvView*> (e.eventComponent);

    if (view == nullptr || ! servesPage (page))
        return;

    pickedPart = view->pickPartAt (e.position);
    const auto parameter = parameterOfPart (pickedPart);

    if (parameter < 0)
        return;

    // Stored without the page offset, which is added again at each use.
    picked = parameter;
    press.begin (pageHostIndex (picked));
}

double EnvelopeController::draggedValue (const AmpEnvView& view, juce::Point<int> position) const
{
    const auto graph = view.getGraphBounds();
    const auto gx = (double) graph.getX(), gw = (double) graph.getWidth();
    const auto total = (double) view.getShownTotal();

    // The level runs from 1 at the top to 0 at the bottom: in a graph 200 high, 50 pixels below
    // the top gives 1 - 50 / 200 = 0.75.
    if (pickedPart == AmpEnvView::sustainPoint)
        return 1.0 - juce::jlimit (0.0, 1.0, (position.y - graph.getY()) / juce::jmax (1.0, (double) graph.getHeight()));

    if (gw <= 0.0)
        return 0.0;

    // Each time is measured from the corner before it: attack from the left edge, middle from the
    // attack corner, release from the decay corner. With the attack corner at x = 110, a graph 400
    // wide and a shown total of 8, dragging the decay corner to x = 160 gives 50 / 400 * 8 = 1.
    const auto cornerA = (double) juce::roundToInt ((float) gx + view.widthOf (view.getAttackTime()));
    const auto cornerD = (double) juce::roundToInt ((float) cornerA + view.widthOf (view.getDecayTime()));
    const auto from = pickedPart == AmpEnvView::attackCorner ? gx
                    : (pickedPart == AmpEnvView::decayCorner ? cornerA : cornerD);

    return juce::jmax (0.0, (position.x - from) / gw * total);
}

void EnvelopeController::mouseDrag (const juce::MouseEvent& e)
{
    auto* view = dynamic_cast<AmpEnvView*> (e.eventComponent);

    if (picked == 0 || view == nullptr)
        return;

    // The range is looked up by the number within the slot, while the host call below needs the
    // index across all slots.
    const auto parameter = picked + parameterOffset (page);
    const auto range = processor.getSlotParameters (-1)->getParameterCopy (parameter);
    const auto value = juce::jlimit (range.minimum, range.maximum, draggedValue (*view, e.getPosition()));

    processor.setParameterValueNotifyingHost (pageHostIndex (picked), value);
}

void EnvelopeController::mouseUp (const juce::MouseEvent&)
{
    press.endAll();
    picked = 0;
}
