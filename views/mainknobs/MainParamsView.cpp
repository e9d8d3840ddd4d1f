/*
 * Shows a slot's main parameters on a row of five knobs, with further controls laid over some of
 * their names. Knobs are looked up by the parameter they currently stand for, and the Duration
 * knob changes its parameter with the grain-envelope stage, so the stage has to be set before that
 * knob is refreshed. Modulation ranges are drawn from a stored copy of the routes and the source
 * chosen last, both of which refreshKnob reads.
 */
#include "mainknobs/MainParamsView.h"

#include "modulation/ModulationExtent.h"
#include "modulation/RouteList.h"
#include "parameters/SlotParameters.h"
#include "slots/SoundSettings.h"

#include <cmath>

namespace
{
    constexpr int rateParameter = 2, pitchParameter = 3, channelSwapParameter = 9;

    struct KnobSpec
    {
        const char* name;
        int parameter;
    };

    // The order counts: the constructor and resized address knobs by position. The parameter of
    // "Duration" is just a start value, which setGrainEnvStage replaces.
    constexpr KnobSpec knobSpecs[] = { { "Rate", 2 }, { "Pitch", 3 }, { "Duration", 17 }, { "Reverse", 4 }, { "Pan", 5 } };

    // The stage combo's items in their order, and the grain-envelope parameter of each.
    constexpr KnobSpec stages[] = { { "Total Length", 18 }, { "Attack", 15 }, { "Sustain", 17 }, { "Release", 16 } };

    // The stage shows in the knob's name, cut to fit ("Total Len").
    constexpr int stageNameLength = 9;

    // What each extra draws at the end of the name it lies over, in the order of the extras.
    using MarkerArea = juce::Rectangle<float> (*) (int width, int height);
    // resized indexes this array with the position in extras, so the two must keep the same length
    // and order.
    const MarkerArea markerAreas[] = { getLockIconArea, getLockIconArea, getMinimalComboTriangleArea, getMinimalComboTriangleArea };

    // Room between a name and its marker, and the border a juce::Label keeps by itself.
    constexpr int markerGap = 2, labelBorder = 5;
}

MainParamsView::MainParamsView()
{
    for (const auto& spec : knobSpecs)
    {
        auto* knob = knobs.add (new Knob_M (spec.name, spec.parameter));
        // The component name is the fixed key for findKnobByName. setGrainEnvStage changes the
        // displayed text alone, so "Duration" is still found when the knob reads "Attack".
        knob->setName (spec.name);
        knob->getSlider().setTooltip ("Double-, Alt- or Ctrl-click: default. Right-click: modulation");
        addAndMakeVisible (knob);
    }

    knobs[0]->setInverted();
    knobs[numKnobs - 1]->setBipolar();

    stageCombo.setTooltip ("Set grain env stage to affect");

    for (const auto& stage : stages)
        stageCombo.addItem (stage.name, juce::String (stage.name).hashCode());

    stageCombo.setSelectedId (juce::String ("Sustain").hashCode(), juce::dontSendNotification);
    stageCombo.setLookAndFeel (&comboLaf);

    for (auto* extra : extras)
    {
        extra->setRepaintsOnMouseActivity (true);
        addAndMakeVisible (extra);
    }

    setGrainEnvStage (16);
}

juce::String MainParamsView::stageText (int stageParameter)
{
    for (const auto& stage : stages)
        if (stage.parameter == stageParameter)
            return stage.name;

    return {};
}

// Expects the combo's full item text, not the shortened name on the knob: "Total Length" gives 18,
// "Total Len" gives -1.
int MainParamsView::stageOfText (const juce::String& text)
{
    for (const auto& stage : stages)
        if (text == stage.name)
            return stage.parameter;

    return -1;
}

//==============================================================================
void MainParamsView::setGrainEnvStage (int stageParameter)
{
    const auto text = stageText (stageParameter);

    // A parameter that is no stage leaves the combo and the knob as they were.
    if (text.isEmpty())
        return;

    stageCombo.setSelectedId (text.hashCode(), juce::dontSendNotification);

    if (auto* knob = findKnobByName ("Duration"))
    {
        // From here on the knob answers to the new index: after a change to Attack,
        // findKnobByParameter finds it under 15 and nothing under 17.
        knob->setParameterIndex (stageParameter);
        knob->setNameText (text.substring (0, stageNameLength));
    }
}

Knob_M* MainParamsView::findKnobByName (const juce::String& name) const
{
    for (auto* knob : knobs)
        if (knob->getName() == name)
            return knob;

    return nullptr;
}

Knob_M* MainParamsView::findKnobByParameter (int parameterIndex) const
{
    for (auto* knob : knobs)
        if (knob->getParameterIndex() == parameterIndex)
            return knob;

    return nullptr;
}

//==============================================================================
void MainParamsView::refreshFromModel (const SoundSettings& settings, const SlotParameters& parameters)
{
    timingPopup.refreshFromSound (settings, parameters);
    pitchPopup.setSelectedId (findScaleOfQuanta (parameters.getParameterCopy (pitchParameter).getQuanta(),
                                                 pitchPopup.getSelectedId()));

    // The stage goes first: refreshKnob matches by index and would pass over a Duration knob still
    // on its old parameter. Of the knobs just this one is refreshed here; refreshAllKnobs does the
    // whole row.
    setGrainEnvStage (settings.getDurationKnobAffects());
    refreshKnob (parameters, settings.getDurationKnobAffects(), true);
}

void MainParamsView::refreshKnob (const SlotParameters& parameters, int parameterIndex, bool withRanges)
{
    for (auto* knob : knobs)
    {
        if (knob->getParameterIndex() != parameterIndex)
            continue;

        // One copy serves the extents, the position and the text, so they all describe the same
        // moment.
        const auto parameter = parameters.getParameterCopy (parameterIndex);

        // Without withRanges the extents already drawn stay as they are, and just the value and
        // its text change.
        if (withRanges && hasRoutes)
        {
            ModulationExtent extent;

            for (const auto& route : routes)
                if (route.target == parameterIndex)
                    extent.addRoute (route, shownSource);

            // Converted once, after the last route has been added.
            extent.toNormalised (parameter);
            knob->setTotalExtent (extent.totalLow, extent.totalHigh);
            knob->setModulatorExtent (extent.selectedLow, extent.selectedHigh);
        }

        // The stored value's position, as the host sees it: a drag is never pulled back to
        // the nearest quantum while it moves.
        knob->setValue (parameter.getValuePosition());
        knob->setValueText (parameter.getValueText());

        if (parameterIndex == pitchParameter)
            pitchPopup.refreshLockState (parameters);

        if (parameterIndex == rateParameter)
            timingPopup.refreshLockState (parameters);
    }

    // Outside the loop because no knob stands for this parameter, so the loop skips it.
    if (parameterIndex == channelSwapParameter)
        panPopup.refreshFromSound (parameters);
}

void MainParamsView::refreshAllKnobs (const SlotParameters& parameters)
{
    // Uses each knob's current index, so the Duration knob shows its present stage. The pan popup
    // is not reached from here, as its parameter belongs to no knob.
    for (auto* knob : knobs)
        refreshKnob (parameters, knob->getParameterIndex(), true);
}

void MainParamsView::refreshRouteRange (const ModRoute& route, const Parameter& target)
{
    if (auto* knob = findKnobByParameter (route.target))
    {
        ModulationExtent extent;
        // The route's own modulator is passed as the source, so the route counts as selected
        // whatever shownSource is. The total extent and the stored routes stay untouched, and a
        // later refreshKnob with ranges draws from the stored routes again.
        extent.addRoute (route, route.modulator);
        extent.toNormalised (target);
        knob->setModulatorExtent (extent.selectedLow, extent.selectedHigh);
    }
}

void MainParamsView::setModeAndRefresh (int sourceId, const SlotParameters& parameters)
{
    // Set before the refresh, which reads it for every route.
    shownSource = sourceId;
    refreshAllKnobs (parameters);
}

void MainParamsView::setRouteList (RouteList* routeList)
{
    hasRoutes = routeList != nullptr;
    // A copy, so later edits of the list show here after another call. Nothing is redrawn yet:
    // follow with refreshAllKnobs or setModeAndRefresh. Null empties the copy.
    routes = hasRoutes ? routeList->getAllRoutes() : std::vector<ModRoute>();
}

//==============================================================================
void MainParamsView::addKnobListeners (juce::Slider::Listener* sliderListener, juce::Label::Listener* labelListener,
                                       juce::ChangeListener* changeListener, juce::MouseListener* mouseListener)
{
    for (auto* knob : knobs)
    {
        knob->addListeners (sliderListener, labelListener, changeListener);
        // With true the listener also gets the mouse events of the components inside the knob,
        // such as its slider.
        knob->addMouseListener (mouseListener, true);
    }
}

void MainParamsView::addComboListeners (juce::ComboBox::Listener* comboListener, juce::Button::Listener* buttonListener,
                                        juce::Slider::Listener* sliderListener)
{
    stageCombo.addListener (comboListener);
    pitchPopup.addListener (comboListener);
    timingPopup.addListeners (buttonListener, sliderListener);
    panPopup.addListeners (buttonListener);
}

//==============================================================================
void MainParamsView::resized()
{
    const auto width = getWidth();
    const auto gaps = juce::roundToInt (0.1 * width);
    // With five knobs and a width of 400, the gaps take 40 in all, each knob 72 and each gap 10,
    // and 5 * 72 + 4 * 10 fills the row.
    const auto knobWidth = (int) std::floor ((width - gaps) / (double) numKnobs);
    const auto gap = juce::roundToInt (gaps / (double) (numKnobs - 1));

    int x = 0;

    for (auto* knob : knobs)
    {
        knob->setBounds (x, 0, knobWidth, getHeight());
        x = knob->getRight() + gap;
    }

    // Timing, pitch and stage over the first three names, pan over the last.
    for (size_t j = 0; j < extras.size(); ++j)
    {
        auto& knob = *knobs[j < 3 ? (int) j : numKnobs - 1];
        const auto name = knob.getNameLabelBounds();
        // The name's bounds are relative to the knob, so the knob's position is added to place the
        // extra in this component.
        extras[j]->setBounds (knob.getX(), knob.getY() + name.getY(), knob.getWidth(), 2 * name.getHeight());

        // The name keeps clear of the marker at its right end, as long as that leaves it half
        // the knob's width; a knob narrower than that keeps the label's own border.
        const auto marker = markerAreas[j] (extras[j]->getWidth(), extras[j]->getHeight()).getSmallestIntegerContainer();
        const auto inset = knob.getWidth() - marker.getX() + markerGap;
        // The inset counts on both sides. A knob 80 wide with its marker at 66 has an inset of 16,
        // which leaves 48 of the 40 needed; one 40 wide with its marker at 26 would keep 8 of 20,
        // so it gets the border of 5.
        knob.setNameInset (knob.getWidth() - 2 * inset >= knob.getWidth() / 2 ? inset : labelBorder);
    }
}
