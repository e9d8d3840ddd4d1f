/*
 * Builds and lays out the page of macro knobs, draggable source handles and the controller number
 * box. The box holds the learned number: setLearnedCc() changes its value, and
 * sliderValueChanged() then rewrites the last MIDI handle's text and source id to match. The page
 * makes no routes itself; outside listeners reach its knobs and handles through the two add
 * methods.
 */
#include "modulators/MIDI_MacroView.h"

#include "modulation/ModSourceId.h"

namespace
{
    constexpr const char* handleTooltip = "Drag to a yellow knob to create a modulation.";
    constexpr const char* helpTexts[] = { "Touch MIDI CC to learn, drag handle.", "Drag macro labels to change/automate",
                                          "many parameters from one knob." };

    juce::String controllerText (int number)
    {
        return "CC " + juce::String (number);
    }
}

MIDI_MacroView::MIDI_MacroView()
{
    for (int macro = 0; macro < numMacros; ++macro)
    {
        const auto name = "Macro" + juce::String (macro + 1);

        // The array owns the knob, while addAndMakeVisible() only makes it a child. Index 2, for
        // example, becomes "Macro3" with parameter 78 + 2 = 80.
        auto* knob = macroKnobs.add (new Knob_M (name, firstMacroParameter + macro));
        knob->setName (name);
        knob->hideNameLabel();
        knob->hideValueLabel();
        addAndMakeVisible (knob);

        attachHandle (*macroHandles.add (new ModHandle (name, ModSourceId::macro1 + macro, handleTooltip)));
    }

    // The controller entry has to stay last: getControllerHandle() returns index numMidiHandles -
    // 1, and resized() gives that index a place of its own.
    const std::pair<const char*, int> midiSources[] = { { "Velocity", ModSourceId::velocity },
                                                        { "Pitch Whl", ModSourceId::pitchWheel },
                                                        { "Keyboard", ModSourceId::key },
                                                        { "Mod Whl", ModSourceId::modWheel },
                                                        { "CC 1", ModSourceId::firstController } };

    for (auto [name, source] : midiSources)
        attachHandle (*midiHandles.add (new ModHandle (name, source, handleTooltip)));

    addAndMakeVisible (title);

    for (auto* text : helpTexts)
    {
        auto* label = helpLabels.add (new juce::Label ({}, text));
        label->setJustificationType (juce::Justification::centredLeft);
        label->setColour (juce::Label::textColourId, juce::Colour (0xff656565));
        addAndMakeVisible (label);
    }

    ccBox.setRange (1.0, 127.0, 0.0);
    ccBox.setDecimalPlaces (0);
    // Set silently and before the listener is added, so the handle keeps the "CC 1" it was built
    // with.
    ccBox.setValueAndUpdate (1.0, juce::dontSendNotification);
    ccBox.addListener (this);
    addAndMakeVisible (ccBox);
}

void MIDI_MacroView::attachHandle (ModHandle& handle)
{
    handle.setLookAndFeel (&handleSkin);
    handle.setDraggable (true);
    handle.updateMouseCursor();
    // The ModHandle constructor switches toggling on through setTooltipText(), so this must follow
    // it; a later setTooltipText() would switch it on again.
    handle.setClickingTogglesState (false);
    addAndMakeVisible (handle);
}

void MIDI_MacroView::setLearnedCc (int number)
{
    if (number < firstLearnableController || number > lastLearnableController)
        return;

    // The notification is asynchronous, so the handle may still carry its old source id when this
    // returns.
    ccBox.setValueAndUpdate ((double) number, juce::sendNotificationAsync);
}

void MIDI_MacroView::setMacroValue (int macro, double normalised)
{
    // OwnedArray gives nullptr for an index out of range, so the test must come before the
    // dereference.
    if (juce::isPositiveAndBelow (macro, numMacros))
        macroKnobs[macro]->setValue (normalised);
}

void MIDI_MacroView::addKnobListeners (juce::Slider::Listener* listener)
{
    // A slider listener only: the macros take no routes, so their knobs refuse dropped sources.
    for (auto* knob : macroKnobs)
        knob->getSlider().addListener (listener);
}

void MIDI_MacroView::addMacroLabelListeners (juce::MouseListener* listener)
{
    for (auto* handles : { &macroHandles, &midiHandles })
        for (auto* handle : *handles)
            handle->addMouseListener (listener, false);
}

void MIDI_MacroView::sliderValueChanged (juce::Slider* slider)
{
    if (slider != &ccBox)
        return;

    const auto number = juce::roundToInt (ccBox.getValue());
    auto& handle = getControllerHandle();
    handle.setButtonText (controllerText (number));
    // A handle reads its id when a drag starts, so the next drag carries the new controller.
    handle.setSourceId (number + ModSourceId::controllerOffset);
}

void MIDI_MacroView::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    title.setBounds (juce::roundToInt (0.01f * w), juce::roundToInt (0.015f * h),
                     juce::roundToInt (0.4f * w), juce::roundToInt (0.15f * h));
    title.setFont (juce::Font ((float) juce::roundToInt (0.13f * h)));

    auto knobStrip = getLocalBounds().removeFromBottom (juce::roundToInt (0.55f * h));
    const auto cellWidth = knobStrip.getWidth() / numMacros;
    const auto e = (int) (0.1f * (float) knobStrip.getHeight());
    const auto handleWidth = juce::roundToInt (0.13f * w);
    const auto handleHeight = juce::roundToInt (0.14f * h);

    for (int macro = 0; macro < numMacros; ++macro)
    {
        auto* knob = macroKnobs[macro];
        // The shift cancels the upper inset and doubles the lower one. At a page height of 200 the
        // strip is 110 high and e is 11, so the knob starts at the strip's top and ends 22 above
        // its bottom.
        knob->setBounds (juce::Rectangle<int> (knobStrip.getX() + macro * cellWidth, knobStrip.getY(),
                                               cellWidth, knobStrip.getHeight())
                             .reduced (e).translated (0, -e));

        // Overlaps the knob by 30% of the handle's height: at page height 200 the handle is 28
        // high, starts 8 above the knob's bottom and ends 20 below it.
        macroHandles[macro]->setBounds (knob->getX() + knob->getWidth() / 2 - juce::roundToInt (0.5f * (float) handleWidth),
                                        knob->getBottom() - juce::roundToInt (0.3f * (float) handleHeight),
                                        handleWidth, handleHeight);
    }

    const auto t = juce::roundToInt (0.15f * h);
    const auto u = juce::roundToInt (0.15f * w);
    const auto v = juce::roundToInt (0.2f * (float) u);

    for (int i = 0; i < numMidiHandles; ++i)
    {
        // Columns count from the right edge with two handles in each, so 2 and 3 fill the second.
        // Handle 4 would land in row 0 of the third; it goes to row 1, which leaves the place
        // above it for ccBox.
        const auto column = i / 2;
        const auto row = i == numMidiHandles - 1 ? 1 : i % 2;
        midiHandles[i]->setBounds (getWidth() - (column + 1) * (u + v), v + row * (t + v), u, t);
    }

    const auto& controllerHandle = getControllerHandle();
    ccBox.setBounds (controllerHandle.getX() + 2, v + 3, u - 4, juce::roundToInt (0.9f * (float) t));

    const auto helpHeight = juce::roundToInt (0.06f * h);
    const auto top = title.getBottom() + 4;

    for (int j = 0; j < helpLabels.size(); ++j)
    {
        auto* label = helpLabels[j];
        // The text stops at the number box; jmax keeps the width from going negative on a very
        // narrow page.
        label->setBounds (title.getX(), (int) ((float) top + (float) j * 1.3f * (float) helpHeight),
                          juce::jmax (0, ccBox.getX() - title.getX()), helpHeight);
        label->setFont (juce::Font ((float) helpHeight));
    }
}
