/*
 * Routes the clicks and slider moves of the setup panels into the model. Sliders and the pitch
 * toggle write to the current slot's settings, while the position-lock controls act on parameter
 * 0. Controls are told apart by name or button text, except the delete button, which is recognised
 * by its address in its panel.
 */
#include "controllers/SoundSetupController.h"

#include "host/HostInterface.h"
#include "position/PosLockSetup.h"

namespace
{
    constexpr int positionParameter = 0;
}

SoundSetupController::SoundSetupController (HostInterface& owner)
    : EditorController (owner)
{
}

void SoundSetupController::buttonClicked (juce::Button* button)
{
    auto& settings = processor.soundSettingsList.getCurrent();

    // The panel knows whether this click armed "delete all" or confirmed it.
    if (auto* panel = dynamic_cast<PosLockSetup*> (button->getParentComponent());
        panel != nullptr && button == &panel->getDeleteButton())
    {
        if (panel->wasDeleteConfirmed())
        {
            auto* parameters = processor.getSlotParameters (-1);
            parameters->changeParameter (positionParameter, [] (Parameter& position) { position.setQuantaNames ({}); });
            // The label is read back from the parameter and handed in again, so that emptying the
            // quanta leaves it as it is.
            parameters->setQuanta (positionParameter, {}, parameters->getParameterCopy (positionParameter).quantizedLabel);
            processor.sendChangeMessage();
        }
    }
    else if (button->getButtonText() == "Pitch tracks keys")
    {
        settings.setPitchTracksKeys (button->getToggleState());
    }
    else if (button->getName() == "positionLockToggle")
    {
        // Pushed to the engine and posted to the views with the flag.
        processor.getSlotParameters (-1)->setQuantized (positionParameter, button->getToggleState());
    }
}

void SoundSetupController::sliderValueChanged (juce::Slider* slider)
{
    auto& settings = processor.soundSettingsList.getCurrent();
    const auto name = slider->getName();
    const auto v = juce::roundToInt (slider->getValue());

    // A bound that would cross the other stops at it: with a stored range of 48 to 60, a 72 in
    // minBox is written as 60 and a 30 in maxBox as 48.
    if (name == "Coarse")
        settings.setSemitonesTune (v);
    else if (name == "Fine")
        settings.setCentsTune (v);
    else if (name == "minBox")      // the range stays ordered whatever the boxes hold
        settings.setNoteRangeMin (juce::jmin (v, settings.getNoteRangeMax()));
    else if (name == "maxBox")
        settings.setNoteRangeMax (juce::jmax (v, settings.getNoteRangeMin()));
    else if (name == "centreBox")
        settings.setCentreNote (v);
}

void SoundSetupController::comboBoxChanged (juce::ComboBox*)
{
}

void SoundSetupController::labelTextChanged (juce::Label*)
{
}
