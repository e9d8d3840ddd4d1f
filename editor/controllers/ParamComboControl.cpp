/*
 * Sorts combo box, button and slider events by widget name or button text and applies them to the
 * pitch, rate, channel swap and swing parameters or to the sound settings. The pitch and rate
 * locks work alike: a list of allowed values becomes the parameter's quanta, and its quantized
 * flag is switched to match. Those edits go straight to the slot's parameters, while swing goes
 * through the host within a drag gesture.
 */
#include "controllers/ParamComboControl.h"

#include "host/HostInterface.h"
#include "mainknobs/MainParamsView.h"
#include "parameters/ScaleTable.h"
#include "parameters/TempoSyncLists.h"
#include "window/MainPlugWindow.h"

namespace
{
    constexpr int rateParameter = 2, pitchParameter = 3, channelSwapParameter = 9, swingParameter = 13;

    // The rate locks to note values from a 64th to four beats.
    constexpr double shortestNoteValue = 0.015625, longestNoteValue = 4.0;

    // The order matters, since an entry's index is the value stored in parameter 9: "Alternate"
    // stores 1 and "Random" stores 2.
    const char* const channelSwapChoices[] = { "Never", "Alternate", "Random" };
}

ParamComboControl::ParamComboControl (HostInterface& owner)
    : EditorController (owner)
{
}

//==============================================================================
void ParamComboControl::comboBoxChanged (juce::ComboBox* combo)
{
    if (combo->getName() == "Pitch")
        lockPitchToScale (combo->getSelectedId());
    else if (combo->getName() == "Duration")
        chooseStage (combo->getText());
}

// Replaces the ratios the pitch may snap to with those of the chosen scale, spread over the
// octaves. An id without ratios empties the list.
void ParamComboControl::lockPitchToScale (int scaleId)
{
    auto* parameters = processor.getSlotParameters (-1);

    if (parameters == nullptr)
        return;

    if (const auto* ratios = ScaleTable::getInstance().findRatios (scaleId))
        parameters->setQuanta (pitchParameter, expandRatiosOverOctaves (*ratios), "x");
    else
        parameters->setQuanta (pitchParameter, {}, {});

    // Comes after the new quanta are in place, so that switching the lock on does not snap to the
    // previous scale's ratios.
    parameters->setQuantized (pitchParameter, scaleId != PitchSetupPopup::noPitchLockId);
}

void ParamComboControl::chooseStage (const juce::String& stageText)
{
    // The stage is found from the combo box's text, not its id, so the item texts must stay in
    // step with stageOfText. A negative result means the text names no stage.
    const auto stage = MainParamsView::stageOfText (stageText);

    if (stage < 0)
        return;

    processor.soundSettingsList.setDurationKnobAffects (stage, -1);
    processor.updateEditor (false, true);
}

//==============================================================================
void ParamComboControl::buttonClicked (juce::Button* button)
{
    const auto name = button->getName();
    const auto text = button->getButtonText();
    auto& settings = processor.soundSettingsList;

    if (name == "Dotted" || name == "Straight" || name == "Triplet")
    {
        // Which of the three was clicked makes no difference, since the states of all of them are
        // read again from the popup.
        lockRateToNoteValues();
    }
    else if (text == "Quantise start")
    {
        settings.setQuantiseFirstGrain (button->getToggleState(), -1);
    }
    else if (text == "Quantise changes")
    {
        settings.setQuantiseRateChanges (button->getToggleState(), -1);
    }
    else
    {
        // Reached by every button not handled above; a text that matches no choice changes
        // nothing.
        for (int choice = 0; choice < (int) std::size (channelSwapChoices); ++choice)
            if (text == channelSwapChoices[choice])
                if (auto* parameters = processor.getSlotParameters (-1))
                    parameters->setPlainValue (channelSwapParameter, choice, true);
    }
}

// Rebuilds the rate's allowed values from the note value buttons. With only "Straight" on, the
// list holds straight values between 1/64 and 4; with none on, quanta and names are removed and
// the rate is no longer quantized.
void ParamComboControl::lockRateToNoteValues()
{
    auto* window = findWindow();
    auto* parameters = processor.getSlotParameters (-1);

    if (window == nullptr || parameters == nullptr)
        return;

    // The states are the popup's own buttons', which the click has just toggled.
    const auto states = window->getMainKnobs().getTimingPopup().getNoteValueStates();

    if (states.any())
    {
        const auto values = buildTempoSyncValues (shortestNoteValue, longestNoteValue,
                                                  states.straight, states.dotted, states.triplet);
        // Made from the same list as the quanta, so names and values stay in the same order.
        const auto names = buildTempoSyncNames (values, false);

        parameters->setQuantized (rateParameter, true);
        parameters->setQuanta (rateParameter, values, {});
        parameters->changeParameter (rateParameter, [&names] (Parameter& rate)
        {
            rate.setQuantaNames (names);
            rate.quantaAreNamed = true;
        });
    }
    else
    {
        parameters->setQuanta (rateParameter, {}, {});
        parameters->changeParameter (rateParameter, [] (Parameter& rate)
        {
            rate.clearQuanta();
            rate.quantaAreNamed = false;
        });
        parameters->setQuantized (rateParameter, false);
    }

    // Needed in both cases, as the rate may now read as a note name where it was a number, or the
    // other way round.
    parameters->postDisplay (rateParameter);
}

//==============================================================================
void ParamComboControl::sliderDragStarted (juce::Slider* slider)
{
    if (slider->getName() == "Swing")
    {
        // Opens the gesture that sliderDragEnded closes, so the values sent during the drag belong
        // to one host edit.
        drag.startPress();
        drag.begin (hostIndex (swingParameter));
    }
}

void ParamComboControl::sliderDragEnded (juce::Slider*)
{
    // No name check is needed, because the swing slider alone opens a gesture here.
    drag.endAll();
}

void ParamComboControl::sliderValueChanged (juce::Slider* slider)
{
    if (slider->getName() == "Swing")
        editParameterOnce (processor, hostIndex (swingParameter), (float) slider->getValue());
}

void ParamComboControl::editorClosed()
{
    // An editor closed in the middle of a drag may get no drag end, which would leave the host
    // with an open gesture.
    drag.endAll();
}
