/*
 * Draws the page of a random source: a bell curve on the left half, knobs and switches on the
 * right. The setters bring values in from outside: mean and spread are kept as plain numbers for
 * the bell and repaint it, while the knobs take the normalised value and the record's text. What
 * the user does leaves through the listeners handed to addListeners(). The drawing relies on
 * graphRect and the title's bounds, both of which resized() sets.
 */
#include "modulators/RndView.h"

#include "modulators/SourcePageLayout.h"

#include <cmath>

namespace
{
    const juce::Colour frameColour (0xff272727);
    const juce::Colour plotBackground (0xff0d0d0d);
    const juce::Colour bellFill (0xff3f748d);
    const juce::Colour bellOutline (0xff5994b1);
    const juce::Colour knobHighlight (0xffff362b);

    // One frequency of the source means a new value for every grain.
    const juce::String everyGrainText ("1 grns"), everyGrainShown ("rnd grns");

    // A NaN or infinite value gives way to the fallback, so such a record leaves the bell as it
    // was instead of putting NaN into the path's coordinates.
    float finiteOr (double value, float fallback) noexcept
    {
        return std::isfinite (value) ? (float) value : fallback;
    }
}

RndView::RndView()
{
    // paint() must go on filling the whole bounds, since JUCE does not paint what lies behind an
    // opaque component.
    setOpaque (true);

    addAndMakeVisible (title);

    for (auto* knob : { &meanKnob, &spreadKnob, &frequencyKnob })
    {
        knob->setHighlightColour (knobHighlight);
        addAndMakeVisible (*knob);
    }

    for (auto* toggle : { &impulseButton, &dontRepeatButton })
    {
        toggle->setClickingTogglesState (true);
        addAndMakeVisible (*toggle);
    }
}

void RndView::setName (const juce::String& text)
{
    juce::Component::setName (text);
    title.setText (text, juce::dontSendNotification);
}

// The bell uses the mean itself, with 0 at the plot's left edge and 1 at its right; the knob takes
// the normalised value.
void RndView::setMean (double value, double normalised, const ParameterDisplay& record)
{
    mean = finiteOr (value, mean);
    meanKnob.setValue (normalised);
    meanKnob.setValueText (record.text);
    repaint();
}

void RndView::setSpread (double value, double normalised, const ParameterDisplay& record)
{
    spread = finiteOr (value, spread);
    spreadKnob.setValue (normalised);
    spreadKnob.setValueText (record.text);
    repaint();
}

// Only an exact match of the text is swapped for the other wording. The bell does not depend on
// the frequency, so no repaint is asked for.
void RndView::setFrequency (double normalised, const ParameterDisplay& record)
{
    frequencyKnob.setValue (normalised);
    frequencyKnob.setValueText (record.text == everyGrainText ? everyGrainShown : record.text);
}

void RndView::setImpulse (bool on)
{
    impulseButton.setToggleState (on, juce::dontSendNotification);
}

void RndView::setDontRepeat (bool on)
{
    dontRepeatButton.setToggleState (on, juce::dontSendNotification);
}

void RndView::addListeners (juce::Slider::Listener* sliderListener, juce::Button::Listener* buttonListener,
                            juce::Label::Listener* labelListener)
{
    // No change listener: these knobs take no routes, so they refuse dropped sources.
    for (auto* knob : { &meanKnob, &spreadKnob, &frequencyKnob })
        knob->addListeners (sliderListener, labelListener, nullptr);

    impulseButton.addListener (buttonListener);
    dontRepeatButton.addListener (buttonListener);
}

//==============================================================================
void RndView::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    graphRect = { 0.0f, 0.0f, (float) juce::roundToInt (0.5f * w), h };

    title.setBounds (juce::roundToInt (0.012f * w), juce::roundToInt (0.03f * h),
                     juce::roundToInt (0.2f * w), juce::roundToInt (0.13f * h));
    title.setFont (juce::Font ((float) juce::roundToInt (0.13f * h)));

    layOutSourceControls (*this, graphRect.getRight(), { &meanKnob, &spreadKnob, &frequencyKnob }, dontRepeatButton, impulseButton);
}

void RndView::drawDistribution (juce::Graphics& g) const
{
    g.setColour (plotBackground);
    g.fillRect (graphRect);

    const auto titleBounds = title.getBounds().toFloat();
    const auto px = graphRect.getX() + (float) juce::roundToInt (0.065f * graphRect.getWidth());
    const auto py = titleBounds.getBottom() + (float) juce::roundToInt (0.3f * titleBounds.getHeight());
    const auto pw = (float) juce::roundToInt (0.87f * graphRect.getWidth());
    const auto ph = (float) (int) (graphRect.getHeight() - 2.0f * titleBounds.getHeight());

    // At a tiny size, or before the first layout, there is no plot to draw in and only the
    // background is painted.
    if (pw <= 0.0f || ph <= 0.0f)
        return;

    // With a plot 200 wide and 100 high and a spread of 0.85, the feet lie 340 to either side of
    // the mean and 35 above the base line, and the peak is 42.5 below the plot's top. At a spread
    // of 0 the bell shrinks to a line at the mean; at 1 the feet and the peak meet at half height,
    // so its top is flat.
    const auto m = px + pw * mean;
    const auto o = 2.0f * spread * pw;
    const auto c = spread * pw;
    const auto base = py + ph;
    const auto u = base - ph * juce::jmax (spread - 0.5f, 0.0f);
    const auto top = py + 0.5f * spread * ph;

    // The peak rises as the spread narrows; past a spread of 0.5 the feet leave the base line.
    juce::Path bell;
    bell.startNewSubPath (m - o, base);
    bell.lineTo (m - o, u);
    bell.cubicTo (m - c, u, m - c, top, m, top);
    bell.cubicTo (m + c, top, m + c, u, m + o, u);
    bell.lineTo (m + o, base);
    bell.closeSubPath();

    juce::Graphics::ScopedSaveState clipped (g);
    // The feet can lie far outside the plot, so the bell is cut off at its edges; the saved state
    // lifts the clip on return.
    g.reduceClipRegion (juce::Rectangle<float> (px, py, pw, ph).toNearestInt());
    g.setColour (bellFill);
    g.fillPath (bell);
    g.setColour (bellOutline.brighter (0.2f));
    g.strokePath (bell, juce::PathStrokeType (2.0f));

    g.setColour (juce::Colours::white);
    g.fillRect (px, py, 2.0f, ph);
    g.fillRect (px, base - 2.0f, pw, 2.0f);
}

void RndView::paint (juce::Graphics& g)
{
    g.fillAll (frameColour);
    drawDistribution (g);
}

// Runs after the children are painted, so no knob can cover the caption.
void RndView::paintOverChildren (juce::Graphics& g)
{
    const auto h = (float) getHeight();

    g.setColour (juce::Colour::greyLevel (0.35f));
    g.setFont (juce::Font ((float) juce::roundToInt (0.07f * h)));
    g.drawFittedText (caption, meanKnob.getX(), (int) graphRect.getY() + juce::roundToInt (0.08f * h),
                      juce::jmax (0, frequencyKnob.getRight() - meanKnob.getX()), juce::roundToInt (0.3f * h),
                      juce::Justification::centredTop, 2, 1.0f);
}
