/*
 * Draws the envelope graph and keeps it, the read-out and the sliders in step with the values
 * handed in. A time setter cleans its value, stores it, moves the slider and starts the timer that
 * later brings shownTotal to the new total. The curve, the corner markers and the hit test take
 * their x from widthOf, so they share shownTotal and the graphRect set in resized. The mouse
 * handlers here only choose hoverPart and the read-out text; editing is left to the listeners.
 */
#include "modulators/AmpEnvView.h"

#include <cmath>

namespace
{
    const juce::Colour backgroundColour (0xff0d0d0d);
    const juce::Colour frameColour (0xff272727);
    const juce::Colour curveFill (0xff3f748d);
    const juce::Colour curveOutline (0xff5994b1);
    const juce::Colour axisColour (0xffeeeeee);

    // NaN, infinite and negative times become 0, so a bad input draws as a segment without width
    // instead of spoiling the path.
    float finiteTime (double seconds) noexcept
    {
        return std::isfinite (seconds) ? (float) juce::jmax (0.0, seconds) : 0.0f;
    }

    // Clamps to the sliders' range of 0 to 1; NaN and infinities become 0.
    double position (double normalised) noexcept
    {
        return std::isfinite (normalised) ? juce::jlimit (0.0, 1.0, normalised) : 0.0;
    }
}

AmpEnvView::AmpEnvView()
{
    // Opaque, and painted inside its own bounds only: a curve whose times outgrew the scale
    // must not draw over the page's neighbours.
    setOpaque (true);

    title.setJustificationType (juce::Justification::topLeft);
    title.setInterceptsMouseClicks (false, false);
    readout.setJustificationType (juce::Justification::topRight);
    readout.setColour (juce::Label::textColourId, juce::Colours::white.withAlpha (0.5f));
    readout.setInterceptsMouseClicks (false, false);
    readout.setText (totalText(), juce::dontSendNotification);
    addAndMakeVisible (title);
    addAndMakeVisible (readout);

    // shownSliders decides what resized lays out, and its order is the order from left to right.
    shownSliders = { &attackSlider, &decaySlider, &sustainSlider, &releaseSlider, &velocitySlider };

    for (auto* slider : shownSliders)
        addAndMakeVisible (slider);
}

void AmpEnvView::setName (const juce::String& text)
{
    juce::Component::setName (text);
    title.setText (text, juce::dontSendNotification);
}

void AmpEnvView::setGrainMode (bool on)
{
    if (on == grainMode)
        return;

    grainMode = on;

    if (on)
    {
        // The grain envelope holds full level between its attack and its release.
        sustainLevel = 1.0f;
        // The two sliders leave the view but live on as members, so their setters, their listeners
        // and findSlider go on working.
        removeChildComponent (&decaySlider);
        removeChildComponent (&velocitySlider);
        shownSliders = { &attackSlider, &sustainSlider, &releaseSlider };
    }
    else
    {
        addAndMakeVisible (decaySlider);
        addAndMakeVisible (velocitySlider);
        shownSliders = { &attackSlider, &decaySlider, &sustainSlider, &releaseSlider, &velocitySlider };
    }

    resized();
    repaint();
}

//==============================================================================
void AmpEnvView::storeTime (float& field, double seconds, juce::Slider& slider, double normalised)
{
    field = finiteTime (seconds);
    // Without notification, or a value coming from the model would go back to the slider's
    // listeners as if the user had moved it.
    slider.setValue (position (normalised), juce::dontSendNotification);
    updateReadout();

    // Every change is drawn; only the read-out's text work is throttled.
    repaint();
    // shownTotal still holds the old scale here; timerCallback starts to move it once the times
    // have rested for this delay.
    startTimer (scaleDelayMs);
}

void AmpEnvView::setAttackTime (double seconds, double normalised)
{
    storeTime (attackTime, seconds, attackSlider.getSlider(), normalised);
}

void AmpEnvView::setDecayTime (double seconds, double normalised)
{
    storeTime (decayTime, seconds, decaySlider.getSlider(), normalised);
}

void AmpEnvView::setSustainTime (double seconds, double normalised)
{
    // The sustain time shares decayTime with setDecayTime: it is drawn as the middle segment, and
    // only the slider that moves differs.
    storeTime (decayTime, seconds, sustainSlider.getSlider(), normalised);
}

void AmpEnvView::setReleaseTime (double seconds, double normalised)
{
    storeTime (releaseTime, seconds, releaseSlider.getSlider(), normalised);
}

void AmpEnvView::setSustainLevel (double level)
{
    // The level changes a height but no length, so the time scale and its timer are left alone.
    sustainLevel = (float) position (level);
    sustainSlider.getSlider().setValue (sustainLevel, juce::dontSendNotification);
    updateReadout();
    repaint();
}

void AmpEnvView::setVelocitySensitivity (double normalised)
{
    velocitySlider.getSlider().setValue (position (normalised), juce::dontSendNotification);
}

void AmpEnvView::addListeners (juce::MouseListener* mouseListener, juce::Slider::Listener* sliderListener)
{
    // With false, only events on the view itself reach this listener, not those on the sliders.
    addMouseListener (mouseListener, false);

    // Every slider of both modes, so the listener holds whichever mode is on.
    for (auto* slider : { &attackSlider, &decaySlider, &sustainSlider, &releaseSlider, &velocitySlider })
        slider->getSlider().addListener (sliderListener);
}

juce::Slider* AmpEnvView::findSlider (const juce::String& name)
{
    for (auto* slider : { &attackSlider, &decaySlider, &sustainSlider, &releaseSlider, &velocitySlider })
        if (slider->getSlider().getName() == name)
            return &slider->getSlider();

    return nullptr;
}

//==============================================================================
float AmpEnvView::scaleTarget() const noexcept
{
    // An envelope of no length gets a scale to be grabbed and dragged out on.
    const auto total = timesTotal();
    return total >= shortestDrawnTotal ? total : emptyEnvelopeScale;
}

float AmpEnvView::widthOf (float seconds) const noexcept
{
    // On a scale of 1 s and a graph 470 px wide, 0.2 s is 94 px. A time beyond shownTotal gives
    // more than the graph's width until the scale catches up.
    return shownTotal > 0.0f ? seconds / shownTotal * (float) graphRect.getWidth() : 0.0f;
}

// Returns the part under a point in view coordinates and, as a side effect, updates the read-out.
// Corners are tested from left to right in bands reaching 8 px to each side, so where two bands
// overlap the earlier corner wins.
int AmpEnvView::hitTestGraph (int x, int y)
{
    const auto gx = graphRect.getX(), gy = graphRect.getY(), gw = graphRect.getWidth(), gh = graphRect.getHeight();

    if (x < gx || y < gy || x >= gx + gw || y >= gy + gh)
    {
        readout.setText (totalText(), juce::dontSendNotification);
        return noPart;
    }

    auto partWithText = [this] (int part)
    {
        showReadoutForPart (part);
        return part;
    };

    // Left end of the band: with the graph at x 15 and 470 px wide, 0.2 s of 1 s puts the corner
    // at 109 and the band at 101 to 117.
    const auto a = gx + juce::roundToInt (widthOf (attackTime)) - 8;

    if (x >= a && x <= a + 16)
        return partWithText (attackCorner);

    if (x >= gx && x <= a)
    {
        readout.setText (textForPart (attackCorner), juce::dontSendNotification);
        return attackSegment;
    }

    const auto d = gx + juce::roundToInt (widthOf (attackTime + decayTime)) - 8;

    if (x >= d && x <= d + 16)
    {
        // The sustain point lies on the decay corner's line, so it must be tested before that
        // corner; it takes 4 px above and below the level.
        const auto s = gy + juce::roundToInt ((1.0f - sustainLevel) * (float) gh) - 4;

        if (! grainMode && y >= s && y <= s + 8)
            return partWithText (sustainPoint);

        return partWithText (decayCorner);
    }

    if (x >= a + 16 && x <= d)
    {
        readout.setText (textForPart (decayCorner), juce::dontSendNotification);
        return middleSegment;
    }

    const auto e = gx + juce::roundToInt (widthOf (timesTotal())) - 8;

    if (x >= e && x <= e + 16)
        return partWithText (releaseCorner);

    if (x >= d + 16 && x <= e)
    {
        readout.setText (textForPart (releaseCorner), juce::dontSendNotification);
        return middleSegment;
    }

    // Only points to the right of the release corner's band get here; the read-out keeps its last
    // text.
    return noPart;
}

int AmpEnvView::pickPartAt (juce::Point<float> point)
{
    // Where the press lands, whatever the last (throttled) hover found.
    hoverPart = hitTestGraph (juce::roundToInt (point.x), juce::roundToInt (point.y));
    repaint();
    return hoverPart;
}

void AmpEnvView::setHoverPart (int part)
{
    hoverPart = part;
    repaint();
}

//==============================================================================
juce::String AmpEnvView::totalText() const
{
    // Uses shownTotal rather than the sum, so the text counts along with the glide; an envelope
    // too short to draw reads 0 although its scale is 1 s.
    const auto total = timesTotal() >= shortestDrawnTotal ? shownTotal : 0.0f;
    return "Total: " + juce::String (total, 3) + "s";
}

juce::String AmpEnvView::textForPart (int part) const
{
    switch (part)
    {
        case attackCorner:      return "Attack: " + juce::String (attackTime, 3) + "s";
        case decayCorner:       return (grainMode ? "Sus time: " : "Decay: ") + juce::String (decayTime, 3) + "s";
        case sustainPoint:      return "Sustain: " + juce::String (sustainLevel * 100.0f, 1) + "%";
        case releaseCorner:     return "Release: " + juce::String (releaseTime, 3) + "s";
        default:                return totalText();
    }
}

void AmpEnvView::showReadoutForPart (int part)
{
    if (part == attackCorner || part == decayCorner || part == sustainPoint || part == releaseCorner)
        readout.setText (textForPart (part), juce::dontSendNotification);
}

bool AmpEnvView::throttleAllows()
{
    // One clock for the test and the next time, so nothing wraps or drifts between two.
    const auto now = Clock::current().now();

    // A refused call does not move nextReadoutTime, so a steady stream of events still gets
    // through about every 16.7 ms. Hover, drag and value changes share this one limit.
    if (now <= nextReadoutTime)
        return false;

    nextReadoutTime = now + readoutIntervalMs;
    return true;
}

void AmpEnvView::updateReadout()
{
    if (! throttleAllows())
        return;

    showReadoutForPart (hoverPart);
    repaint();
}

void AmpEnvView::mouseMove (const juce::MouseEvent& e)
{
    if (! throttleAllows())
        return;

    hoverPart = hitTestGraph (e.x, e.y);
    repaint();
}

void AmpEnvView::mouseDrag (const juce::MouseEvent&)
{
    // No new hit test: the part picked at the press stays picked.
    if (! throttleAllows())
        return;

    showReadoutForPart (hoverPart);
    repaint();
}

void AmpEnvView::mouseExit (const juce::MouseEvent&)
{
    hoverPart = noPart;
    repaint();
}

void AmpEnvView::timerCallback()
{
    const auto target = scaleTarget();

    // Each step takes a third of the gap: 0.9 s away becomes 0.6, then 0.4. That alone would only
    // creep up on the target, so a gap below 0.001 s snaps to it and ends the timer.
    if (std::abs (shownTotal - target) < 0.001f)
    {
        shownTotal = target;
        stopTimer();
    }
    else
    {
        shownTotal -= (shownTotal - target) * 0.33333334f;
        // After the first step the timer runs at the glide's pace instead of the 800 ms delay.
        startTimer (glideIntervalMs);
    }

    // The last step too, so the read-out ends on the total it arrived at.
    readout.setText (totalText(), juce::dontSendNotification);
    repaint();
}

//==============================================================================
void AmpEnvView::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto n = (int) shownSliders.size();

    const auto gap = juce::roundToInt (0.0025f * w);
    const auto sliderWidth = juce::roundToInt (0.07f * w);

    // At 800 px with five sliders the gap is 2, a slider 56 and the frame 784 - 4 - 280 = 500;
    // with three sliders it is 612. jmax keeps a very narrow view from getting a negative width.
    frameRect = { 0, 0, juce::jmax (0, juce::roundToInt (0.98f * w) - 2 * gap - sliderWidth * n), getHeight() };

    const auto margin = juce::roundToInt (0.03f * (float) frameRect.getWidth());
    const auto graphTop = juce::roundToInt (0.22f * h);
    graphRect = { margin, graphTop, juce::jmax (0, frameRect.getWidth() - 2 * margin),
                  juce::jmax (0, getHeight() - graphTop - margin) };

    title.setBounds (juce::roundToInt (0.015f * w), juce::roundToInt (0.03f * h),
                     juce::roundToInt (0.3f * w), juce::roundToInt (0.15f * h));
    title.setFont (juce::Font ((float) juce::roundToInt (0.13f * h)));

    const auto readoutWidth = juce::roundToInt (0.3f * w);
    readout.setBounds (frameRect.getWidth() - readoutWidth, title.getY() - 2, readoutWidth, title.getHeight());
    readout.setFont (juce::Font ((float) juce::roundToInt (0.09f * h)));

    for (int i = 0; i < n; ++i)
        shownSliders[(size_t) i]->setBounds (frameRect.getWidth() + margin + i * sliderWidth, 0, sliderWidth, getHeight());
}

void AmpEnvView::drawEnvelopeCurve (juce::Graphics& g) const
{
    const auto gx = (float) graphRect.getX(), gy = (float) graphRect.getY();
    const auto gh = (float) graphRect.getHeight();
    const auto aw = widthOf (attackTime), dw = widthOf (decayTime), rw = widthOf (releaseTime);

    // The drop from the peak to the sustain level, as y grows downwards: a level of 0.75 in a
    // height of 140 gives 35.
    const auto c = (float) juce::roundToInt ((1.0f - sustainLevel) * gh);
    const auto ax = gx + aw;
    const auto dx = ax + dw;

    juce::Path curve;
    curve.startNewSubPath (gx, gy + gh);
    // The control point lies below the straight line, so the attack starts slowly and steepens;
    // those of the decay and the release make them fall fast first and then level out.
    curve.quadraticTo (gx + attackCurve * aw, gy + attackCurve * gh, ax, gy);
    curve.quadraticTo (ax + decayCurve * dw, gy + 0.9f * c, dx, gy + c);
    curve.quadraticTo (dx + decayCurve * rw, gy + c + 0.9f * (gh - c), dx + rw, gy + gh);
    curve.closeSubPath();

    g.setColour (curveFill);
    g.fillPath (curve);
    g.setColour (curveOutline.brighter (0.2f));
    g.strokePath (curve, juce::PathStrokeType (2.0f, juce::PathStrokeType::beveled));
}

void AmpEnvView::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);

    if (timesTotal() >= shortestDrawnTotal)
        drawEnvelopeCurve (g);

    const auto gx = (float) graphRect.getX(), gy = (float) graphRect.getY();
    const auto gw = (float) graphRect.getWidth(), gh = (float) graphRect.getHeight();

    juce::Path axes;
    axes.startNewSubPath (gx + 0.5f, gy);
    axes.lineTo (gx + 0.5f, gy + gh + 0.5f);
    axes.lineTo (gx + gw, gy + gh + 0.5f);
    g.setColour (axisColour);
    g.strokePath (axes, juce::PathStrokeType (2.0f));

    // The half pixel centres a 1 px line on one pixel column, which keeps it sharp; x2 and x3 each
    // build on the marker before them.
    const auto x1 = std::trunc (gx + widthOf (attackTime)) + 0.5f;
    const auto x2 = std::trunc (x1 + widthOf (decayTime)) + 0.5f;
    const auto x3 = std::trunc (x2 + widthOf (releaseTime)) + 0.5f;

    g.setColour (juce::Colours::white);

    for (auto [x, part] : { std::pair<float, int> { x1, attackCorner }, { x2, decayCorner }, { x3, releaseCorner } })
    {
        g.setOpacity (hoverPart == part ? 1.0f : 0.4f);
        g.drawLine (x, gy, x, gy + gh, 1.0f);
    }

    g.setOpacity (1.0f);

    if (! grainMode)
    {
        const juce::Rectangle<float> dot (x2 - 4.0f, gy + (1.0f - sustainLevel) * gh - 4.0f, 8.0f, 8.0f);
        g.setColour (hoverPart == sustainPoint ? juce::Colour (0xffff0000) : juce::Colour (0xff000000));
        g.fillEllipse (dot);
        g.setColour (axisColour);
        g.drawEllipse (dot, 1.0f);
    }

    // The frame also hides whatever of the curve runs past the graph.
    juce::Path mask;
    mask.addRectangle (getLocalBounds().toFloat());
    mask.addRectangle (frameRect.toFloat());
    // Even-odd filling leaves out the area both rectangles cover, so only the strip to the right
    // of frameRect is painted.
    mask.setUsingNonZeroWinding (false);
    g.setColour (frameColour);
    g.fillPath (mask);
}
