/*
 * Shows a sequencer's steps as a row of sliders, each with a toggle that turns its step into a
 * random range, below a strip with the page switch, length, step time and unit. Values from
 * outside come in through the setters, which write to the widgets without notification; the user's
 * edits come in through the listener callbacks, which keep the local list of steps current, while
 * outside listeners hear the same widgets directly. Slider i shows step i + sliders per page *
 * page. Sliders and toggles are named by their step number, and the callbacks find the step by
 * that name, so names must follow the page.
 */
#include "modulators/SeqView.h"

#include <cmath>

namespace
{
    constexpr int unitGrains = 1, unitSeconds = 2, unitBeats = 3;
    constexpr double shortestStepTime = 0.0625, longestStepTime = 32.0;

    const juce::Colour stepAreaColour (0xff0d0d0d);

    // An up arrow above a down arrow, in a space 20 high with a gap of 4 between them.
    std::unique_ptr<juce::Drawable> createRangeArrows()
    {
        juce::Path arrows;
        arrows.addTriangle (10.0f, 0.0f, 18.0f, 8.0f, 2.0f, 8.0f);
        arrows.addTriangle (10.0f, 20.0f, 18.0f, 12.0f, 2.0f, 12.0f);

        auto image = std::make_unique<juce::DrawablePath>();
        image->setPath (arrows);
        image->setFill (juce::Colours::white);
        return image;
    }

    // The early return matters because each refresh comes through here: a slider whose style stays
    // the same is not rebuilt.
    void setStyle (juce::Slider& slider, juce::Slider::SliderStyle style)
    {
        if (slider.getSliderStyle() == style)
            return;

        // A two-value slider hears of new ends later, from the message loop: it hears now,
        // while it still has two ends, not after it lost them.
        if (slider.isTwoValue())
            for (auto* end : { &slider.getMinValueObject(), &slider.getMaxValueObject() })
                end->getValueSource().sendChangeMessage (true);

        // The framework repaints and rebuilds the slider's parts.
        slider.setSliderStyle (style);
    }
}

SeqView::SeqView()
{
    addAndMakeVisible (stepSwitch);
    // Clicks and drags on the switch arrive in this view's own mouseDrag() and mouseUp(), which
    // tell them apart by the event's component.
    stepSwitch.addMouseListener (this, true);
    stepSwitch.setTooltip (switchTooltip);

    numStepsBox.setRange (1.0, (double) numSteps, 1.0);
    numStepsBox.setDecimalPlaces (0);
    numStepsBox.setBorderSize (3, 3, 3, 3);
    numStepsBox.setValueAndUpdate ((double) numSteps, juce::dontSendNotification);
    addAndMakeVisible (numStepsBox);

    // The range and decimals start in the form for grains, to match the unit selected below.
    stepTimeBox.setRange (1.0, (double) numSteps, 1.0);
    stepTimeBox.setDecimalPlaces (0);
    stepTimeBox.setBorderSize (3, 3, 3, 3);
    stepTimeBox.setValueAndUpdate (1.0, juce::dontSendNotification);
    addAndMakeVisible (stepTimeBox);

    addAndMakeVisible (stepsLabel);

    unitCombo.addItem ("grains", unitGrains);
    unitCombo.addItem ("seconds", unitSeconds);
    unitCombo.addItem ("beats", unitBeats);
    unitCombo.setSelectedId (unitGrains, juce::dontSendNotification);
    unitCombo.setLookAndFeel (&comboSkin);
    unitCombo.addListener (this);
    addAndMakeVisible (unitCombo);

    // Sliders come first: the toggles are made one for each slider that exists.
    createStepSliders (numSteps);
    createStepToggles();
}

// The combo lets go of its skin before the members are torn down, so it cannot be left pointing at
// a destroyed one.
SeqView::~SeqView()
{
    unitCombo.setLookAndFeel (nullptr);
}

//==============================================================================
void SeqView::createStepSliders (int count)
{
    // Expects numPages to be set and page 0 to be on show, as the new sliders are named from "0".
    // The old sliders are deleted here, so no pointer to one may be kept.
    stepSliders.clear();

    for (int i = 0; i < count / numPages; ++i)
    {
        auto* slider = stepSliders.add (new SeqSlider (juce::String (i), sliderSkin));

        if (sliderListener != nullptr)
            slider->addListener (sliderListener);

        slider->addListener (this);
        addAndMakeVisible (slider);
    }
}

void SeqView::createStepToggles()
{
    stepToggles.clear();
    const auto arrows = createRangeArrows();

    for (int i = 0; i < stepSliders.size(); ++i)
    {
        auto* toggle = stepToggles.add (new SVGButton (juce::String (i), SVGButton::imageFitted));
        toggle->setImages (arrows.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        toggle->setClickingTogglesState (true);
        toggle->addListener (this);

        if (buttonListener != nullptr)
            toggle->addListener (buttonListener);

        addAndMakeVisible (toggle);
    }
}

void SeqView::addListeners (juce::Slider::Listener* sliders, juce::ComboBox::Listener* combo,
                            juce::Button::Listener* buttons)
{
    // Kept, so that the sliders and toggles made anew later get them too.
    sliderListener = sliders;
    buttonListener = buttons;

    for (auto* slider : stepSliders)
        slider->addListener (sliders);

    numStepsBox.addListener (sliders);
    stepTimeBox.addListener (sliders);
    unitCombo.addListener (combo);

    for (auto* toggle : stepToggles)
        toggle->addListener (buttons);
}

//==============================================================================
SequencerStep SeqView::stepOfSlider (const juce::Slider& slider)
{
    // The upper end goes first: a range from 0.2 to 0.7 gives { 0.7, 0.2, true }.
    if (slider.isTwoValue())
        return { (float) slider.getMaxValue(), (float) slider.getMinValue(), true };

    // A plain value is stored as the upper end and resets the lower end to 0. If a step set to 0.6
    // is then toggled to a range, the range runs from 0 to 0.6.
    return { (float) slider.getValue(), 0.0f, false };
}

// Takes one or two digits only, so "7" gives 7, while "-1", "a" and an empty name give -1, as does
// a number past the last step.
int SeqView::stepOfName (const juce::String& name)
{
    if (name.isEmpty() || name.length() > 2 || ! name.containsOnly ("0123456789"))
        return -1;

    const auto step = name.getIntValue();
    return juce::isPositiveAndBelow (step, numSteps) ? step : -1;
}

void SeqView::setSteps (const SlotParameters::StepList& newSteps)
{
    steps = newSteps;
    // Short lists are filled up with default steps and long ones cut, so refreshSlider() can index
    // the list for any slider on any page.
    steps.resize ((size_t) numSteps);
    stepSwitch.repaint();
    refreshSteps();
}

void SeqView::setStep (int step, const SequencerStep& value)
{
    // Until the list has been filled it is empty, and every step is refused here.
    if (! juce::isPositiveAndBelow (step, (int) steps.size()))
        return;

    steps[(size_t) step] = value;
    stepSwitch.repaint();

    // A step on another page is stored but touches no slider. With 16 sliders and page 1 on show,
    // step 19 falls on slider 3 and step 5 gives -11, which is off the page.
    const auto index = step - stepSliders.size() * page;

    if (juce::isPositiveAndBelow (index, stepSliders.size()))
        refreshSlider (index);
}

// Does not check the index or the list: callers make sure that the slider exists and that the
// steps are filled.
void SeqView::refreshSlider (int index)
{
    const auto stepIndex = index + stepSliders.size() * page;
    const auto& step = steps[(size_t) stepIndex];
    auto& slider = *stepSliders[index];

    if (step.isRndRange)
    {
        // Both ends at once: setting one end alone is clamped by the other.
        setStyle (slider, juce::Slider::TwoValueVertical);
        // The two ends may come in either order, and the slider needs the smaller one first.
        slider.setMinAndMaxValues (juce::jmin (step.lo, step.hi), juce::jmax (step.lo, step.hi),
                                   juce::dontSendNotification);
    }
    else
    {
        setStyle (slider, juce::Slider::LinearVertical);
        slider.setValue (step.hi, juce::dontSendNotification);
    }

    // Set without notification, so showing a step does not run buttonClicked() and count as an
    // edit.
    stepToggles[index]->setToggleState (step.isRndRange, juce::dontSendNotification);

    // Steps past the sequence's length are greyed out; their toggles stay usable.
    slider.setEnabled (stepIndex < shownLength);
}

void SeqView::refreshSteps()
{
    if (steps.empty())
        return;

    for (int i = 0; i < stepSliders.size(); ++i)
        refreshSlider (i);

    repaint();
}

// With a length of 5, steps 0 to 4 stay enabled and those from 5 on are greyed out. A count
// outside the range is brought to the nearest end.
void SeqView::setNumSteps (int count)
{
    shownLength = juce::jlimit (1, numSteps, count);
    numStepsBox.setValueAndUpdate ((double) shownLength, juce::dontSendNotification);
    stepSwitch.setNumSteps (shownLength);
    refreshSteps();
}

void SeqView::setStepTime (double value)
{
    // Shown, not written back: no listener hears it.
    if (std::isfinite (value))
        stepTimeBox.setValueAndUpdate (value, juce::dontSendNotification);
}

void SeqView::setStepTimeRange (bool grains)
{
    if (grains)
        stepTimeBox.setRange (1.0, (double) numSteps, 1.0);
    else
        stepTimeBox.setRange (shortestStepTime, longestStepTime, 0.0);
}

void SeqView::setUnitGrains()
{
    unitCombo.setSelectedId (unitGrains, juce::dontSendNotification);
    setStepTimeRange (true);
    stepTimeBox.setDecimalPlaces (0);
    // The value is set again to itself last, so that it is shown under the new range and decimals.
    stepTimeBox.setValueAndUpdate (stepTimeBox.getValue(), juce::dontSendNotification);
}

void SeqView::setUnitSeconds()
{
    unitCombo.setSelectedId (unitSeconds, juce::dontSendNotification);
    setStepTimeRange (false);
    stepTimeBox.setDecimalPlaces (3);
    stepTimeBox.setValueAndUpdate (stepTimeBox.getValue(), juce::dontSendNotification);
}

void SeqView::setUnitBeats()
{
    unitCombo.setSelectedId (unitBeats, juce::dontSendNotification);
    setStepTimeRange (false);
    stepTimeBox.setDecimalPlaces (3);
    stepTimeBox.setValueAndUpdate (stepTimeBox.getValue(), juce::dontSendNotification);
}

// Reads the combo itself, so a unit the user has just picked counts at once, before any value
// comes back.
bool SeqView::isUnitGrains() const
{
    return unitCombo.getSelectedId() == unitGrains;
}

// Records the count and tells the switch, but makes no sliders; togglePageCount() does both.
void SeqView::setNumPages (int count)
{
    numPages = count;
    stepSwitch.setNumPages (count);
}

// With 16 sliders, page 1 renames them and their toggles "16" to "31". Without the new names an
// edit would land on the step of the page shown before. The page is not checked here; showPageAt()
// limits it.
void SeqView::showStepPage (int newPage)
{
    page = newPage;

    for (int i = 0; i < stepSliders.size(); ++i)
    {
        const auto name = juce::String (i + stepSliders.size() * newPage);
        stepSliders[i]->setName (name);
        stepToggles[i]->setName (name);
    }

    refreshSteps();
}

void SeqView::setPlayingStep (int step)
{
    const auto first = stepSliders.size() * page;
    // With 16 sliders on page 1, step 20 marks slider 4, while step 3 gives -1 and marks none.
    const auto index = step >= first && step < first + stepSliders.size() ? step - first : -1;

    if (index == playingIndex)
        return;

    // Repaints coalesce into the window's drain, so the mark never stays on a step it left.
    playingIndex = index;
    // Only the band with the marks is repainted. In a step area 400 high, paint() draws them from
    // 22 to 38 below its top, and the band is 40 high; moving the marks in paint() means checking
    // this height too.
    repaint (stepArea.withHeight (juce::roundToInt (0.1f * (float) stepArea.getHeight())));
}

//==============================================================================
void SeqView::sliderValueChanged (juce::Slider* slider)
{
    const auto step = stepOfName (slider->getName());

    if (step < 0 || dynamic_cast<SeqSlider*> (slider) == nullptr)
        return;

    // An edit can come before any list was set, so the list is brought to full size first.
    steps.resize ((size_t) numSteps);
    steps[(size_t) step] = stepOfSlider (*slider);
    stepSwitch.repaint();
}

void SeqView::buttonClicked (juce::Button* button)
{
    const auto step = stepOfName (button->getName());

    if (step < 0)
        return;

    steps.resize ((size_t) numSteps);
    auto changed = steps[(size_t) step];
    // Only the flag changes, both ends are kept: a range from 0.2 to 0.7 turned off shows 0.7, and
    // turned on again without moving the slider it is 0.2 to 0.7 once more.
    changed.isRndRange = button->getToggleState();
    setStep (step, changed);
}

void SeqView::comboBoxChanged (juce::ComboBox* combo)
{
    const auto id = combo->getSelectedId();

    // The decimals follow when the model's values come back.
    if (id == unitGrains)
        setStepTimeRange (true);
    else if (id == unitSeconds || id == unitBeats)
        setStepTimeRange (false);
}

//==============================================================================
void SeqView::showPageAt (int x)
{
    // A switch 200 wide with two pages gives 100 to each: x of 130 is page 1. A drag may leave the
    // switch, so x of 250 is limited to page 1 and a negative x to page 0.
    const auto pageWidth = juce::jmax (1, stepSwitch.getWidth() / juce::jmax (1, numPages));
    const auto newPage = juce::jlimit (0, numPages - 1, x / pageWidth);

    showStepPage (newPage);
    stepSwitch.setShownPage (newPage);
}

void SeqView::togglePageCount()
{
    if (steps.empty())
        return;

    // The order counts: page 0 first, as new sliders are named from "0"; then the page count,
    // which createStepSliders() divides by; then sliders before toggles. Fewer sliders than steps
    // means two pages are in use, so the count goes to one, and otherwise to two. resized() comes
    // last, because the new widgets have no bounds yet.
    showStepPage (0);
    numPages = stepSliders.size() < numSteps ? 1 : 2;
    playingIndex = -1;
    createStepSliders (numSteps);
    createStepToggles();
    setNumPages (numPages);
    stepSwitch.setShownPage (0);
    refreshSteps();
    resized();
}

void SeqView::mouseDrag (const juce::MouseEvent& e)
{
    // This view's own drags arrive here too, and they must not turn the page.
    if (e.eventComponent == &stepSwitch)
        showPageAt (e.x);
}

void SeqView::mouseUp (const juce::MouseEvent& e)
{
    if (e.eventComponent != &stepSwitch)
        return;

    // Alt-click is often the window manager's on X11, so Ctrl-click does the same.
    if (e.mods.isAltDown() || e.mods.isCtrlDown())
        togglePageCount();
    else
        showPageAt (e.x);
}

//==============================================================================
void SeqView::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    auto area = getLocalBounds();
    stepArea = area.removeFromBottom (juce::roundToInt (0.8f * h)).reduced (juce::roundToInt (0.0025f * w));

    auto strip = area.reduced (2, 0);
    strip = strip.reduced (0, (int) (0.15f * (float) strip.getHeight()));
    const auto stripHeight = strip.getHeight();

    // At least 3 pixels for each step of all pages, even where a quarter of the width would be
    // less.
    stepSwitch.setBounds (strip.removeFromLeft (juce::jmax (juce::roundToInt (0.25f * w),
                                                            numPages * stepSliders.size() * 3)));
    numStepsBox.setBounds (strip.removeFromLeft (juce::roundToInt (0.1f * w)));
    stepsLabel.setBounds (strip.removeFromLeft (juce::roundToInt (0.1f * w)).reduced (0, (int) (0.25f * (float) stripHeight)));
    unitCombo.setBounds (strip.removeFromRight (juce::roundToInt (0.25f * w)));
    stepTimeBox.setBounds (strip.removeFromRight (juce::roundToInt (0.15f * w)));

    // Whole pixels throughout. For 16 sliders in a width of 500 each gets 31: a gap t of 3 and a
    // slider u of 28, with a toggle v of 18 set in by k = 5 to centre it. The 4 pixels left over
    // are split, so the row starts c = 2 in.
    const auto m = juce::roundToInt (0.07f * (float) stepArea.getHeight());
    const auto sliderArea = stepArea.reduced (0, m);
    // Keeps the divisions below from dividing by zero when there are no sliders.
    const auto n = juce::jmax (1, stepSliders.size());
    const auto o = sliderArea.getWidth();
    const auto t = juce::roundToInt ((float) (o / n) * 0.1f);
    const auto u = o / n - t;
    const auto v = juce::roundToInt (0.65f * (float) u);
    const auto k = juce::roundToInt ((float) (u - v) / 2.0f);
    const auto c = juce::roundToInt ((float) (o % n) / 2.0f);

    auto x = sliderArea.getX() + c;

    for (int i = 0; i < stepSliders.size(); ++i)
    {
        stepSliders[i]->setBounds (x + t, sliderArea.getY(), u, sliderArea.getHeight());
        // The toggles sit in the margin under the sliders and overlap them by 4 pixels; being
        // added later, they lie in front.
        stepToggles[i]->setBounds (stepSliders[i]->getX() + k, sliderArea.getBottom() - 4, v, m);
        x = stepSliders[i]->getRight();
    }
}

void SeqView::paint (juce::Graphics& g)
{
    g.setColour (stepAreaColour);
    g.fillRect (stepArea);

    const auto height = (float) stepArea.getHeight();
    const auto c = juce::roundToInt (0.04f * height);
    // The marks follow the sliders' bounds across, so they line up with the steps after any change
    // of page count.
    const auto y = stepArea.getY() + juce::roundToInt ((0.07f * height + (float) c) / 2.0f);

    for (int i = 0; i < stepSliders.size(); ++i)
    {
        const auto* slider = stepSliders[i];
        g.setColour (i == playingIndex ? juce::Colours::white : juce::Colours::black.brighter (0.2f));
        g.fillRect (slider->getX(), y, slider->getWidth(), c);
    }
}
